#pragma once

#include "game/prelude.h"

namespace game {

/// The player's settings and a few statistics. Every set is saved at once.
class GameStats {
public:
    /// The result of the last finished level, and the tabs that the shop and main windows open on. Not stored.
    static inline RunLocal<bool> win;
    static inline RunLocal<int> NumberOfShopSubPanel;
    static inline RunLocal<int> NumberOfMainSubPanel;

    /// How often the game has been launched.
    static int Session();
    static void SetSession(int value);
    /// Each launch has its own count.
    static int LevelInSession();
    static void SetLevelInSession(int value);

    /// Levels from 0 to 1.
    static float SoundVolume();
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static float SensitivityVolume();
    static void SetSensitivityVolume(float value);

    static bool TutorialCompleted();
    static void SetTutorialCompleted(bool value);
    /// A flag that each version of the application has to itself.
    static bool Version();
    static void SetVersion(bool value);
    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool value);
};

}  // namespace game
