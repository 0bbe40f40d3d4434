// Levels played in tests/yard, with the shipped interface and result windows.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/platform/device.h"
#include "game/controller/ragdoll/ragdoll.h"
#include "game/foundation/game_stats.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/loading.h"
#include "game/gameflow/location.h"
#include "game/gameflow/window_facade.h"
#include "game/interface/windows/window_agregator.h"
#include "game/progression/experience.h"
#include "support/test_run.h"

namespace {

using namespace game;
using Progress = LocationInfoManager;

// These are mission indexes. The level indexes used with them start at 0 too, so level 3 is the
// last of its mission.
constexpr int kOldTown = 6;
constexpr int kDocks = 7;
constexpr int kSkyline = 8;

playtest::Settings WithYard() {
    playtest::Settings settings;
    auto& roots = settings.run.contentRoots;
    // The yard goes in front of the existing roots, so the order of the list favours its content.
    // Its path is derived from the first root before the list changes.
    roots.insert(roots.begin(), roots.front().parent_path() / "tests/yard");
    return settings;
}

class Level : public testing::Test {
protected:
    // An error logged during a test and not taken by it makes the test fail, even if all its own
    // checks hold.
    void TearDown() override { EXPECT_EQ(run.TakeErrors(), ""); }

    /// Enters the level under rules of the test's own: three checkpoints win it, and the rival needs two.
    void Open(int mission, int level, GameMode mode = GameMode::FreeRun, float seconds = 0) {
        // The progress objects must exist before a level can be selected and its rules changed.
        run.Enter(R"({"template": "game/progress"})");
        Progress::SetMission(mission);
        Progress::SetLevel(mission, level);
        // This refers to the live level data, so the changes below must be made before the scene
        // is opened and reads them.
        LevelsInfo& info = *Progress::CurrentLevelInfo();
        info.gameMode = mode;
        info.pointSettings.pointForWin = 3;
        // The timer and the rival are each switched on only in their own mode. In a free run both
        // stay off, whatever the seconds say.
        info.timerSettings = {{mode == GameMode::TimeRace}, seconds};
        info.enemySettings = {{mode == GameMode::RivalRun}, 2};
        run.Play("open Rooftops");
    }
    // Running straight ahead passes enough checkpoints to win. The stick is released before the
    // window opens, and the last wait gives the window time to finish showing its figures.
    void Win() { run.Play("stick 0 1\nuntil 15 result won\nstick 0 0\nuntil 3 window Win\nwait 2.5"); }
    void RunOffTheRoof() { run.Play("stick -1 0\nuntil 15 result lost\nstick 0 0\nuntil 3 window Lose\nwait 2.5"); }
    /// The scene that the button asks for, which is not loaded.
    std::string Destination(const std::string& button) {
        // An empty Loading scene replaces the real one, so the run stops there and the requested
        // scene can be read from the controller.
        run.Write("scenes/Loading.json", R"({"children": []})");
        run.Play("tap " + button + "\nuntil 1 scene Loading");
        return (*LoadingController::CurrentSceneSettings)->SceneName();
    }
    static Ref<GamePointData> Counter(const std::string& name) {
        return Content::Load<GamePointData>("data/counters/" + name);
    }
    static int WinExperience() {
        *GameStats::win = true;
        return Content::Load<ExperienceData>("data/counters/experience")->GainExperience(false);
    }

