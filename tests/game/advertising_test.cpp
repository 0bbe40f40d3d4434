/*
 * Runs the game against a schedule served from a loopback server and checks which advertising
 * windows open, when, and what they change. A test first sets the schedule with Serve or Schedule,
 * then starts the game with Launch, because the launch is what has to find it. After that, Next
 * leaves the main window and comes back to it, and Dismiss names and closes what opened. Most
 * checks are therefore a sequence of names in which the waits between visits decide the outcome.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/platform/preferences.h"
#include "game/advertising/remote_schedule.h"
#include "game/advertising/reward_banners.h"
#include "game/foundation/game_point_data.h"
#include "support/loopback_server.h"
#include "support/sound_meter.h"
#include "support/test_run.h"

namespace {

using namespace game;
using testing::HasSubstr;
using testing::Not;

/// The shipped game, with a schedule from a server.
class Advertising : public testing::Test {
protected:
    // Runs before the members are destroyed, so run can still be asked. A test that leaves errors
    // in the log fails here even when its own checks pass.
    ~Advertising() override { EXPECT_EQ(run.TakeErrors(), ""); }

    // The text goes in unquoted as the value of "config", so it may be any JSON value; a test
    // below passes a bare 7.
    void Serve(const std::string& config) {
        run.UseConfiguration(server, R"({"offers": {"version": "2", "config": )" + config + "}}");
    }

    /// One start window and one cycle for every launch, ten seconds apart.
    void Schedule(const std::string& start, const std::string& cycle, const std::string& more = R"("x": 0)") {
        // The start name is placed between quotes, while the cycle has to be a whole JSON array.
        // The extra members follow a comma, so they can't be empty, hence the harmless default
        // member.
        Serve(R"({"Interstitial": {"poster": {"interval": 10}, "offer": {"interval": 10}, "video": {"interval": 10},
                                   "reward": {"interval": 10}, "native": {"interval": 10}},
                  "InterstitialOnSessions": [{"Cycles": 0, "StartInterstitial": 0}], "StartInterstitial": [")" +
              start + R"("], "Cycles": [)" + cycle + "], " + more + "}");
    }

    // Only the first launch of a test meets the policy window, so only that one accepts it. Ends
    // with the main window open, where a start window may already be showing.
    void Launch() {
        run.Relaunch();
        run.Play(launches++ == 0 ? "boot\ntap AcceptPolicy" : "boot");
        run.Play("until 30 window Offer\nwait 0.5\ntap LeaveOffer\nuntil 1 window Main\nwait 0.5");
    }

    /// The main window is a placement each time it comes back.
    void ComeBackAfter(double seconds) { run.Play(fmt::format("tap School\nwait {}\ntap Back\nwait 0.5", seconds)); }

    // Returns the first active one in list order.
    std::string Shown() {
        for (const char* id : {"poster", "offer", "video", "reward", "native"}) {
            if (run.Read(std::string("active:") + id) == "true") {
                return id;
            }
        }
        return "nothing";
    }

    /// Closes what is shown as a player would, and names it.
    std::string Dismiss() {
        const std::string id = Shown();
        if (id != "nothing") {
            // The video offers its close button only after a countdown, which the 6 seconds
            // outlast. For the other kinds the script is empty.
            run.Play(id == "video" ? "wait 6" : "");
            // The native window has a close button of its own name and needs the longer wait too.
            run.Play(id == "native" ? "wait 6\ntap CloseFullscreenAd\nwait 0.5" : "tap CloseAd\nwait 0.2");
        }
        EXPECT_EQ(Shown(), "nothing");
        return id;
    }

    // The default of 11 seconds lies just past the 10 second intervals that Schedule sets.
    std::string Next(double seconds = 11) {
        ComeBackAfter(seconds);
        return Dismiss();
    }

    // Declared before run and so destroyed after it: the server outlives the game that talks to
    // it.
    testing_support::LoopbackServer server;
    testing_support::TestRun run;
    int launches = 0;
};

TEST_F(Advertising, EachLaunchHasItsOwnStartWindowAndCycleWithPausesBetween) {
    Serve(R"({"Interstitial": {"poster": {"interval": 10}, "offer": {"interval": 30}, "reward": {"interval": 10}},
              "Cycles": [["offer", "unknown", "reward"], ["poster"]], "StartInterstitial": ["poster", "none"],
              "InterstitialOnSessions": [{"Cycles": 0, "StartInterstitial": 0}, {"Cycles": 1, "StartInterstitial": 1}]})");
    Launch();
    // The poster's interval of 10 counts from here. Back after about 5 seconds nothing is due,
    // after about 11 the offer is. The offer's own 30 then holds through the wait of 20 and ends
    // during the next 11. The unknown name is passed over, and after the reward the cycle starts
    // again.
    EXPECT_EQ(Dismiss(), "poster");
    EXPECT_EQ(Next(5), "nothing");
    EXPECT_EQ(Next(5), "offer");
    EXPECT_EQ(Next(20), "nothing");
    EXPECT_EQ(Next(), "reward");
    EXPECT_EQ(Next(), "offer");

    // The second session entry picks "none" as the start window and the cycle with the poster
    // alone. 50 seconds fall short of the minute, and 11 more go past it.
    Launch();
    EXPECT_EQ(Dismiss(), "nothing");
    EXPECT_EQ(Next(50), "nothing") << "a launch without a start window begins with a quiet minute";
    EXPECT_EQ(Next(), "poster");

    // The session list has two entries, yet the third launch still gets a schedule, here with the
    // poster in front as in the first.
    Launch();
    EXPECT_EQ(Dismiss(), "poster");
    EXPECT_EQ(run.Read("pref:Session"), "3");
}

TEST_F(Advertising, ASwitchedOffPlacementAndAMalformedScheduleOpenNothing) {
    Schedule("poster", R"(["poster"])", R"("InterstitialKeys": {"MainMenu": false})");
    Launch();
    // 61 seconds outlast the quiet minute after a launch without a start window, so that pause
    // can't be what keeps the placement empty.
    EXPECT_EQ(Dismiss() + Next(61), "nothingnothing");

    // The configurations go wrong at different depths: a value that is no object, members of the
    // wrong type, and indices outside their lists beside a null entry. The fixture's destructor
    // also requires that none of them logs an error.
    for (const char* config :
         {"7", R"({"Cycles": 3, "StartInterstitial": {}, "InterstitialOnSessions": "x", "Interstitial": []})",
          R"({"Cycles": [["poster"]], "StartInterstitial": ["poster"],
              "InterstitialOnSessions": [{"Cycles": 5, "StartInterstitial": -1}, null]})"}) {
        Serve(config);
        Launch();
        EXPECT_EQ(Dismiss() + Next(61), "nothingnothing") << config;
    }
}

TEST_F(Advertising, TheVideoPlaysBehindACountdownAndSoundReturnsAfterEveryKind) {
    Schedule("video", R"(["native", "offer", "poster", "reward"])");
    Launch();
    testing_support::SoundMeter meter(run);
    // With the menu music checked to be silent here, the reading below comes from the video's own
    // sound.
    run.Play("expect heard:menu false\nuntil 3 video 2");
    EXPECT_THAT(run.Read("buttons"), Not(HasSubstr("CloseAd")));
    EXPECT_THAT(run.Read("buttons"), Not(HasSubstr("Continue")));
    EXPECT_GT(meter.Decibels(), -60);
    run.Play("tap AdSound");
    EXPECT_LT(meter.Decibels(), -100);

    EXPECT_EQ(Dismiss(), "video");
    // The order matches the cycle. Each reading is taken after one window has closed and before
    // the next opens, and the one below the loop covers the last.
    for (const char* id : {"native", "offer", "poster", "reward"}) {
        EXPECT_GT(meter.Decibels(), -60) << "before " << id;
        EXPECT_EQ(Next(), id);
    }
    EXPECT_GT(meter.Decibels(), -60);
}

TEST_F(Advertising, AStoredDocumentSetsTheCountdownAndTheCaptionDespiteAnUnknownName) {
    // Stored before the launch, which has to read it. The served schedule carries neither a
    // countdown nor a caption, so both can come only from this document.
    engine::Preferences().SetString("default_storage_configs", R"({"offers": {"config": {
        "CrossPromoSettings": {"timer_options": {"position": "sideways", "interval": 2}},
        "Interstitial": {"offer": {"button_text": {"EN": "Half price", "DE": "Halber Preis"}}}}}})");
    Schedule("video", R"(["offer"])");
    Launch();
    EXPECT_THAT(run.TakeLog(engine::LogLevel::Warning), testing::Contains(HasSubstr("sideways")));
    // Taps directly rather than through Dismiss, whose wait of 6 seconds would hide whether the
    // countdown really took 2.
    run.Play("wait 2.5\ntap CloseAd");
    ComeBackAfter(11);
    EXPECT_EQ(run.Read("text:Caption"), "Half price");
}

TEST_F(Advertising, AWindowOverTheResultDoesNotPayItTwice) {
    Schedule("poster", R"(["poster"])");
    Launch();
    Dismiss();
    run.Play("level 7 0\nautoplay 60\nuntil 3 window Win\nwait 3");
    // Read while the poster lies over the result, to be compared after it has closed. The check
    // for a value other than 0 keeps two unpaid results from passing as equal.
    const std::string paid = run.Read("counter:Respect") + " " + run.Read("counter:Experience");
    EXPECT_NE(run.Read("counter:Respect"), "0");
    EXPECT_EQ(Dismiss(), "poster");
    run.Play("wait 3");
    EXPECT_EQ(run.Read("counter:Respect") + " " + run.Read("counter:Experience"), paid);
    run.Play("tap Next\nuntil 2 scene Loading");
}

TEST_F(Advertising, BuyingNoAdsRemovesTheBannerTheWindowsAndTheOffer) {
    Schedule("poster", R"(["poster", "offer", "video", "reward", "native"])");
    engine::Content::Load<GamePointData>("data/counters/respect")->SetValue(800);
    Launch();
    Dismiss();
    // The 11 seconds in the shop use up the poster's interval, so a window would be due on the way
    // back if the purchase had no effect.
    run.Play("tap Shop\nwait 11\ntap NoAds/Buy\nwait 0.5\ntap Back\nwait 0.5");
    EXPECT_EQ(Dismiss() + Next(), "nothingnothing");
    run.Play("tap School\nwait 0.5\ntap lesson1/Play\nuntil 1 scene Loading\nwait 2");
    EXPECT_EQ(run.Read("buttons"), "");

    // Launch can't be used here: it waits for the offer window, which must no longer appear.
    // Reaching the main window without leaving an offer is part of the check.
    run.Play("relaunch\nboot\nuntil 10 scene Loading\nwait 2");
    EXPECT_EQ(run.Read("buttons"), "");
    run.Play("until 30 window Main\nwait 0.5");
    EXPECT_EQ(Dismiss() + Next(), "nothingnothing");
}

TEST_F(Advertising, TheBannerKeepsToTheLoadingScreen) {
    Schedule("none", "[]");
    // The button has to appear first, or its absence at the offer would prove nothing.
    run.Play(
        "boot\ntap AcceptPolicy\nuntil 10 scene Loading\nuntil 2 buttons CloseBanner\nuntil 30 window Offer\nwait 0.5");
    EXPECT_THAT(run.Read("buttons"), Not(HasSubstr("CloseBanner")));
}

TEST_F(Advertising, TheBannersCloseButtonAndEachFullScreenWindowSetTheWordsOfLaterEvents) {
    run.Write("words.json", R"({"CustomEnableAnalyticsSender": {"eventName": "words", "paramKeys": ["place", "name"],
                                                               "delay": 0}})");
    // An event that lists both words, sent now in the scene at hand, as the save folder records it.
    const auto words = [&] {
        // A new copy on each call, with a delay of 0, so one frame is enough to send the event
        // with the words as they stand.
        engine::Instantiate(engine::Content::Load<engine::SceneObject>("words"));
        run.RunFrame();
        return run.Read("event:words");
    };
    Schedule("poster", R"(["offer"])");
    run.Play("boot\ntap AcceptPolicy\nuntil 10 scene Loading\nuntil 2 buttons CloseBanner");
    // No full-screen window has opened yet, so the event leaves out "name" instead of sending it
    // empty.
    EXPECT_EQ(words(), R"({"place":"start_offer"})");
    run.Play("tap CloseBanner\nwait 0.1");
    EXPECT_EQ(words(), R"({"place":"banner"})");

    run.Play("until 30 window Offer\nwait 0.5\ntap LeaveOffer\nuntil 1 window Main\nwait 0.5");
    EXPECT_EQ(Shown(), "poster");
    EXPECT_EQ(words(), R"({"place":"banner","name":"poster"})");
    EXPECT_EQ(Dismiss(), "poster");
    EXPECT_EQ(words(), R"({"place":"banner","name":"poster"})") << "closing leaves the word";
    EXPECT_EQ(Next(), "offer");
    EXPECT_EQ(words(), R"({"place":"banner","name":"offer"})");
}

TEST_F(Advertising, ARewardIsReportedOnceAndTheEndingOpensItsPlaceInTheWindowHistory) {
    Schedule("none", "[]");
    Launch();
    std::string reports;
    RewardBannerEventManager::ShowReward([&] { reports += "success"; }, [&] { reports += "fail"; });
    run.Play("wait 0.5");
    EXPECT_EQ(Dismiss(), "reward");
    // The reward was already reported when its window closed. This late failure must reach neither
    // callback, or the text would no longer be just "success".
    RewardBannerEventManager::Report(false);
    EXPECT_EQ(reports, "success");

    run.Play("open Ending\nwait 8\ntap Sponsor\nuntil 1 window Poster\nwait 0.5\ntap CloseAd\nuntil 1 window Sponsors");
    run.Play("wait 0.5\ntap Menu\nuntil 2 scene Loading");
}

// A list that the content authors may leave an empty place in.
TEST(RemoteSchedule, AnEmptyEntryIsPassedOverAndTheOthersTakeTheirIntervals) {
    testing_support::TestRun run;
    const auto entry = [](const char* name) { return engine::Content::Load<InterstitialData>(name); };
    // The empty place sits in the middle, so the last entry shows that the walk goes on after it.
    const InterstitialList entries = {entry("ads/schedule/poster"), nullptr, entry("ads/schedule/video")};
    QelInterstitialParser::InitInterstitials(
        entries, engine::Json::Parse(R"({"poster": {"interval": 12}, "video": {"interval": 34}})"));
    EXPECT_EQ(entries[0]->Interval(), 12);
    EXPECT_EQ(entries[2]->Interval(), 34);
}

}  // namespace
