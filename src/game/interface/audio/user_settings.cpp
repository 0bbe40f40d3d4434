/*
 * Keeps audio switches and levels in memory and writes each change through to PlayerPrefsHelper.
 * The getters read just the memory copies, so ReadPrefs has to run before them. The setters share
 * two helpers that update the field, store the value and raise the matching event, while
 * sensitivity goes straight to storage.
 */
#include "game/interface/audio/user_settings.h"

#include "game/foundation/player_prefs.h"

namespace game {
namespace {

// These keys name entries already saved on a device, so respelling one loses the value stored
// under it.
constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kMainKey = "main";
constexpr std::string_view kSoundVolumeKey = "sound_vol";
constexpr std::string_view kMusicVolumeKey = "music_vol";
constexpr std::string_view kMainVolumeKey = "main_vol";
constexpr std::string_view kSensitivityKey = "sensivity_vol";
constexpr float kDefaultVolume = 0.5f;

void SetSwitch(bool& field, bool value, std::string_view key, const UserSettings::ChangeSettingsEvent& changed) {
    field = value;
    // A listener that reads the stored entry here still finds the old value, while the field has
    // the new one.
    changed();
    PlayerPrefsHelper::SetInt(key, UserSettings::BoolToInt(value));
}

void SetLevel(float& field, float value, std::string_view key, const UserSettings::ChangeSettingsEvent& changed) {
    field = value;
    PlayerPrefsHelper::SetFloat(key, value);
    changed();
}

}  // namespace

// A missing entry turns its switch on or sets its level to 0.5. A stored switch counts as on when
// it is above 0.
void UserSettings::ReadPrefs() {
    *soundEnabled = IntToBool(PlayerPrefsHelper::GetInt(kSoundKey, 1));
    *musicEnabled = IntToBool(PlayerPrefsHelper::GetInt(kMusicKey, 1));
    *mainEnabled = IntToBool(PlayerPrefsHelper::GetInt(kMainKey, 1));
    *soundVolume = PlayerPrefsHelper::GetFloat(kSoundVolumeKey, kDefaultVolume);
    *musicVolume = PlayerPrefsHelper::GetFloat(kMusicVolumeKey, kDefaultVolume);
    *mainVolume = PlayerPrefsHelper::GetFloat(kMainVolumeKey, kDefaultVolume);
}

void UserSettings::SetSoundEnabled(bool value) {
    SetSwitch(*soundEnabled, value, kSoundKey, SoundChanged);
}

void UserSettings::SetMusicEnabled(bool value) {
    SetSwitch(*musicEnabled, value, kMusicKey, MusicChanged);
}

void UserSettings::SetMainEnabled(bool value) {
    SetSwitch(*mainEnabled, value, kMainKey, MainChanged);
}

void UserSettings::SetSoundVolume(float value) {
    SetLevel(*soundVolume, value, kSoundVolumeKey, SoundVolumeChanged);
}

void UserSettings::SetMusicVolume(float value) {
    SetLevel(*musicVolume, value, kMusicVolumeKey, MusicVolumeChanged);
}

void UserSettings::SetMainVolume(float value) {
    SetLevel(*mainVolume, value, kMainVolumeKey, MainVolumeChanged);
}

void UserSettings::SetSensivityVolume(float value) {
    PlayerPrefsHelper::SetFloat(kSensitivityKey, value);
}

}  // namespace game
