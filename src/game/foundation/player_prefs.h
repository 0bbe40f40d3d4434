#pragma once

#include <string>
#include <string_view>

#include "engine/platform/date_time.h"
#include "game/prelude.h"

namespace game {

/// Lasting game state. Names and values are scrambled with the device's identifier. The writes of a frame are saved
/// together at its end, so an action that changes several entries is never stored half done. The first read of a key
/// takes over a plain entry of that name. A value that cannot be read gives the default and a warning.
class PlayerPrefsHelper {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// Leaves a plain entry of that name alone, for a key under which something else keeps one.
    static int GetScrambledInt(std::string_view key, int defaultValue = 0);
    /// True for any stored number but 0.
    static bool GetBool(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    /// These two cover the plain entry as well.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

/// A date kept as seven plain entries: KEY.year, KEY.month and so on down to KEY.millisecond.
class DateTimePrefs {
public:
    static void SetDateTime(std::string_view key, DateTime date);
    /// A missing part is taken from the default. Parts that form no date give the default and a warning.
    static DateTime GetDateTime(std::string_view key, DateTime defaultDate);
};

/// One lasting flag.
class PlayerPrefsBoolData final : public DataAsset {
public:
    static void Describe(Schema<PlayerPrefsBoolData>& schema);

    bool Data() const { return PlayerPrefsHelper::GetBool(dataId); }
    void SetData(bool value) { PlayerPrefsHelper::SetBool(dataId, value); }

private:
    std::string dataId;
};

}  // namespace game