    testing_support::TestRun run{WithYard()};
};

TEST_F(Level, TheTutorialStartsAtOnceShowsItsHintAndLeadsToTheMenu) {
    Open(0, 0);
    // The tutorial shows its own hint card in place of the usual controls hint, and the card goes
    // once the first checkpoint is reached.
    run.Play("wait 0.3\nexpect active:HintCard true\nexpect active:ControlsHint false\nexpect text:Counter 0/3");
    EXPECT_FALSE(GameStats::TutorialCompleted());
    run.Play("stick 0 1\nuntil 9 text:Counter 1/3\nexpect active:HintCard false\nexpect active:ModeHint false");
    Win();
    EXPECT_TRUE(GameStats::TutorialCompleted());
    EXPECT_EQ(Destination("Next"), "Menu");
}

TEST_F(Level, AWinPaysOnceAndLeadsToTheNextLevel) {
    Open(kOldTown, 0);
    run.Wait(0.1);
    // These 7 points are set once the level is running. The win must add them to parkourPoints,
    // and the next level must start again from 0.
    Counter("trickPoints")->SetValue(7);
    const int respect = Counter("respect")->Value() + Progress::CurrentLevelInfo()->GameMode()->respect;
    const int points = Counter("parkourPoints")->Value() + 7;
    Win();
    const std::string best = run.Read("text:Best/Value");
    // Opening Settings over the result and closing it shows the Win window a second time. The
    // counters checked below must not have been paid twice.
    WindowAgregator::SetWindowWithParam(Content::Load<WindowAsset>("resources/WindowAssets/Settings"), true);
    run.Play("wait 0.5\ntap Close\nuntil 1 window Win\nwait 0.5\nexpect text:Time/Value " + best);

    EXPECT_EQ(run.Read("text:Best/Value"), best);
    EXPECT_TRUE(Scene::FindNamed("Star3")->FindChild("Earned")->ActiveSelf());
    EXPECT_EQ(Counter("experience")->Value(), WinExperience());
    EXPECT_EQ(Counter("respect")->Value(), respect);
    EXPECT_EQ(Counter("parkourPoints")->Value(), points);
    run.Play("expect pref:Stage6Level0Finished 1\nexpect pref:Mission6Level1Available 1\nexpect pref:Mission6Level 1");
    run.Play("tap Next\nuntil 1 scene Loading\nuntil 9 scene Rooftops\nwait 0.1\nexpect counter:TrickPoints 0");
    EXPECT_EQ(LocationManager::GetCurrentModeSetting()->Id, 1);
}

TEST_F(Level, AMissionsLastLevelLeadsToTheNextLocationOnceThePlayersLevelAllows) {
    Open(kOldTown, 3);
    // The requirement must be above 1, or a new player would already meet it and the first half
    // would prove nothing.
    const int required = Progress::GetMissionInfo(kDocks)->RequiredLevel();
    ASSERT_GT(required, 1);
    Win();
    EXPECT_TRUE(Progress::GetMissionInfo(kOldTown)->MissionCompleted());
    EXPECT_TRUE(Progress::GetAvailableLevel(kDocks, 0));
    // The next location is unlocked, but the player's level is too low, so the current mission
    // stays selected.
    EXPECT_EQ(Progress::Mission(), kOldTown);

    // This time the win's own experience lifts the player to the required level, with 5 to spare.
    Open(kOldTown, 3);
    const auto experience = Content::Load<ExperienceData>("data/counters/experience");
    Counter("playerLevel")->SetValue(required - 1);
    experience->MaxValue = experience->TotalExperience(required - 1);
    // The experience starts at the limit minus the win's gain plus 5. Adding the gain gives the
    // limit plus 5, so the player rises one level and keeps 5. The limit is set first because this
    // value is computed from it.
    experience->SetValue(experience->MaxValue - WinExperience() + 5);
    Win();
    EXPECT_EQ(experience->Value(), 5);
    EXPECT_EQ(run.Read("text:PlayerLevel"), std::to_string(required));
    EXPECT_EQ(run.Read("text:Experience"), "5/" + std::to_string(experience->TotalExperience(required)));
    // The window about the new level lies over the result and has to be dismissed before Next can
    // be tapped.
    run.Play("tap Later\nuntil 1 window Win");
    EXPECT_EQ(Destination("Next"), "Harbour");
}

TEST_F(Level, TheRateWindowOpensOverTheResultOfItsMissionWhichIsPaidOnce) {
    std::vector<std::string> pages;
    Device::onUrlOpened.Add([&](const std::string& page) { pages.push_back(page); });
    // Three stars only bring a thank-you and leave the rating open, so the window comes again in
    // the second round. Four stars mark it as completed and open the store page, the only page
    // expected.
    for (const int stars : {3, 4}) {
        Open(kOldTown, 3);
        const int respect = Counter("respect")->Value() + Progress::CurrentLevelInfo()->GameMode()->respect;
        Win();
        const int experience = Counter("experience")->Value();
        run.Play("expect window Rate\naudit\ntap Rate" + std::to_string(stars) + "\ntap SendRating\nwait 0.1");
        run.Play(stars == 3 ? "expect pref:RateCompleted none\nexpect text:Question Thank you for your rating!"
                            : "expect pref:RateCompleted 1");
        // Closing the rating brings the result back. The wait gives a second payment time to show
        // up in the counters compared below.
        run.Play("tap Done\nuntil 1 window Win\nwait 3\nexpect window Win");
        EXPECT_EQ(Counter("respect")->Value(), respect);
        EXPECT_EQ(Counter("experience")->Value(), experience);
    }
    EXPECT_THAT(pages, testing::ElementsAre("https://example.org/ledgeline/store/google"));
}

TEST_F(Level, TheLastLevelLeadsToTheEnding) {
    Open(kSkyline, 3);
    Win();
    // There is no level after this one, so the index must stay at 3 and not run past the end.
    EXPECT_EQ(Progress::GetLevel(kSkyline), 3);
    EXPECT_EQ(Destination("Next"), "Ending");
}

TEST_F(Level, AFallPaysHalfTheExperienceAndNothingElse) {
    Open(kOldTown, 0);
    const int respect = Counter("respect")->Value();
    RunOffTheRoof();
    // The halving is an integer division, so an odd gain is rounded down.
    EXPECT_EQ(Counter("experience")->Value(), WinExperience() / 2);
    EXPECT_EQ(Counter("respect")->Value(), respect);
    run.Play("expect pref:Stage6Level0Finished none\nexpect pref:Level0Mission6BestTime none");
    using testing::HasSubstr;
    EXPECT_THAT(run.TakeLog(LogLevel::Info),
                testing::IsSupersetOf({HasSubstr("Level_Start"), HasSubstr("Result - Lose\nPoints - 0/3")}));
    EXPECT_EQ(Destination("Retry"), "Rooftops");
}

TEST_F(Level, OnlyTheFirstResultCountsAndAnEarlierWinIsForgotten) {
    *GameStats::win = true;
    Open(kOldTown, 0);
    run.Wait(2);
    // The flag was set to true before the level opened, as if left by an earlier win, and the new
    // level must have cleared it.
    EXPECT_FALSE(*GameStats::win);
    GameEventManager::onEndGame(false);
    // The loss was announced first, so this win must change neither the window nor the best time.
    GameEventManager::onEndGame(true);
    run.Play("wait 3\nexpect window Lose\nexpect pref:Level0Mission6BestTime none");
}

TEST_F(Level, AKnockDownAfterTheEndLeavesTheResultToTheLevelAndTheAthleteDown) {
    // Under the lose zone: the athlete falls into it after the level is lost, and before the result opens.
    run.Write("line.json", R"({"children": [{
      "position": [0, -20, 0], "BoxCollider": {"isTrigger": true, "size": [100, 2, 100]}, "RagdollTrigger": {},
      "RagdollWindowCaller": {"loseWindow": "resources/WindowAssets/Lose"}
    }]})");
    Open(kOldTown, 0);
    run.Play("stick -1 0\nuntil 15 result lost\nstick 0 0");
    const Ref<RagdollActivator> ragdoll = LocationManager::CharacterTransform()->Get<RagdollActivator>();
    // The fall into the trigger comes after the loss, so it is awaited for up to 1.5 seconds. If
    // it did not happen in that time, the check after the window would prove nothing.
    ASSERT_TRUE(run.WaitUntil(1.5, [&] { return ragdoll->Activated(); }));
    // The 5 seconds leave time for a recovery from the fall, which must not take place behind the
    // window.
    run.Play("until 1 window Lose\nwait 5");
    EXPECT_TRUE(ragdoll->Activated()) << "put back behind the window";
}

