/*
 * Holds a table of texts by key and language and answers lookups from it, loading it on the first
 * request. Init fills the table from one required XML resource and two optional ones, sets the
 * ready flag and raises the event. The required one is read first, because it declares the tags by
 * which the lines of the others are read. A lookup falls back from the requested language to the
 * default and then to English. The SetLanguages overloads choose that default from the languages
 * on offer and the device's own.
 */
#include "game/interface/localisation/localizator.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/platform/device.h"
#include "engine/platform/format.h"
#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"
#include "engine/platform/xml.h"

namespace game {

namespace {

using enum SystemLanguage;

constexpr std::string_view DebugLanguageEntry = "debug_language";
constexpr std::string_view EditorDebugEntry = "localizator_editor_debug";
constexpr std::string_view basic_filename = "loc";
constexpr std::string_view ext_filenames[] = {"user_loc", "fake_update_loc"};

// Serves two lookups: ConvertLanguage goes from code to language, and CheckLang asks whether a
// language occurs here at all. Codes match exactly, so "EN" gives English but "en" gives Unknown.
constexpr std::pair<std::string_view, SystemLanguage> LanguageKeyCompare[] = {
    {"US", English}, {"EN", English}, {"GB", English}, {"AU", English},    {"DE", German},   {"ES", Spanish},
    {"FR", French},  {"CN", Chinese}, {"ZH", Chinese}, {"JP", Japanese},   {"JA", Japanese}, {"RU", Russian},
    {"KR", Korean},  {"KO", Korean},  {"IT", Italian}, {"PT", Portuguese},
};

template <class T>
bool Holds(const std::vector<T>& values, const T& value) {
    return std::ranges::find(values, value) != values.end();
}

bool IsKeyCharacter(char32_t character) {
    return IsWordCharacter(character) || IsWhiteSpace(character);
}

SystemLanguage DeviceLanguage() {
    return Localizator::SafeConvertLanguage(Device::Language());
}

// The exception is handled further up: SetLanguages catches it for its text, and ImportStrings
// catches it for a table's declarations.
SystemLanguage LanguageNamed(std::string_view name) {
    const std::optional<SystemLanguage> language = ParseEnum<SystemLanguage>(name);
    if (!language) {
        throw std::invalid_argument(fmt::format("\"{}\" is no language", name));
    }
    return *language;
}

}  // namespace

std::string Localizator::GetString(std::string_view key) {
    if (!*isInited) {
        Init();
    }
    *defaultLanguage = CheckLang(DeviceLanguage());
    // The default has just been taken anew from the device, which replaces one that SetLanguages
    // chose. In the editor the debug language is asked first, and the default serves as its
    // fallback.
    return GetString(key, Device::kInsideEditor ? *DebugLanguage : *defaultLanguage);
}

std::string Localizator::GetString(std::string_view key, Language language) {
    if (!*isInited) {
        Init();
    }
    if (const auto entry = strings->find(key); entry != strings->end()) {
        // For a key with just an English text, requested in German while the default is French,
        // the third try succeeds. A key with none of the three ends like an unknown key.
        for (const Language choice : {language, *defaultLanguage, English}) {
            if (const auto text = entry->second.find(choice); text != entry->second.end()) {
                return text->second;
            }
        }
    }
    const std::string notFound = fmt::format("String '{}' not found (dl: {})", key, FormatBool(*DefLangLoaded));
    Report(LogLevel::Error, notFound);
    // The message is also the result, so a missing key shows up in the displayed text even when
    // reports are switched off.
    return notFound;
}

std::string Localizator::Localize(std::string_view source) {
    std::string result;
    std::size_t copied = 0;
    for (std::size_t open = source.find('['); open != source.npos; open = source.find('[', open + 1)) {
        const std::size_t close = source.find_first_of("[]", open + 1);
        // A '[' that meets another '[' before a ']' is plain text, and the inner one gets its own
        // turn. "a [b [c] d" becomes "a [b ", the text of "c", and " d".
        if (close == source.npos || source[close] != ']') {
            continue;
        }
        const std::string_view key = source.substr(open + 1, close - open - 1);
        // The key is decoded first so that letters outside ASCII are judged as whole characters.
        // If the test fails, copied stays where it is and the brackets go along with the next
        // append.
        if (std::ranges::all_of(DecodeUtf8(key), IsKeyCharacter)) {
            result.append(source.substr(copied, open - copied)).append(GetString(key));
            copied = close + 1;
        }
    }
    return result.append(source.substr(copied));
}

void Localizator::Init() {
    if (Device::kInsideEditor && IsEditorDebug()) {
        SetDebugLanguage();
        SetDefaultLanguage();
    }
    ImportStrings();
    *isInited = true;
    // The flag has to be set by now, because LocalizeUIText::MakeLocalized does nothing without
    // it. The event also comes after a failed import, since ImportStrings handles the exception
    // itself.
    onInitedEvent();
}

void Localizator::ImportStrings() {
    InitStringsHard();
    // A missing main resource, malformed XML and an unknown language name all end in the one
    // handler below. An absent extra resource is just skipped.
    try {
        const Ref<TextAsset> main = Resources::Load<TextAsset>(basic_filename);
        if (!main) {
            throw std::runtime_error("the text resource is missing");
        }
        ImportTable(basic_filename, main->Text());
        // The extras can add texts but not replace those of the main table, because AddString
        // keeps the first one stored. For the same reason an earlier extra wins over a later one.
        for (const std::string_view name : ext_filenames) {
            if (const Ref<TextAsset> extra = Resources::Load<TextAsset>(name)) {
                ImportTable(name, extra->Text());
            }
        }
    } catch (const std::exception& failure) {
        // A failure can come halfway, with some lines already stored, so the step that opened the
        // import is repeated.
        InitStringsHard();
        Report(LogLevel::Error, fmt::format("Can't load loc file! ({})", failure.what()));
    }
}

void Localizator::ImportTable(std::string_view resource, std::string_view document) {
    const bool isMain = resource == basic_filename;
    const XmlElement root = ParseXml(document, resource);
    const XmlElement* body = root.FindLast("body");
    if (!body) {
        // This is reported without an exception, so the tables imported earlier stay.
        Report(LogLevel::Error, fmt::format("<body> tag in {} file could not found!", isMain ? "loc" : "user_loc"));
        return;
    }
    if (isMain) {
        ImportLanguages(body->Last("Languages"));
    }
    // The first text stored stays, so reading backwards lets the later of two lines win.
    const std::vector<XmlElement>& lines = body->Last("Text").children;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->name != "Line") {
            continue;
        }
        const std::string& key = line->Attribute("text");
        for (const auto& [tag, language] : *languageTags) {
            // A language without an element in the line gets no entry, which leaves GetString free
            // to fall back. An element with empty text does get one, namely the key.
            if (const XmlElement* translation = line->FindLast(tag)) {
                AddString(key, translation->text, language);
            }
        }
    }
}

