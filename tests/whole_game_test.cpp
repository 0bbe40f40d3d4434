// All of the game, as a new player meets it: by taps and the stick alone, over three launches.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "engine/platform/files.h"
#include "support/athlete_measures.h"
#include "support/test_run.h"

namespace {

using testing::IsSupersetOf;
using testing::Pair;

// Plays three launches on one profile, and each builds on the one before. The second stores in
// `plain` what the athlete can do without the jump card, and the third compares with it, so the
// launches can't be reordered or run alone.
class WholeGame {
public:
    void Play() {
        FirstLaunch();
        SecondLaunch();
        ThirdLaunch();
        EXPECT_EQ(run.TakeErrors(), "");
    }

    // Relaunches first, so the file is read after the third run has ended.
    std::string Save() {
        run.Relaunch();
        return engine::ReadWholeFile(run.Profile() / "preferences");
    }

private:
    // Wins 14 levels: the tutorial, five of the school, and two rounds of four.
    void FirstLaunch() {
        run.Play("relaunch --now 2027-03-03T10:00:00\nboot\ntap AcceptPolicy");
        LeaveOffer();
        Enter("Continue");
        Win("Win");
        ToMenu("Next");

        Enter("Continue");
        WinInARow(5, "SchoolWin");
        run.Play("until 5 window SchoolComplete\nwait 1\ntap Claim\nwait 1");
        ToMenu("Menu");

        Enter("Continue");
        WinInARow(4, "Win");
        run.Play("tap Later\nwait 1");
        Enter("Next");
        run.Play("expect scene Harbour");
        WinInARow(4, "Win");
        ToMenu("Menu");
        // That is 60 + 2 * 350 = 760. The five school levels have no share in the sum.
        EXPECT_EQ(Counter("Respect"), 60 + 2 * (60 + 80 + 90 + 120)) << "the tutorial, and each mode twice";
        EXPECT_EQ(Counter("PlayerLevel"), 4);
        EXPECT_EQ(advertisements, 0);
    }

    /// In the week after, which pays for the first.
    void SecondLaunch() {
        // Noted before the relaunch: the value must be the same after the boot and grow only once
        // the reward is claimed.
        const int respect = Counter("Respect");
        // Six days and eight hours after the first launch: less than seven full days, but from a
        // Wednesday into the Tuesday of the next calendar week.
        run.Play("relaunch --now 2027-03-09T18:00:00\nboot");
        LeaveOffer();
        EXPECT_EQ(Counter("Respect"), respect);
        run.Play("until 1 window RankReward\nwait 0.5\nexpect counter:PlayerEnergy 60");
        Tap({"Claim", "Later"});
        EXPECT_GT(Counter("Respect"), respect);

        Tap({"Characters", "PickRafe", "Unlock", "Select", "Back"});
        Tap({"Wardrobe", "Free/headband", "Back"});
        Tap({"Shop", "Supplies", "TimePack/Buy", "Back"});
        // Measured before the jump card is taken, as the baseline for the run below and for the
        // third launch.
        plain = RunOnTheDocks();
        EXPECT_GT(plain.boosted, plain.dash * 1.2f) << "the speed booster";
        EXPECT_EQ(Counter("SpeedBooster"), 2);
        Tap({"Skills", "Free/jump1", "Back"});
        EXPECT_GT(RunOnTheDocks().jump, plain.jump + 0.03f) << "the jump card";

        Enter("Continue");
        run.Play("wait 0.5\nexpect active:Rafe true\nexpect active:HeadbandModel true");
        WinInARow(3, "Win");
        Enter("Next");
        run.Play("until 9 ability Locomotion\nwait 0.5");
        const int secondsLeft = CountdownSeconds();
        run.Play("tap TimeBooster\nwait 1");
        // The booster adds ten seconds and the wait uses up one: from 75 the countdown should show
        // 84, give or take one for the rounding to whole seconds.
        EXPECT_NEAR(CountdownSeconds(), secondsLeft + 10 - 1, 1) << "the time booster, a second later";
        Win("Win");
        run.Play("tap Next\nuntil 30 scene Ending\nwait 8");
        ToMenu("Menu");
        EXPECT_GT(advertisements, 0);
    }

    void ThirdLaunch() {
        const auto progress = [&] {
            return std::array{Counter("Respect"), Counter("Experience"), Counter("PlayerLevel")};
        };
        // Taken before the relaunch, so that the comparison shows that a boot without a network
        // neither loses nor adds progress.
        const auto before = progress();
        run.Play("relaunch --now 2027-03-10T09:00:00 --offline\nboot");
        LeaveOffer();
        EXPECT_EQ(progress(), before);
        run.Play("expect window Main\nexpect counter:TimeBooster 5\nexpect pref:CharacterNameSelected Rafe");
        run.Play("expect active:HeadbandModel true");
        const Stride stride = RunOnTheDocks();
        // The baseline has no jump card, so the jump must still be higher than it while both
        // dashes stay the same.
        EXPECT_GT(stride.jump, plain.jump + 0.03f) << "the jump card";
        EXPECT_NEAR(stride.dash, plain.dash, 0.1f);
        EXPECT_NEAR(stride.boosted, plain.boosted, 0.1f) << "the speed booster";
        run.Play("tap School\nwait 1\nexpect text:StarTotal/Value 15/15");
        // The 17 ends are the 13 wins after the tutorial in the first launch and four in the
        // second. Three runs on the docks make 20 starts. The third session is still open, hence
        // two ends for three starts.
        EXPECT_THAT(Events(), IsSupersetOf({Pair("StartSession", 3), Pair("EndSession", 2), Pair("TutorialStart", 1),
                                            Pair("TutorialEnd", 1), Pair("Level_Start", 20), Pair("Level_End", 17)}))
            << "three runs on the docks are left from the pause window, without an end";
        for (const char* level : {"Stage0Level0", "Stage6Level3", "Stage7Level3", "Stage8Level3"}) {
            run.Play(fmt::format("expect pref:{}Finished 1", level));
        }
    }