TEST_F(Level, APauseKeepsTheCountAndTheCountdown) {
    Open(kOldTown, 2, GameMode::TimeRace, 30);
    // The pause begins as the display turns to 00:25 and lasts 9 seconds. Half a second after
    // resuming it still shows 00:25, and 00:24 follows within the next second, so the pause took
    // nothing from the clock.
    run.Play("stick 0 1\nuntil 9 text:Counter 1/3\nstick 0 0\nuntil 9 text:Countdown 00:25\ntap PauseButton\nwait 9");
    run.Play(
        "tap Resume\nwait 0.5\nexpect text:Counter 1/3\nexpect text:Countdown 00:25\nuntil 1 text:Countdown 00:24");
    run.Play("tap PauseButton\nwait 0.5");
    EXPECT_EQ(Destination("Menu"), "Menu");
    // Leaving from the pause menu must restore normal time, or the next scene would stand still.
    run.Play("expect timescale 1");
}

TEST_F(Level, TheCountdownTakesAddedTimeAndLosesAtZero) {
    Open(kOldTown, 2, GameMode::TimeRace, 3);
    run.Play("until 9 text:Countdown 00:02");
    // The loss has to fall between 4.8 and 5.2 seconds after this call. That fits about 2.5
    // seconds left when the display turned to 00:02, plus the 2.5 added here.
    GameEventManager::onAddTime(2.5f);
    run.Play(
        "wait 0.3\nexpect text:Countdown/Gain +2.50 sec\nwait 4.5\nexpect result none\nwait 0.4\nexpect result lost");
}

