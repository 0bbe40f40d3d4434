/*
 * Plays whole levels by script to check that boosters are spent and wear off, and that energy is
 * charged, refilled by timers and kept between launches. The helpers wrap the repeated steps:
 * tapping a control, measuring a dash, launching at a set time of day and retrying a level. The
 * energy tests depend on the clock given to each launch, since timers started in one launch pay
 * out in later ones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "game/foundation/game_point_data.h"
#include "support/athlete_measures.h"
#include "support/test_run.h"

namespace {

using namespace game;

class Supplies : public testing::Test {
protected:
    // Holds every test of the fixture to a log without errors. The run is still alive here,
    // because members are destroyed after this body.
    ~Supplies() override { EXPECT_EQ(run.TakeErrors(), ""); }

    void Tap(const char* control) { run.Play(fmt::format("tap {}\nwait 0.1", control)); }

    float Dash() { return testing_support::Dash(run); }

    // The date is fixed, so launches within a test differ in the time of day alone and must be
    // given in rising order.
    void LaunchAt(const std::string& time) {
        run.Play(fmt::format("relaunch --now 2027-03-02T{}\nopen Menu\nwait 0.5", time));
    }

    // Loading has to be awaited first: the old scene is already Harbour, so waiting for that alone
    // would succeed before the reload. This suits levels set in Harbour only.
    void Retry() {
        run.Play("tap PauseButton\nwait 0.5\ntap Retry\nuntil 1 scene Loading\nuntil 9 scene Harbour\nwait 0.5");
    }

    testing_support::TestRun run;
};

TEST_F(Supplies, TheSpeedBoosterIsSpentOnceAndWearsOff) {
    run.Play("level 7 0\nuntil 9 ability Locomotion");
    // The normal dash is measured before any booster is used, as the yardstick for the later ones.
    const float plain = Dash();
    Tap("SpeedBooster");
    EXPECT_GT(Dash(), plain * 1.2f);
    // The stock goes from 3 to 2 with the tap. The key pressed during the effect must cost
    // nothing, so it is still 2, and the press after the effect has ended brings it to 1.
    run.Play("press speed\nwait 0.1\nrelease speed\nexpect counter:SpeedBooster 2\nwait 5");
    EXPECT_NEAR(Dash(), plain, 0.15f);
    run.Play("press speed\nwait 0.1\nrelease speed\nwait 0.1\nexpect counter:SpeedBooster 1");

    run.Play("press time\nwait 0.1\nrelease time\nwait 0.1\nexpect counter:TimeBooster 3");  // There is no countdown.
    Retry();  // In the middle of the cool-down.
    // The reload clears the cool-down, so the last booster works at once. The relaunch then shows
    // that the 0 was stored.
    Tap("SpeedBooster");
    run.Play("relaunch\nexpect counter:SpeedBooster 0");
}

TEST_F(Supplies, TheTimeBoosterPutsOffTheEndOfARace) {
    run.Play("level 7 3\nuntil 9 ability Locomotion");
    Tap("TimeBooster");
    run.Play("wait 75\nexpect result none\nuntil 6 result lost\nexpect counter:TimeBooster 2");
}

TEST_F(Supplies, EnergyRunsOutBarsALevelAndComesBackAcrossLaunches) {
    LaunchAt("10:00:00");
    // Level 1 0 is free and leaves the full 60. The first entry to 7 0 and the eleven retries cost
    // 5 each: 12 * 5 = 60.
    run.Play("level 1 0\nwait 1\nexpect counter:PlayerEnergy 60\nlevel 7 0\nwait 0.5");
    for (int play = 1; play < 12; ++play) {
        Retry();
    }
    run.Play(R"(expect counter:PlayerEnergy 0
                tap PauseButton
                wait 0.5
                tap NoEnergy
                until 1 window NotEnoughEnergy
                wait 0.5
                expect timescale 0
                tap Ok)");

    // The first of the twelve timers began about 15 s after ten.
    LaunchAt("10:02:00");
    // No timer has paid by 10:02:00, so there is no energy to continue with.
    EXPECT_THAT(run.Read("buttons"), testing::Not(testing::HasSubstr("Continue")));
    run.Play("until 30 counter:PlayerEnergy 5\nwait 0.1\ntap Continue\nuntil 9 scene Harbour\nwait 1");
    // Timers pay 5 one after another, two minutes apart, from about 10:02:15. Continuing spent
    // that first 5 and queued another timer. By 10:11 the payments of about 10:04, 10:06, 10:08
    // and 10:10 make 20, and by 10:25 eleven make 55. The launch at 10:05:30 shows that a timer is
    // not paid twice.
    for (const auto& [time, energy] : {std::pair{"10:03:00", "0"},
                                       {"10:05:00", "5"},
                                       {"10:05:30", "5"},
                                       {"10:11:00", "20"},
                                       {"10:25:00", "55"},
                                       {"12:00:00", "60"}}) {
        LaunchAt(time);
        EXPECT_EQ(run.Read("counter:PlayerEnergy"), energy) << time;
    }
    EXPECT_EQ(run.Read("pref:TimersCount"), "0");
}

TEST_F(Supplies, AfterALaunchThatPaysAnOverdueTimerTheOthersStillPayOneByOne) {
    LaunchAt("10:00:00");
    run.Play("level 7 0\nwait 0.5");
    Retry();
    Retry();
    LaunchAt("10:03:55");
    // Three plays leave 45 and three timers. The first is overdue at launch and makes 50, the
    // second falls due within the 15 s and makes 55, and one is left.
    run.Play("expect counter:PlayerEnergy 50\nwait 15\nexpect counter:PlayerEnergy 55\nexpect pref:TimersCount 1");
}

TEST_F(Supplies, UnlimitedEnergyStaysFull) {
    // Respect is what the shop charges, so the purchase needs a supply of it.
    engine::Content::Load<GamePointData>("data/counters/respect")->SetValue(1000);
    // The play before the purchase costs the usual 5. Buying refills the energy to 60, and after a
    // relaunch the same level no longer lowers it.
    run.Play(R"(level 7 0
                wait 1
                open Menu
                wait 0.5
                expect counter:PlayerEnergy 55
                tap Shop
                wait 0.5
                tap UnlimitedEnergy/Buy
                expect counter:PlayerEnergy 60
                relaunch
                level 7 0
                wait 1
                expect counter:PlayerEnergy 60)");
}

}  // namespace
