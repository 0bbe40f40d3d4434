/*
 * Exercises mission and level progress, star ratings, clock texts and experience through the
 * game's own static managers and content assets. The fixture holds one TestRun per test, and Enter
 * loads the progress template into it. Preferences and content files are written first where the
 * code under test has to find them on loading. Values set through the managers are read back as
 * plain preference keys after a relaunch, so the key names themselves are part of what is checked.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "game/foundation/game_stats.h"
#include "game/foundation/player_prefs.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/readouts.h"
#include "game/progression/experience.h"
#include "game/progression/stars.h"
#include "support/test_run.h"

namespace {

using namespace game;
using Manager = LocationInfoManager;

class Progress : public testing::Test {
protected:
    void Enter() { run.Enter(R"({"template": "game/progress"})"); }

    testing_support::TestRun run;
};

TEST_F(Progress, IsStoredUnderItsKeysAndSignalsOnlyChanges) {
    Enter();
    std::vector<int> heard;
    Manager::onChangeMission.Add([&] { heard.push_back(Manager::Mission()); });
    Manager::SetMission(6);
    // The second call repeats the value and must stay silent, so heard ends up with a single 6.
    Manager::SetMission(6);
    EXPECT_THAT(heard, testing::ElementsAre(6));
    Manager::SetLevel(6, 3);
    Manager::SetSelectLevel(6, 2);
    Manager::SetAvailableLevel(6, 3, true);
    Manager::SetFinishedLevel(6, 2, true);
    Manager::CurrentMissionInfo()->SetMissionCompleted(true);
    // Both infos follow the mission and level set above, 6 and 3, which is where the numbers in
    // the last stored key come from.
    LevelPlayedHandler::SetPlayedLevel(*Manager::CurrentLevelInfo(), *Manager::CurrentMissionInfo());

    run.Relaunch();
    const std::pair<const char*, int> stored[] = {
        {"Mission", 6},
        {"Mission6Level", 3},
        {"Mission6SelectLevel", 2},
        {"MissionCompleted6", 1},
        {"Mission6Level3Available", 1},
        {"Stage6Level2Finished", 1},
        {"Played LevelLevel3Mission6", 1},
    };
    // The default of -1 tells a key that was never written from a stored value.
    for (const auto& [key, value] : stored) {
        EXPECT_EQ(PlayerPrefsHelper::GetInt(key, -1), value) << key;
    }
}

TEST_F(Progress, AMissionOrLevelThatIsGoneFallsBackToTheFirstAndTheRestStays) {
    // Mission 40 and level 9 of mission 6 do not exist and fall back to 0, while level 2 of
    // mission 7 is valid and must survive. The two bad values account for the two warnings.
    PlayerPrefsHelper::SetInt("Mission", 40);
    PlayerPrefsHelper::SetInt("Mission6Level", 9);
    PlayerPrefsHelper::SetInt("Mission7Level", 2);
    Enter();
    EXPECT_EQ(Manager::Mission(), 0);
    EXPECT_EQ(Manager::GetLevel(6), 0);
    EXPECT_EQ(Manager::GetLevel(7), 2);
    EXPECT_THAT(run.TakeLog(LogLevel::Warning), testing::SizeIs(2));
}

TEST_F(Progress, StarsFollowTheBestTime) {
    run.Write("rating.json", R"({
        "type": "StarsResult", "missionsInfo": "data/missions/old_town/mission", "highScoreSaver": "data/best_times",
        "levelsInfo": "data/missions/old_town/level1",
        "stars": [{"Score": 30, "ResulValue": 3}, {"Score": 50, "ResulValue": 2}, {"Score": 90, "ResulValue": 1}]})");
    const auto rating = Content::Load<StarsResult>("rating");
    // This is the same asset that the rating names as its highScoreSaver, so a time set here
    // changes the stars there.
    const auto times = Content::Load<HighScoreSaver>("data/best_times");
    EXPECT_EQ(rating->GetResult(), 0);
    EXPECT_EQ(ClockText(times->GetScore("Level1Mission6")), "--:--");
    // The order matters, as each play meets the best time left by those before it. 91 is a record
    // but too slow for a star, 50 just meets its limit for 2 stars, an equal 50 is no record, 80
    // leaves the stars at 2, and 29.5 is within 30 and earns 3.
    const std::tuple<float, bool, int> plays[] = {
        {91, true, 0}, {50, true, 2}, {50, false, 2}, {80, false, 2}, {29.5f, true, 3},
    };
    for (const auto& [time, record, stars] : plays) {
        EXPECT_EQ(times->TrySetHighScore("Level1Mission6", time), record) << time;
        EXPECT_EQ(rating->GetResult(), stars) << time;
    }
    // Fractions of a second are cut off, not rounded, and whole hours are dropped: 3725 s is 62
    // min 5 s, shown as 02:05.
    EXPECT_EQ(ClockText(67.8f), "01:07");
    EXPECT_EQ(ClockText(3725), "02:05");
}

TEST_F(Progress, ExperienceIsHalvedByALossAndDoubledForAVip) {
    run.Write("points.json", R"({"type": "ExperienceData", "gainExperienceSettings": {"shift": 25},
                                 "totalExperienceSettings": {"shift": 100, "factor": 25}})");
    const auto experience = Content::Load<ExperienceData>("points");
    // The totals fit 100 + 25 * (level - 1), which gives 100 for level 1 and 150 for level 3.
    EXPECT_EQ(experience->TotalExperience(1), 100);
    EXPECT_EQ(experience->TotalExperience(3), 150);
    // Half of 25 rounds to the even 12, and only then is it doubled.
    EXPECT_EQ(experience->GainExperience(false), 12);
    EXPECT_EQ(experience->GainExperience(true), 24);
    *GameStats::win = true;
    EXPECT_EQ(experience->GainExperience(false), 25);
    EXPECT_EQ(experience->GainExperience(true), 50);
}

}  // namespace
