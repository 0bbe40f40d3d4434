/*
 * Checks stored preferences from the text scrambling up to the user settings built on it.
 * PlayerPrefsHelper scrambles both key and value with the device identifier, while Preferences
 * gives raw access to the same entries, which lets the tests plant plain or damaged ones. Writes
 * are visible through the helper at once but reach the disk only when a frame ends, so a separate
 * PreferenceStore opened on the profile shows what has really been saved.
 */
#include "game/foundation/player_prefs.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "game/foundation/b64x.h"
#include "game/foundation/game_stats.h"
#include "game/interface/audio/user_settings.h"
#include "support/test_run.h"

namespace game {
namespace {

using testing_support::TestRun;

TEST(B64X, MatchesKnownTexts) {
    // Each pair is checked in both directions. The samples cover the empty text, a text longer
    // than the key, and three Cyrillic letters that take six bytes in UTF-8.
    for (const auto& [plain, scrambled] :
         {std::pair{"", ""}, {"a", "Cg=="}, {"ab", "Cgc="}, {"abcde", "CgcaDwA="}, {"бег", "u9Sp3rXK"}}) {
        EXPECT_EQ(B64X::Encrypt(plain, "key"), scrambled);
        EXPECT_EQ(B64X::Decrypt(scrambled, "key"), plain);
    }
    // An asterisk is outside the Base64 alphabet, so decoding must throw instead of returning a
    // partial text.
    EXPECT_THROW(B64X::Decrypt("C*==", "key"), std::invalid_argument);
}

TEST(PlayerPrefs, WritesAreScrambledAndOnDiskTogetherAtTheEndOfTheFrame) {
    TestRun run;
    EXPECT_EQ(PlayerPrefsHelper::GetInt("coins", 5), 5);
    // Reading with a default must not create the entry.
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("coins"));
    PlayerPrefsHelper::SetInt("coins", -3);
    PlayerPrefsHelper::SetFloat("third", 1.0f / 3);
    PlayerPrefsHelper::SetString("name", "");

    const std::string device = Device::UniqueIdentifier();
    EXPECT_FALSE(Preferences().HasKey("coins"));
    EXPECT_FALSE(PreferenceStore(run.Profile()).HasKey(B64X::Encrypt("name", device)));
    run.RunFrames(1);
    EXPECT_EQ(PreferenceStore(run.Profile()).GetString(B64X::Encrypt("coins", device)), B64X::Encrypt("-3", device));
    EXPECT_TRUE(PreferenceStore(run.Profile()).HasKey(B64X::Encrypt("name", device)));

    run.Play("relaunch --seed 2\nexpect pref:coins -3\nexpect pref:other none");
    EXPECT_EQ(PlayerPrefsHelper::GetFloat("third"), 1.0f / 3);
    // A stored empty string counts as present, so the default is not used.
    EXPECT_EQ(PlayerPrefsHelper::GetString("name", "default"), "");
}

TEST(PlayerPrefs, APlainEntryIsTakenOverAtItsFirstRead) {
    TestRun run;
    PlayerPrefsHelper::SetInt("level", 1);
    // A plain entry wins over the scrambled 1. The first read returns 7, removes the plain entry
    // and keeps the value for the next read.
    Preferences().SetInt("level", 7);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("level"), 7);
    EXPECT_FALSE(Preferences().HasKey("level"));
    EXPECT_EQ(PlayerPrefsHelper::GetInt("level"), 7);

    Preferences().SetInt("level", 8);
    // Both forms must go, or the plain 8 would reappear at the next read.
    PlayerPrefsHelper::DeleteKey("level");
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("level"));
}

TEST(PlayerPrefs, WhatCannotBeReadGivesTheDefaultAndAWarning) {
    TestRun run;
    // A decimal comma is accepted for a float, but the same text is no integer, so GetInt falls
    // back to 9 and logs the first of three warnings.
    PlayerPrefsHelper::SetString("volume", "0,75");
    EXPECT_EQ(PlayerPrefsHelper::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("volume", 9), 9);
    Preferences().SetString(B64X::Encrypt("name", Device::UniqueIdentifier()), "?");
    EXPECT_EQ(PlayerPrefsHelper::GetString("name", "Kim"), "Kim");

    const DateTime date(2026, 1, 31, 4, 5, 6, 7);
    DateTimePrefs::SetDateTime("due", date);
    EXPECT_EQ(DateTimePrefs::GetDateTime("due", {}), date);
    // The parts of a date are stored separately. Month 2 with day 31 is no valid date, so the
    // whole default is returned.
    Preferences().SetInt("due.month", 2);
    EXPECT_EQ(DateTimePrefs::GetDateTime("due", {}), DateTime());
    EXPECT_THAT(run.TakeLog(LogLevel::Warning), testing::SizeIs(3));
}

TEST(UserSettings, AnnouncesASwitchBeforeItIsStoredAndALevelAfter) {
    TestRun run;
    UserSettings::ReadPrefs();
    EXPECT_TRUE(UserSettings::SoundEnabled());
    std::vector<std::string> stored;
    // Each listener reads the preference at the moment it is called: the switch is not stored yet,
    // the volume already is.
    UserSettings::SoundChanged.Add([&] { stored.push_back(run.Read("pref:sound")); });
    UserSettings::MusicVolumeChanged.Add([&] { stored.push_back(run.Read("pref:music_vol")); });
    UserSettings::SetSoundEnabled(false);
    UserSettings::SetMusicVolume(0.8f);
    EXPECT_THAT(stored, testing::ElementsAre("none", "0.8"));
    EXPECT_EQ(GameStats::MusicVolume(), 0.8f);
}

}  // namespace
}  // namespace game
