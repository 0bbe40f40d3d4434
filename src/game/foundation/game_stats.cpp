/*
 * Maps settings and statistics onto entries of PlayerPrefsHelper and keeps no copy of them in
 * memory, so a read sees the latest set. Two entry names are built at the moment of use: the level
 * count takes the session number and the version flag the application's version. A new session or
 * version thus starts without an entry. The volumes bring their own defaults for an entry that is
 * absent or unreadable.
 */
#include "game/foundation/game_stats.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "game/foundation/player_prefs.h"

namespace game {
namespace {

constexpr std::string_view kSessionKey = "Session";
constexpr std::string_view kSoundKey = "sound_vol";
constexpr std::string_view kMusicKey = "music_vol";
constexpr std::string_view kSensitivityKey = "sensivityX_vol";
constexpr std::string_view kTutorialKey = "TutorialComplete";
constexpr std::string_view kLaunchedKey = "FirstLaunch";
constexpr float kDefaultSound = 0.5f;
constexpr float kDefaultMusic = 0.25f;
constexpr float kDefaultSensitivity = 0.5f;

std::string LevelInSessionKey() {
    // In session 3 the entry is "LevelInSession3". SetSession therefore switches which count is
    // read, and the earlier one stays in the store.
    return fmt::format("LevelInSession{}", GameStats::Session());
}

std::string VersionKey() {
    return fmt::format("Version{}", engine::Device::ApplicationVersion());
}

}  // namespace

int GameStats::Session() {
    // The plain entry of this name is the count that the advertising schedule keeps.
    return PlayerPrefsHelper::GetScrambledInt(kSessionKey);
}

void GameStats::SetSession(int value) {
    PlayerPrefsHelper::SetInt(kSessionKey, value);
}

int GameStats::LevelInSession() {
    return PlayerPrefsHelper::GetInt(LevelInSessionKey());
}

void GameStats::SetLevelInSession(int value) {
    PlayerPrefsHelper::SetInt(LevelInSessionKey(), value);
}

float GameStats::SoundVolume() {
    return PlayerPrefsHelper::GetFloat(kSoundKey, kDefaultSound);
}

void GameStats::SetSoundVolume(float value) {
    PlayerPrefsHelper::SetFloat(kSoundKey, value);
}

float GameStats::MusicVolume() {
    return PlayerPrefsHelper::GetFloat(kMusicKey, kDefaultMusic);
}

void GameStats::SetMusicVolume(float value) {
    PlayerPrefsHelper::SetFloat(kMusicKey, value);
}

float GameStats::SensitivityVolume() {
    return PlayerPrefsHelper::GetFloat(kSensitivityKey, kDefaultSensitivity);
}

void GameStats::SetSensitivityVolume(float value) {
    PlayerPrefsHelper::SetFloat(kSensitivityKey, value);
}

bool GameStats::TutorialCompleted() {
    return PlayerPrefsHelper::GetInt(kTutorialKey) == 1;
}

void GameStats::SetTutorialCompleted(bool value) {
    PlayerPrefsHelper::SetBool(kTutorialKey, value);
}

bool GameStats::Version() {
    return PlayerPrefsHelper::GetInt(VersionKey()) == 1;
}

void GameStats::SetVersion(bool value) {
    PlayerPrefsHelper::SetBool(VersionKey(), value);
}

bool GameStats::IsFirstLaunch() {
    // The entry holds the opposite, that a launch has happened, so an absent entry reads as a
    // first launch.
    return !PlayerPrefsHelper::GetBool(kLaunchedKey);
}

void GameStats::SetIsFirstLaunch(bool value) {
    PlayerPrefsHelper::SetBool(kLaunchedKey, !value);
}

}  // namespace game
