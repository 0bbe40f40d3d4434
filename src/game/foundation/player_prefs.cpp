/*
 * Keeps preferences with both name and value scrambled by the device's identifier. The typed sets
 * turn their value into text and meet in SetString. The typed gets first let Migrate move a plain
 * entry of the same name into scrambled form, then parse its text in Read; GetScrambledInt leaves
 * out the first step. DateTimePrefs stands apart and stores a date as plain integers.
 */
#include "game/foundation/player_prefs.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/format.h"
#include "engine/platform/preferences.h"
#include "game/foundation/b64x.h"

namespace game {

namespace {

constexpr std::pair<std::string_view, int DateParts::*> kDateEntries[] = {
    {"year", &DateParts::year},
    {"month", &DateParts::month},
    {"day", &DateParts::day},
    {"hour", &DateParts::hour},
    {"minute", &DateParts::minute},
    {"second", &DateParts::second},
    {"millisecond", &DateParts::millisecond},
};

std::string Scrambled(std::string_view text) {
    // Entries are looked up by their scrambled name, so the same text must give the same result on
    // each call.
    return B64X::Encrypt(text, Device::UniqueIdentifier());
}

std::optional<std::string> Unscrambled(std::string_view text) {
    try {
        return B64X::Decrypt(text, Device::UniqueIdentifier());
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void WarnOfDefault(std::string_view key) {
    Log::Warning(fmt::format("The stored value of \"{}\" cannot be read; its default is used", key));
}

/// `readPlain` is the store's typed read.
template <class ReadPlain>
void Migrate(std::string_view key, ReadPlain readPlain) {
    if (PreferenceStore& store = Preferences(); store.HasKey(key)) {
        // The store's own typed getter reads the entry, and its value goes on as text: the number
        // 7 becomes "7". The plain value replaces a scrambled one already stored under this key,
        // and later reads find nothing left to migrate.
        const std::string plain = fmt::to_string((store.*readPlain)(key, {}));
        store.DeleteKey(key);
        PlayerPrefsHelper::SetString(key, plain);
    }
}

/// `parse` turns a text into an optional Value.
template <class Value, class Parse>
Value Read(std::string_view key, Value defaultValue, Parse parse) {
    const PreferenceStore& store = Preferences();
    const std::string name = Scrambled(key);
    // An absent entry is normal and gives the default silently. The warning below is for an entry
    // that exists but fails to unscramble or to parse.
    if (!store.HasKey(name)) {
        return defaultValue;
    }
    const std::optional<std::string> text = Unscrambled(store.GetString(name));
    const std::optional<Value> value = text ? parse(*text) : std::nullopt;
    if (!value) {
        WarnOfDefault(key);
    }
    return value.value_or(std::move(defaultValue));
}

}  // namespace

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
    Migrate(key, &PreferenceStore::GetInt);
    return GetScrambledInt(key, defaultValue);
}

int PlayerPrefsHelper::GetScrambledInt(std::string_view key, int defaultValue) {
    return Read(key, defaultValue, ParseInt);
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    Migrate(key, &PreferenceStore::GetFloat);
    return Read(key, defaultValue, ParseFloat);
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    Migrate(key, &PreferenceStore::GetString);
    // A text needs no parsing, so an empty stored text counts as a value and does not give way to
    // the default.
    return Read(key, std::string(defaultValue), [](const std::string& text) { return std::optional(text); });
}

bool PlayerPrefsHelper::GetBool(std::string_view key) {
    return GetInt(key) != 0;
}

void PlayerPrefsHelper::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void PlayerPrefsHelper::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) {
    Preferences().SetString(Scrambled(key), Scrambled(value));
}

void PlayerPrefsHelper::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsHelper::HasKey(std::string_view key) {
    // An entry stays under its plain name until a typed get migrates it, so both names are tested
    // here and removed in DeleteKey.
    return Preferences().HasKey(key) || Preferences().HasKey(Scrambled(key));
}

void PlayerPrefsHelper::DeleteKey(std::string_view key) {
    Preferences().DeleteKey(key);
    Preferences().DeleteKey(Scrambled(key));
}

void PlayerPrefsHelper::DeleteAll() {
    // This also empties the plain entries, among them the parts that DateTimePrefs writes.
    Preferences().DeleteAll();
}

void DateTimePrefs::SetDateTime(std::string_view key, DateTime date) {
    const DateParts parts = date.Parts();
    for (const auto& [suffix, part] : kDateEntries) {
        // The key "gift" gives seven entries, from "gift.year" to "gift.millisecond".
        Preferences().SetInt(fmt::format("{}.{}", key, suffix), parts.*part);
    }
}

DateTime DateTimePrefs::GetDateTime(std::string_view key, DateTime defaultDate) {
    DateParts parts = defaultDate.Parts();
    for (const auto& [suffix, part] : kDateEntries) {
        // A missing part is taken from the default, so a date stored in part comes out as a mix of
        // both.
        parts.*part = Preferences().GetInt(fmt::format("{}.{}", key, suffix), parts.*part);
    }
    // Parts can be readable one by one and still make no date, such as day 30 with month 2; the
    // whole default is then returned.
    const std::optional<DateTime> date = DateTime::FromParts(parts);
    if (!date) {
        WarnOfDefault(key);
    }
    return date.value_or(defaultDate);
}

void PlayerPrefsBoolData::Describe(Schema<PlayerPrefsBoolData>& schema) {
    schema.Field("dataId", &PlayerPrefsBoolData::dataId);
    schema.Operation("SetData", &PlayerPrefsBoolData::SetData);
}

namespace {

const Registration<PlayerPrefsBoolData> registration;

}  // namespace
}  // namespace game