    /// What the athlete does at the start of the docks.
    struct Stride {
        float jump = 0;     ///< metres of a running jump
        float dash = 0;     ///< metres in half a second of a run
        float boosted = 0;  ///< the same with the speed booster
    };

    /// Starts the first level of the docks from the missions, measures a few moves, and leaves by the pause window.
    Stride RunOnTheDocks() {
        run.Play("tap Missions\nwait 0.5\ntap Docks\nwait 0.5");
        Enter("Play");
        run.Play("expect scene Harbour\nuntil 9 ability Locomotion");
        run.Play("expect active:Rafe true\nexpect active:HeadbandModel true");
        Stride stride;
        // The order matters: the plain dash comes before the booster is tapped, and the jump after
        // it has worn off, so neither is measured with the booster's speed.
        stride.dash = testing_support::Dash(run);
        run.Play("tap SpeedBooster\nwait 0.1");
        stride.boosted = testing_support::Dash(run);
        run.Play("wait 5");  // until the booster has worn off
        stride.jump = testing_support::RunningJumpHeight(run);
        run.Play("wait 1\ntap PauseButton\nwait 0.5");
        ToMenu("Menu");
        return stride;
    }

    /// The whole seconds that the race's countdown shows.
    int CountdownSeconds() {
        const std::string shown = run.Read("text:Countdown/Value");
        // Splits at the colon: "1:05" gives 1 * 60 + 5 = 65.
        return std::stoi(shown.substr(0, shown.find(':'))) * 60 + std::stoi(shown.substr(shown.find(':') + 1));
    }

    /// How often each analytics event was recorded.
    std::map<std::string, int> Events() {
        std::map<std::string, int> counts;
        std::istringstream names(run.Read("events"));
        // The names come as one list with commas: "A,B,A" counts A twice and B once, and an empty
        // list gives an empty map.
        for (std::string name; std::getline(names, name, ',');) {
            ++counts[name];
        }
        return counts;
    }

    void LeaveOffer() { run.Play("until 60 window Offer\nwait 0.5\ntap LeaveOffer\nuntil 1 scene Menu\nwait 1"); }

    // An advertisement may come up after a tap and is closed before the next button is tried.
    void Tap(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            run.Play(fmt::format("tap {}\nwait 1", button));
            CloseAdvertisement();
        }
    }

    // Waits for the loading scene to appear before waiting for it to go. The second wait alone
    // would hold at once, while the old scene is still there. A failed ASSERT leaves only this
    // method, and the caller goes on.
    void Enter(const char* button) {
        run.Play(fmt::format("tap {}\nuntil 5 scene Loading", button));
        ASSERT_TRUE(run.WaitUntil(30, [&] { return run.Read("scene") != "Loading"; }));
    }

    void ToMenu(const char* button) {
        Enter(button);
        run.Play("expect scene Menu\nwait 1");
        CloseAdvertisement();
    }

    // Expects a level that has already been entered, and leaves the named window open for the
    // caller's next tap.
    void Win(const char* window) {
        run.Play(fmt::format("autoplay 120\nexpect result won\nwait 3\nexpect active:{} true", window));
        CloseAdvertisement();
    }

    // The first level is already entered, so 4 means one win and then three times "Next" and a
    // win. It ends on the last level's window, without leaving it.
    void WinInARow(int levels, const char* window) {
        Win(window);
        while (--levels > 0) {
            Enter("Next");
            Win(window);
        }
    }

    // Looks for the three kinds in turn and does nothing if none is showing. The native kind has a
    // close button of its own. The count lets the launches check that there were none in the first
    // and some by the end of the second.
    void CloseAdvertisement() {
        for (const std::string kind : {"poster", "video", "native"}) {
            if (run.Read("active:" + kind) == "true") {
                run.Play(fmt::format("wait 6\ntap {}\nwait 1", kind == "native" ? "CloseFullscreenAd" : "CloseAd"));
                ++advertisements;
            }
        }
    }

    int Counter(const std::string& key) { return std::stoi(run.Read("counter:" + key)); }

    testing_support::TestRun run;
    int advertisements = 0;
    Stride plain;
};

// The game is local, so one playthrough is torn down before the next begins with a new TestRun and
// counts from zero.
std::string SaveAfterTheWholeGame() {
    WholeGame game;
    game.Play();
    return game.Save();
}

// Compares the whole save as bytes, so anything in it that differs from run to run, such as the
// real time or an unseeded random number, fails the test.
TEST(WholeGame, IsPlayedToItsEndAndLeavesTheSameSaveTwice) {
    const std::string first = SaveAfterTheWholeGame();
    EXPECT_EQ(SaveAfterTheWholeGame(), first);
}

}  // namespace
