#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/language.h"
#include "game/prelude.h"

namespace engine {
struct XmlElement;
}

namespace game {

/// The table of translated texts, read at the first lookup from the text resource "loc" and the optional "user_loc"
/// and "fake_update_loc". docs/translations.md describes the format.
class Localizator {
public:
    using Language = SystemLanguage;
    using Table = std::map<std::string, std::map<Language, std::string>, std::less<>>;

    static inline StaticEvent<> onInitedEvent;
    static inline RunLocal<bool> isInited;

    /// The key's text in the device's language, else in English. A missing key is logged as an error and gives a
    /// text that says so.
    static std::string GetString(std::string_view key);
    /// The text in that language, else in the default language, else in English.
    static std::string GetString(std::string_view key, Language language);
    /// Replaces each "[key]" whose key holds only letters, digits, underscores and white space.
    static std::string Localize(std::string_view source);
    /// Loads the table and raises onInitedEvent. After any fault in the files the table is empty.
    static void Init();

    static bool HasString(std::string_view key);
    static bool HasString(std::string_view key, Language language);
    static const Table& GetStrings() { return *strings; }
    static void InitStringsHard() { strings->clear(); }

    static bool IsEastLanguage(Language language);
    /// Both forms of Chinese become Chinese.
    static Language SafeConvertLanguage(Language language);
    /// The language of a code such as "DE", or Unknown.
    static Language ConvertLanguage(std::string_view token);

    /// These choose the default language: the device's if it is on offer. The text is one name, or names between ";".
    static void SetLanguages(std::string_view text);
    static void SetLanguages(const std::vector<std::string>& available_tokens,
                             const std::vector<std::string>& current_tokens);
    static void SetLanguages(const std::vector<Language>& offered);
    static void SetSteamLanguages();
    static Language GetSteamLanguages();
    /// English if it is on offer, else the first.
    static Language GetInconsistentDefualtLanguage(const std::vector<Language>& offered);

    /// Whether an authoring editor shows the language of the "debug_language" preference.
    static bool IsEditorDebug();
    static void SetEditorDebug(bool state);

    /// "a; b; ".
    template <class T>
    static std::string GetArrayString(const std::vector<T>& array) {
        return Join(array, "");
    }
    /// "["a"; "b"; ]".
    template <class T>
    static std::string WriteArray(const std::vector<T>& array) {
        return "[" + Join(array, "\"") + "]";
    }
    template <class T>
    static void WriteArrayToLog(std::string_view prefix, const std::vector<T>& array) {
        for (const T& element : array) {
            Log::Info(fmt::format("{} {}", prefix, TextOf(element)));
        }
    }

private:
    template <class T>
    static std::string TextOf(const T& element) {
        if constexpr (std::is_enum_v<T>) {
            return EnumName(element);
        } else {
            return fmt::to_string(element);
        }
    }

    template <class T>
    static std::string Join(const std::vector<T>& array, std::string_view quote) {
        std::string text;
        for (const T& element : array) {
            text += fmt::format("{0}{1}{0}; ", quote, TextOf(element));
        }
        return text;
    }

    static void Report(LogLevel level, std::string_view message);
    static Language CheckLang(Language language);
    static void ChooseDefault(Language language, bool isLoaded);
    static void SetDebugLanguage();
    static void SetDefaultLanguage();
    static void ImportStrings();
    static void ImportTable(std::string_view resource, std::string_view document);
    static void ImportLanguages(const XmlElement& list);
    static void AddString(const std::string& key, const std::string& text, Language language);

    static inline RunLocal<Language> DebugLanguage;
    static inline RunLocal<std::vector<Language>> languages;
    static inline RunLocal<Language> defaultLanguage{Language::English};
    static inline RunLocal<bool> DebugMode{true};
    static inline RunLocal<bool> DefLangLoaded;
    static inline RunLocal<Table> strings;
    static inline RunLocal<std::map<std::string, Language>> languageTags;
};

}  // namespace game