void Localizator::ImportLanguages(const XmlElement& list) {
    languageTags->clear();
    for (const XmlElement& declared : list.children) {
        // The tag comes from the last element of that name, so a language declared twice has one
        // tag and the second emplace adds nothing.
        languageTags->emplace(list.Last(declared.name).Attribute("tag"), LanguageNamed(declared.name));
    }
    // The insertion doubles as a test: it fails when a declared language has already taken the
    // empty tag, and the exception then ends the whole import.
    if (!languageTags->emplace("", English).second) {
        throw XmlError("a language has an empty tag");
    }
}

// An existing text for the same key and language is left alone. An empty text is stored as the
// key, so "Play" without a translation reads "Play".
void Localizator::AddString(const std::string& key, const std::string& text, Language language) {
    (*strings)[key].emplace(language, text.empty() ? key : text);
}

// Unlike GetString, this doesn't start the load; before Init it sees just what the table holds so
// far.
bool Localizator::HasString(std::string_view key) {
    return strings->contains(key);
}

// Asks for this very language, so it can be false where GetString would still find a text by
// falling back.
bool Localizator::HasString(std::string_view key, Language language) {
    const auto entry = strings->find(key);
    return entry != strings->end() && entry->second.contains(language);
}

bool Localizator::IsEastLanguage(Language language) {
    return language == Chinese || language == Japanese || language == Korean;
}

SystemLanguage Localizator::SafeConvertLanguage(Language language) {
    // The code table knows a single Chinese. Without this step a device set to ChineseSimplified
    // would fail CheckLang and get English.
    return language == ChineseSimplified || language == ChineseTraditional ? Chinese : language;
}

SystemLanguage Localizator::ConvertLanguage(std::string_view token) {
    const auto found = std::ranges::find_if(LanguageKeyCompare, [&](const auto& code) { return code.first == token; });
    return found == std::end(LanguageKeyCompare) ? Unknown : found->second;
}

SystemLanguage Localizator::CheckLang(Language language) {
    const bool isSupported =
        std::ranges::any_of(LanguageKeyCompare, [&](const auto& code) { return code.second == language; });
    return isSupported ? language : English;
}

