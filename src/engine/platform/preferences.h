#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Named int, float and text entries that outlive the run. Changes reach the disk at Save and when the store closes.
/// The store never throws: it logs what went wrong and keeps what it has. See docs/platform.md for the files.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// Opens the store kept in a folder. A damaged file is set aside and the last good copy is loaded.
    explicit PreferenceStore(const std::filesystem::path& folder);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    /// These give the default when the entry is missing or of another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// The entry of any type, written as text.
    std::optional<std::string> GetAsText(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return contents.entries.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store if it changed. After a failure the old file is whole and the next Save tries again.
    void Save();
    /// The same, but after a failure it waits for the next change, so that a full disk is not tried at every frame.
    void SaveNewChanges();

    /// Made on first use and never deleted. It shares the entries' file because entries are scrambled with it:
    /// neither can be lost, restored or copied without the other.
    const std::string& DeviceIdentifier();

private:
    struct Contents {
        std::string deviceIdentifier;
        std::map<std::string, Value, std::less<>> entries;

        std::string Write() const;
        static Contents Read(std::string_view bytes);
    };

    template <typename Kind>
    const Kind* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void MarkChanged(bool changed);
    bool Load(const std::filesystem::path& source);

    std::filesystem::path file;
    std::filesystem::path lastGoodCopy;
    Contents contents;
    bool hasUnsavedChanges = false;
    bool hasUntriedChanges = false;  ///< Since the last Save.
    bool isFileGood = false;
};

/// The store of this run, in its profile folder. It is saved at the end of every frame that changed it: the changes of
/// one frame reach the disk in one write.
PreferenceStore& Preferences();

}  // namespace engine
