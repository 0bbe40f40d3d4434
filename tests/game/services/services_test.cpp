/*
 * Tests the server clock, the analytics senders and their record, the rating window, the legal
 * links and local notifications, each inside a scene built from JSON text. A TestRun loads the
 * scene, plays short scripts of taps and waits, and gives back the log, the recorded events and
 * the stored preferences. The server clock is checked against a real loopback server, so its test
 * has to wait for answers while frames run. The log is emptied when it is read, so the order of
 * reads matters.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/content/content.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "game/gameflow/level_data.h"
#include "game/services/analytics/analytics.h"
#include "game/services/notifications.h"
#include "game/services/server_clock.h"
#include "standins/analytics_stand_in.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::LoopbackServer;
using testing_support::TestRun;
using ServerClock = DateTimeUTCRequestManager;

/// Runs frames until a request has ended, and gives its line.
std::string AwaitAnswer(TestRun& run) {
    // The loopback server answers in real time, so a short sleep between frames gives it a chance
    // to do so. The loop has no time limit and ends at the first information line; further lines
    // taken with it are dropped.
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        run.RunFrame();
        if (const auto lines = run.TakeLog(LogLevel::Info); !lines.empty()) {
            return lines.front();
        }
    }
}

// Feeds the clock one refused answer, one good one and then five bad ones. The good one has to
// come before the bad ones, because they must leave its value in place.
TEST(ServerClockTest, TakesOffsetsAndKeepsItsValueOnABadAnswer) {
    const std::string path = "/api/json/est/now";
    const std::string answer = R"({"currentDateTime": "2024-03-01T07:00-05:00", "currentFileTime": 1335,
                                   "ordinalDate": "2024-061", "isDayLightSavingsTime": [], "serviceResponse": null})";
    LoopbackServer server;
    TestRun run;
    Log::PrintNothing();
    // No date has been received yet, and asking for one throws instead of giving a default.
    EXPECT_THROW(ServerClock::CurrentDateTime(), std::runtime_error);
    std::vector<DateTime> sent;
    ServerClock::onSendDate.Add([&](DateTime date) { sent.push_back(date); });

    // The body is valid, so it is the status 502 alone that must keep the clock from loading it.
    server.Serve(path, {.status = 502, .body = answer});
    run.Enter(R"({"DateTimeUTCRequestManager": {"baseAddress": ")" + server.Address() + "\"}}");
    EXPECT_EQ(AwaitAnswer(run), "[Webrequest] error " + answer);
    EXPECT_FALSE(ServerClock::IsLoadedConfig());

    // The answer's 07:00 at offset -05:00 is 12:00 in UTC.
    const DateTime noon(2024, 3, 1, 12);
    // After the good answer come an empty body, a page, an array, a number in place of the date,
    // and 30 February, which does not exist.
    for (const std::string& body : std::vector<std::string>{answer, "", "<html>", "[]", R"({"currentDateTime": 5})",
                                                            R"({"currentDateTime": "2024-02-30T23:59-05:00"})"}) {
        server.Serve(path, {.body = body});
        (*ServerClock::instance)->Request();
        EXPECT_EQ(AwaitAnswer(run), "[Webrequest] successful=" + body);
        EXPECT_EQ(ServerClock::CurrentDateTime(), noon) << body;
    }
    EXPECT_TRUE(ServerClock::IsLoadedConfig());
    // One date for six requests: bad answers do not raise the event again with the old value.
    EXPECT_THAT(sent, ElementsAre(noon));
    // Names and values are both escaped: the space becomes %20, & and = become %26 and %3D, and é
    // becomes its two UTF-8 bytes. An empty value keeps its equals sign.
    EXPECT_EQ(ServerClock::SetRequestParametres("a", {{"k y", "1&x=é"}, {"z", ""}}), "a?k%20y=1%26x%3D%C3%A9&z=");
}

// Uses the shipped managers with no server, at a fixed launch time. The value must still be
// exactly 02:00 after the five seconds of waiting.
TEST(ServerClockTest, TheShippedOneIsAnsweredInProcess) {
    TestRun run;
    run.Play("relaunch --now 2026-03-07T02:00:00Z");
    run.Enter(R"({"template": "game/managers"})");
    run.Wait(5);
    EXPECT_TRUE(ServerClock::IsLoadedConfig());
    EXPECT_EQ(ServerClock::CurrentDateTime(), DateTime(2026, 3, 7, 2));
}

// Checks which parameters a button's event carries and which clock the senders wait on. The key
// "blank" holds a single space and "unset" has no value, so both are left out of the event.
TEST(AnalyticsTest, SendersCarryTheWordsThatAreSet) {
    TestRun run;
    // Sent before the scene with the bridge is entered; the call still writes its line.
    AnaliticsBridge::LogEventWithData("early", {{"a", "1"}});
    EXPECT_THAT(run.TakeLog(LogLevel::Info),
                ElementsAre("[<color=green>Analytics</color>]:eventName : early;\ndata : a - 1\n;"));
    run.Enter(R"({"template": "standins/all"}, {"KuvoResourcesManager": {}}, {"AnaliticsBridge": {}},
        {"template": "ui/canvas", "children": [{"template": "ui/button", "name": "Buy",
         "ButtonCustomAnalyticsSender": {"eventName": "buy", "paramKeys": ["place", "item", "blank", "unset"],
                                         "parameters": {"pairs": [{"Key": "blank", "Value": " "}]}},
         "ButtonSetAnalyticsKey": {"key": "item", "value": "cap"},
         "CustomDisableAnalyticsSender": {"eventName": "gone"}}]})");
    // With game time stopped, the button's event must still arrive within 0.2 seconds, though not
    // at the moment of the tap. The event for disabling waits on game time instead: it is absent
    // after a second and comes once the scale is back to 1.
    Time::SetScale(0);
    run.Play(R"(tap AcceptPolicy
                tap Buy
                expect event:buy none
                until 0.2 event:buy {"place":"start_offer","item":"cap"})");
    Scene::FindNamed("Buy")->SetActive(false);
    run.Play("wait 1\nexpect event:gone none");
    Time::SetScale(1);
    run.Play("until 0.2 events InitBalance,StartSession,buy,gone\nexpect errors 0");
}

// A hundred events overflow a limit of 1000 bytes. The current and the older file must both stay
// within it, and the newest event, 99, must survive.
TEST(AnalyticsTest, TheRecordKeepsToItsLimit) {
    using standins::AnalyticsStandIn;
    TestRun run;
    run.Enter(R"({"template": "standins/all", "AnalyticsStandIn": {"sizeLimit": 1000}},
                 {"KuvoResourcesManager": {}}, {"AnaliticsBridge": {}})");
    for (int event = 0; event < 100; ++event) {
        AnaliticsBridge::LogEvent(std::to_string(event));
    }
    EXPECT_LE(ReadDataFile(AnalyticsStandIn::kFile).size(), 1000u);
    EXPECT_LE(ReadDataFile(AnalyticsStandIn::kOlderFile).size(), 1000u);
    EXPECT_THAT(run.Read("events"), testing::EndsWith("99"));
}

// Each row rates twice in the same run. With no star tapped all five count as lit, so the rating
// goes to the store.
TEST(RateWindow, OnlyARatingAboveThreeGoesToTheStoreAndTheWindowComesBackAfterEveryCompletion) {
    constexpr const char* kStore = "https://example.org/ledgeline/store/google";
    struct Row {
        const char* star;  // The star tapped, if any.
        int lit;
        bool toStore;
        const char* question;
    };
    const Row rows[] = {
        {"", 5, true, "Enjoying Ledgeline? Tell us what you think!"},
        {"Rate3", 3, false, "Thank you for your rating!"},
        {"Rate4", 4, true, "Enjoying Ledgeline? Tell us what you think!"},
    };
    for (const auto& [star, lit, toStore, question] : rows) {
        SCOPED_TRACE(*star ? star : "no star");
        TestRun run;
        run.Write("blank.json", R"({"template": "ui/window"})");
        run.Write("resources/WindowAssets/Blank.json", R"({"type": "WindowAsset", "window": "blank"})");
        std::vector<std::string> pages;
        // The list spans both completions, so it should hold one page after the first and two
        // after the second, or stay empty for a low rating.
        Device::onUrlOpened.Add([&](const std::string& page) { pages.push_back(page); });
        const auto mission = Content::Load<MissionsInfo>("data/missions/old_town/mission");
        // A second completion opens the window again, whatever the first rating was.
        for (int completion = 1; completion <= 2; ++completion) {
            run.Enter(R"({"template": "ui/hub", "with": {"start": "resources/WindowAssets/Blank"}},
                         {"RateUsCaller": {"rateBoxAsset": "resources/WindowAssets/Rate",
                                           "missionInfo": "data/missions/old_town/mission"}})");
            run.Play("wait 0.5\nexpect window Blank");
            // The mission is loaded from the path given to RateUsCaller, which opens the rating
            // window when it is completed.
            mission->SetMissionCompleted(true);
            run.Play("until 1 window Rate\nwait 0.5");
            run.Play(*star ? fmt::format("tap {}\nwait 0.2", star) : "");
            // Counts the lit stars by comparing their sprites with the gold picture, so Rate3
            // should give 3.
            int shown = 0;
            for (const char* name : {"Rate1", "Rate2", "Rate3", "Rate4", "Rate5"}) {
                shown +=
                    Scene::FindNamed(name)->Require<Image>()->Sprite() == Content::Load<Picture>("ui/icons/star_gold");
            }
            EXPECT_EQ(shown, lit);
            run.Play("tap SendRating\nwait 0.1");
            EXPECT_EQ(run.Read("text:Question"), question);
            EXPECT_EQ(run.Read("pref:RateCompleted"), toStore ? "1" : "none");
            EXPECT_EQ(std::ssize(pages), toStore ? completion : 0);
            run.Play("tap Done\nuntil 1 window Blank");
        }
        EXPECT_THAT(pages, testing::Each(testing::StrEq(kStore)));
        EXPECT_EQ(run.TakeErrors(), "");
    }
}

// Before start-up a tap opens no page and shows the NoConnection notice instead.
TEST(LegalLinks, OpenTheirPagesOnlyAfterStartUp) {
    TestRun run;
    std::vector<std::string> pages;
    Device::onUrlOpened.Add([&](const std::string& page) { pages.push_back(page); });
    const std::string scene =
        R"({"template": "game/managers"}, {"template": "ui/canvas", "children": [{"template": "services/legal_links"}]})";
    run.Enter(scene);
    // The second tap restarts the notice: it is still up 3.3 seconds after the first tap, 1.8
    // after the second, and gone within 0.3 more.
    run.Play("tap TermsOfUse\nwait 1.5\ntap TermsOfUse\nwait 1.8\nexpect active:NoConnection true");
    run.Play("until 0.3 active:NoConnection false");

    run.Enter(scene + R"(, {"KuvoResourcesManager": {}})");
    run.Play("tap AcceptPolicy\ntap TermsOfUse\nexpect active:NoConnection false");
    // With the network off the notice appears, yet the privacy page is still among the opened
    // ones.
    run.Play("network off\ntap PrivacyPolicy\nexpect active:NoConnection true\nexpect errors 0");
    EXPECT_THAT(pages, ElementsAre(HasSubstr("/terms"), HasSubstr("/privacy")));
}

// The notification asked for before Initialize is dropped, not kept for later. Both are set a day
// ahead, so neither could have left the pending list by coming due.
TEST(LocalNotificationsTest, AreScheduledOnlyOnceInitialised) {
    TestRun run;
    run.Enter(R"({"LocalNotifications": {}, "NotificationManager": {}})");
    const Ref<NotificationManager> manager = Scene::Find<NotificationManager>();
    manager->CreateChannel("energy", "Energy", "");
    manager->ShowNotificationAfterDelay("early", "", DateTime::Now().AddDays(1));
    manager->Initialize();
    manager->ShowNotificationAfterDelay("kept", "", DateTime::Now().AddDays(1));
    EXPECT_THAT(run.TakeLog(LogLevel::Info), ElementsAre("Initialized = False", "Initialized = True"));
    EXPECT_THAT(Scene::Find<LocalNotifications>()->Pending(),
                ElementsAre(testing::Field(&LocalNotification::title, "kept")));
}

}  // namespace