void Localizator::SetLanguages(std::string_view text) {
    try {
        // A single name changes the default alone; languages and DefLangLoaded keep their values.
        if (text.find(';') == text.npos) {
            *defaultLanguage = LanguageNamed(text);
            return;
        }
        languages->clear();
        // In "English;German", of 14 characters, the first name ends at 7, the second runs from 8
        // to 14, and start becomes 15, which ends the loop.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(';', start), text.size());
            languages->push_back(LanguageNamed(text.substr(start, end - start)));
            start = end + 1;
        }
        if (Holds(*languages, DeviceLanguage())) {
            ChooseDefault(DeviceLanguage(), true);
        } else {
            ChooseDefault(*DefLangLoaded ? Unknown : languages->front(), true);
        }
    } catch (const std::invalid_argument&) {
        // One unknown name voids the choice, even if the names before it were valid.
        ChooseDefault(Unknown, false);
        Report(LogLevel::Error, "Can't parse languages string!");
    }
}

void Localizator::SetLanguages(const std::vector<std::string>& available_tokens,
                               const std::vector<std::string>& current_tokens) {
    Report(LogLevel::Info, "available_tokens (qv_project): " + GetArrayString(available_tokens));
    Report(LogLevel::Info, "current_tokens (qv_builds): " + GetArrayString(current_tokens));
    std::vector<Language> converted;
    for (const std::string& token : current_tokens) {
        // A token has to be both available and in the code table. Of EN, XX and DE, all available,
        // XX is reported and dropped, and English and German go on. If none is left, the call
        // below resets the default to Unknown.
        if (!Holds(available_tokens, token)) {
            Report(LogLevel::Warning, "Language token " + token + " not supported.");
        } else if (ConvertLanguage(token) == Unknown) {
            Report(LogLevel::Error, "Language token " + token + " is invalid!");
        } else {
            converted.push_back(ConvertLanguage(token));
        }
    }
    Report(LogLevel::Info, "Languages converted: " + GetArrayString(converted));
    SetLanguages(converted);
}

void Localizator::SetLanguages(const std::vector<Language>& offered) {
    if (offered.empty()) {
        ChooseDefault(Unknown, false);
        return;
    }
    Report(LogLevel::Info, "Real SystemLanguage is " + EnumName(Device::Language()));
    Report(LogLevel::Info, "Safe SystemLanguage is " + EnumName(DeviceLanguage()));
    *languages = offered;
    for (const Language language : offered) {
        if (language == DeviceLanguage()) {
            Report(LogLevel::Info, "Default Language is " + EnumName(language));
            ChooseDefault(language, true);
        }
    }
    // A default marked as loaded by an earlier call also passes this check and stays.
    if (!*DefLangLoaded) {
        Report(LogLevel::Info, "Default Language not loaded;");
        ChooseDefault(GetInconsistentDefualtLanguage(offered), true);
        Report(LogLevel::Info, "Inconsistent: DefaultLanguage is " + EnumName(*defaultLanguage));
    }
}

void Localizator::SetSteamLanguages() {
    // An enum name has no ';', so this takes the single-name path.
    SetLanguages(EnumName(GetSteamLanguages()));
}

SystemLanguage Localizator::GetSteamLanguages() {
    return Device::Language();
}

SystemLanguage Localizator::GetInconsistentDefualtLanguage(const std::vector<Language>& offered) {
    if (Holds(offered, English)) {
        Report(LogLevel::Info, "Inconsistent: Can set English");
        return English;
    }
    Report(LogLevel::Info, "Inconsistent: Can't set English, get first");
    // The list must not be empty, or at throws; SetLanguages returns early for an empty one. A
    // device in Japanese offered German and French gets German.
    return offered.at(0);
}

void Localizator::ChooseDefault(Language language, bool isLoaded) {
    *defaultLanguage = language;
    *DefLangLoaded = isLoaded;
}

bool Localizator::IsEditorDebug() {
    // Without a stored entry the editor debug mode counts as on.
    return Preferences().GetInt(EditorDebugEntry, 1) == 1;
}

void Localizator::SetEditorDebug(bool state) {
    Log::Info("Editor Debug Set State: " + FormatBool(state));
    Preferences().SetInt(EditorDebugEntry, state ? 1 : 0);
}

void Localizator::SetDebugLanguage() {
    // A stored name that doesn't parse leaves DebugLanguage as it was.
    if (const auto language = ParseEnum<Language>(Preferences().GetString(DebugLanguageEntry, "English"))) {
        *DebugLanguage = *language;
        Report(LogLevel::Info, "DebugLanguage is " + EnumName(*language));
    } else {
        Report(LogLevel::Error, "Cant set debug language");
    }
}

void Localizator::SetDefaultLanguage() {
    SetLanguages("English");
}

void Localizator::Report(LogLevel level, std::string_view message) {
    // Errors are held back too: with DebugMode off, a failed import leaves no line in the log.
    if (*DebugMode) {
        Log::Write(level, fmt::format("Localizator: {}", message));
    }
}

}  // namespace game
