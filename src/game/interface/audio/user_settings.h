#pragma once

#include "game/prelude.h"

namespace game {

/// Three audio switches and levels that last between launches. All are off and 0 until ReadPrefs has run.
/// The sound and music levels are the same entries as those of GameStats.
class UserSettings {
public:
    using ChangeSettingsEvent = StaticEvent<>;

    /// A switch is announced before it is stored, a level after.
    static inline ChangeSettingsEvent SoundChanged;
    static inline ChangeSettingsEvent MusicChanged;
    static inline ChangeSettingsEvent MainChanged;
    static inline ChangeSettingsEvent SoundVolumeChanged;
    static inline ChangeSettingsEvent MusicVolumeChanged;
    static inline ChangeSettingsEvent MainVolumeChanged;

    /// Loads all six values and raises no event.
    static void ReadPrefs();

    static bool SoundEnabled() { return *soundEnabled; }
    static bool MusicEnabled() { return *musicEnabled; }
    static bool MainEnabled() { return *mainEnabled; }
    static float SoundVolume() { return *soundVolume; }
    static float MusicVolume() { return *musicVolume; }
    static float MainVolum() { return *mainVolume; }

    static void SetSoundEnabled(bool value);
    static void SetMusicEnabled(bool value);
    static void SetMainEnabled(bool value);
    static void SetSoundVolume(float value);
    static void SetMusicVolume(float value);
    static void SetMainVolume(float value);
    /// Only stored; the controls use GameStats::SensitivityVolume.
    static void SetSensivityVolume(float value);

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

private:
    static inline RunLocal<bool> soundEnabled;
    static inline RunLocal<bool> musicEnabled;
    static inline RunLocal<bool> mainEnabled;
    static inline RunLocal<float> soundVolume;
    static inline RunLocal<float> musicVolume;
    static inline RunLocal<float> mainVolume;
};

}  // namespace game