TEST_F(Level, InATimeRaceOnlyTheTwoNearestCheckpointsAreOpen) {
    Open(kOldTown, 2, GameMode::TimeRace, 60);
    run.Wait(0.1);
    EXPECT_EQ(Scene::FindAllNamed("Point").size(), 2);
    EXPECT_EQ(run.Read("text:Distance"), "8m");
    // Round the first two and through the last three.
    run.Play("until 9 ability Locomotion\ngo 3 0 3\ngo 3 0 19\ngo 0 0 22\ngo 0 0 42\nexpect text:Counter 0/3");
    // The detour at x 3 missed the open pair, and the run from z 22 to 42 crossed closed
    // checkpoints, so nothing was counted. Going back to z 16 takes the first, which opens the way
    // for the second at z 24.
    run.Play("go 2 0 20\ngo 0 0 16\nexpect text:Counter 1/3\ngo 0 0 24\nexpect text:Counter 2/3");
}

TEST_F(Level, TheRivalWinsAtItsGoalAndItsTricksEarnNothing) {
    Open(kOldTown, 3, GameMode::RivalRun);
    run.Play("wait 0.1\nexpect text:Remaining 6");
    EXPECT_TRUE(Scene::Find<GameWindowFacade>()->MiniMap());
    const auto bumped = [&](Ref<SceneObject> athlete) {
        // The climbing state is started directly on the animator, so no real climb is needed. The
        // Bump state of the points display shows whether the trick was credited.
        athlete->Require<Animator>()->CrossFade("Climb Up.Brace Climb Up", 0, 0);
        run.Wait(0.1);
        return Scene::FindNamed("TrickPoints")->Require<Animator>()->CurrentState().IsName("Bump");
    };
    // The rival is tried first, so a bump left over from the player's trick cannot be mistaken for
    // one of the rival's.
    EXPECT_FALSE(bumped(LocationManager::EnemyTransform()));
    EXPECT_TRUE(bumped(LocationManager::CharacterTransform()));

    Open(kOldTown, 3, GameMode::RivalRun);
    // The rival's two checkpoints come off the shared total, so the 6 remaining at the start
    // become 4.
    run.Play("until 60 result lost\nexpect text:RivalCounter 2/2\nexpect text:Remaining 4\nuntil 3 window Lose");
}

TEST_F(Level, EveryWindowFitsInEveryLanguageAndScreen) {
    const auto audit = [&] {
        // A narrow and a very wide screen are audited. The last resize returns to 1280 by 720 so
        // that play goes on at the same size each time.
        run.Play("resize 1024 768\nwait 0.1\naudit\nresize 2340 1080\nwait 0.1\naudit\nresize 1280 720\nwait 0.1");
    };
    for (const char* language : {"English", "Russian", "German", "Spanish", "French", "Italian", "Portuguese",
                                 "Chinese", "Japanese", "Korean"}) {
        SCOPED_TRACE(language);
        // The language is set by a relaunch, which ends the running level, so the level has to be
        // opened afterwards.
        run.Play(std::string("relaunch --language ") + language);
        Open(kOldTown, 2, GameMode::TimeRace, 60);
        audit();
        run.Play("tap PauseButton\nwait 0.5");
        audit();
        run.Play("tap Resume");
        Win();
        audit();
        // The second level adds the rival's display and, after the fall, the Lose window, neither
        // of which the time race shows.
        Open(kOldTown, 3, GameMode::RivalRun);
        audit();
        RunOffTheRoof();
        audit();
    }
}

}  // namespace
