/*
 * Keeps named values in memory and stores them as one text file that ends in a checksum. Opening
 * tries the main file and then the last good copy; Contents::Read parses through FieldReader,
 * which throws at the first mismatch, and Load turns that into a log entry and a renamed file.
 * Setters and deletions report to MarkChanged, whose two flags decide whether Save and
 * SaveNewChanges write. Preferences() gives the run's store, whose address is left in openStore
 * for the Storage phase to save it.
 */
#include "engine/platform/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/guid.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Read compares this text exactly, so changing it makes Load treat existing files as damaged and
// set them aside.
constexpr std::string_view kHeader = "ledgeline-preferences 1\n";

/// FNV-1a over all the lines before it.
std::string ChecksumLine(std::string_view bytes) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : bytes) {
        // The cast keeps bytes above 0x7f from being sign-extended where char is signed, which
        // would give another hash for the same file.
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return fmt::format("end {:016x}\n", hash);
}

/// Reads the fields of a store file in order. Throws when the next one is not as expected.
struct FieldReader {
    std::string_view rest;

    void Expect(std::string_view text) {
        if (!rest.starts_with(text)) {
            throw std::runtime_error("a line is malformed");
        }
        rest.remove_prefix(text.size());
    }

    std::string_view Take(std::size_t count) {
        if (count > rest.size()) {
            throw std::runtime_error("a text is cut short");
        }
        // The exchange returns the old view while `rest` moves past the field. With "abcd" and a
        // count of 1 it gives "a" and leaves "bcd".
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    // from_chars ignores the locale and stops at the first character that is not part of the
    // number, leaving the separator for the next Expect. Leading white space, a plus sign and an
    // out-of-range value are refused.
    template <typename Kind>
    Kind Number() {
        Kind number{};
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) {
            throw std::runtime_error("a number is malformed");
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return number;
    }

    // The length comes first, so a text may itself hold spaces, colons or line breaks: "3:a b"
    // reads the three characters "a b".
    std::string Text() {
        const auto length = Number<std::size_t>();
        Expect(":");
        return std::string(Take(length));
    }

    PreferenceStore::Value Value(char type) {
        switch (type) {
            case 'i':
                return Number<int>();
            case 'f':
                return Number<float>();
            case 's':
                return Text();
            default:
                throw std::runtime_error("an entry has an unknown type");
        }
    }
};

// For a float, fmt writes the shortest decimal that reads back as the same value, so saving and
// loading do not alter it.
std::string AsText(const PreferenceStore::Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

/// Gives the words that tell the player where the file went.
std::string SetAside(const fs::path& damaged) {
    std::error_code error;
    fs::path place;
    // Takes the first free number, so an earlier damaged file is not overwritten: if ".damaged-1"
    // exists, this one becomes ".damaged-2".
    for (int number = 1; place.empty() || fs::exists(place, error); ++number) {
        place = fmt::format("{}.damaged-{}", damaged.string(), number);
    }
    fs::rename(damaged, place, error);
    return error ? "it cannot be set aside: " + error.message() : "it was set aside as " + place.filename().string();
}

/// The run's store once something has opened it, so that the end of a frame opens none.
const RunLocal<PreferenceStore*> openStore;

struct RunPreferences {
    // The member is constructed before this body runs, so the pointer is published only after the
    // store has loaded.
    RunPreferences() { *openStore = &store; }

    PreferenceStore store{WritableDataFolder()};
};

}  // namespace

std::string PreferenceStore::Contents::Write() const {
    constexpr std::string_view kTypeLetters = "ifs";
    std::string bytes = fmt::format("{}device {}:{}\n", kHeader, deviceIdentifier.size(), deviceIdentifier);
    // An int entry "coins" of 12 becomes "i 5:coins 12"; a text entry "name" of "Al" becomes "s
    // 4:name 2:Al".
    for (const auto& [key, value] : entries) {
        const std::string text = AsText(value);
        const std::string length = std::holds_alternative<std::string>(value) ? fmt::format("{}:", text.size()) : "";
        // The variant's index picks the letter, so kTypeLetters must keep the order of the
        // alternatives in Value, and FieldReader::Value must know the same letters.
        fmt::format_to(std::back_inserter(bytes), "{} {}:{} {}{}\n", kTypeLetters[value.index()], key.size(), key,
                       length, text);
    }
    return bytes + ChecksumLine(bytes);
}

PreferenceStore::Contents PreferenceStore::Contents::Read(std::string_view bytes) {
    if (!bytes.starts_with(kHeader)) {
        throw std::runtime_error("its format or version is unknown");
    }
    // The search runs from the back because a stored text may contain "end " too. If there is
    // none, `lines` is the whole input, the remainder is empty and the comparison below fails.
    const std::string_view lines = bytes.substr(0, bytes.rfind("end "));
    if (bytes.substr(lines.size()) != ChecksumLine(lines)) {
        throw std::runtime_error("its checksum is wrong");
    }

    Contents read;
    FieldReader reader{lines.substr(kHeader.size())};
    reader.Expect("device ");
    read.deviceIdentifier = reader.Text();
    reader.Expect("\n");
    while (!reader.rest.empty()) {
        const char type = reader.Take(1).front();
        reader.Expect(" ");
        const std::string key = reader.Text();
        reader.Expect(" ");
        read.entries[key] = reader.Value(type);
        reader.Expect("\n");
    }
    return read;
}

PreferenceStore::PreferenceStore(const fs::path& folder)
    : file(folder / "preferences"), lastGoodCopy(folder / "preferences.last-good") {
    isFileGood = Load(file);
    // The copy is read only if the main file is missing or damaged. Marking a change makes the
    // next save write the main file again; on a first launch neither exists and the store starts
    // empty and unchanged.
    if (!isFileGood && Load(lastGoodCopy)) {
        Log::Warning(fmt::format("Loaded the last good copy of the save, {}", lastGoodCopy.string()));
        MarkChanged(true);
    }
}

PreferenceStore::~PreferenceStore() {
    Save();
}

// Gives false for a missing file as well as a damaged one. `contents` is assigned only after Read
// has returned, so a failed parse leaves it as it was.
bool PreferenceStore::Load(const fs::path& source) {
    std::error_code error;
    if (!fs::exists(source, error)) {
        return false;
    }
    try {
        contents = Contents::Read(ReadWholeFile(source));
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error(fmt::format("The save {} is damaged ({}); {}", source.string(), failure.what(), SetAside(source)));
        return false;
    }
}

void PreferenceStore::Save() {
    // Cleared before the attempt, so a failed write is not repeated at the next frame's end;
    // hasUnsavedChanges stays set until a write succeeds, which lets a direct Save or the
    // destructor try again.
    hasUntriedChanges = false;
    if (!hasUnsavedChanges) {
        return;
    }
    try {
        // The last good copy's path is passed only when the main file was loaded or written
        // successfully; otherwise an empty path goes in its place.
        WriteWholeFile(file, contents.Write(), isFileGood ? lastGoodCopy : fs::path());
        hasUnsavedChanges = false;
        isFileGood = true;
    } catch (const FileError& failure) {
        Log::Error(fmt::format("The game could not be saved. {}", failure.what()));
    }
}

void PreferenceStore::SaveNewChanges() {
    if (hasUntriedChanges) {
        Save();
    }
}

void PreferenceStore::MarkChanged(bool changed) {
    hasUnsavedChanges |= changed;
    hasUntriedChanges |= changed;
}

// A missing key and an entry of another type both give null. The pointer refers into the map, so
// it must not be kept across a change to that entry.
template <typename Kind>
const Kind* PreferenceStore::Find(std::string_view key) const {
    const auto found = contents.entries.find(key);
    return found == contents.entries.end() ? nullptr : std::get_if<Kind>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

std::optional<std::string> PreferenceStore::GetAsText(std::string_view key) const {
    const auto found = contents.entries.find(key);
    return found == contents.entries.end() ? std::nullopt : std::optional(AsText(found->second));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = contents.entries.try_emplace(std::string(key));
    // isNew is needed because a new entry starts as int 0: setting an absent key to 0 would
    // otherwise look like no change. The comparison must come before the move below.
    MarkChanged(isNew || entry->second != value);
    entry->second = std::move(value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    MarkChanged(contents.entries.erase(std::string(key)) > 0);
}

void PreferenceStore::DeleteAll() {
    MarkChanged(!contents.entries.empty());
    // Only the entries go; the device identifier stays in `contents` and in the file.
    contents.entries.clear();
}

const std::string& PreferenceStore::DeviceIdentifier() {
    if (contents.deviceIdentifier.empty()) {
        contents.deviceIdentifier = Guid::New().ToString();
        MarkChanged(true);
    }
    return contents.deviceIdentifier;
}

PreferenceStore& Preferences() {
    return Service<RunPreferences>().store;
}

namespace {

// The changes that one action makes, such as a price taken and the thing bought, are made within one frame: saved
// together at its end, a kill leaves either all of them or none.
const SystemRegistration saving(Phase::Storage, [] {
    if (PreferenceStore* store = *openStore) {
        store->SaveNewChanges();
    }
});

}  // namespace

}  // namespace engine
