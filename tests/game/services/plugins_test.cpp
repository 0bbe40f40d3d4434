// Every call, message and line of the six plug-ins, against the stand-ins and the stubs.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/advertising/ads_facade.h"
#include "game/services/analytics/event_manager.h"
#include "game/services/consent/policy.h"
#include "game/services/push/push.h"
#include "game/services/reachability/internet.h"
#include "game/services/reviews/rate_us.h"
#include "support/test_run.h"

namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ads = VynManager::Manager;
using Events = AnalyticsManager::EventManager;
using Consent = GDPRController::Policy;
using Push = OneSignal::OneSignal;
using Net = VynNetworkReachability::Internet;
using Reviews = ReviewsManager::RateUs;

// The one-entry map shared by the tests; calls that log a map are expected to write it as
// {"a":"1"}.
const TextMap kMap{{"a", "1"}};

// Gives each test its own run and a clean start: Start keeps the start-up lines apart in
// startLines, so what Lines and Exceptions return later comes from the test's own calls.
class Plugins : public testing::Test {
protected:
    /// Starts up with every bridge writing its lines, and stays in the scene.
    void Start(const std::string& before = R"({"template": "standins/all"},)") {
        run.Enter(before + R"({"KuvoResourcesManager": {"debugMenu": true}})");
        run.RunFrames(3);
        // Has to come after the frames, so that lines written during them land here and do not
        // turn up in the first Lines() of a test.
        startLines = Lines();
    }
    // Takes the information lines out of the log as it returns them, so two calls in a row never
    // give the same line twice. Tests that want exact lists rely on this, and a bare call serves
    // to throw lines away.
    std::vector<std::string> Lines() { return run.TakeLog(LogLevel::Info); }
    std::vector<std::string> Exceptions() { return run.TakeLog(LogLevel::Exception); }

    testing_support::TestRun run;
    std::vector<std::string> startLines;
};

// One row of kCalls. The line is what follows the plug-in's prefix and "Call Android. ", while the
// answer follows the prefix directly, because it is written when the message comes back and not
// when the call goes out.
struct Call {
    std::function<void()> call;
    std::string line;
    /// What the stand-in's answer is logged as, if it sends one.
    std::string answer = {};
};

// Rows are grouped by the prefix of their log lines. Groups run in the map's key order, not as
// written here, but rows inside a group run from top to bottom, and some depend on that:
// IsBasePolicyAccepted gives True because AcceptBasePolicy ran two rows... just above it, and
// IsRegisterPolicyAccepted gives False because AcceptRegisterPolicy comes later. A new row that
// changes consent must be placed with this in mind.
const std::map<std::string, std::vector<Call>> kCalls{
    {"AnalyticsManager: ",
     {{[] { Events::LogEvent("e"); }, "Log Event, Log Event Name: e"},
      {[] { Events::LogEventWithData("e", kMap); }, R"(Log Event With Data, Log Event Name: e, Data: data: {"a":"1"})"},
      {[] {
           // SetCustomData takes its map by reference and may remove entries from it, so the
           // constant kMap is copied first.
           TextMap data = kMap;
           Events::SetCustomData(data);
       },
       R"(Set Custom Data, Data: {"a":"1"})"},
      {[] { Events::LogRevenue("p", 0.99f, 2); }, "Log Revenue, ProductID: p, Price: 0.99, Quantity: 2"},
      {[] { Events::LogRevenueWithData("p", 1, 2, "t", "", kMap); },
       R"(Log Revenue With Data, ProductID: p, Price: 1, Quantity: 2, Type: t, Receipt: , Data: data: {"a":"1"})"},
      {[] { Events::SetUserProperty("p", kMap); }, R"(Set User Property, Property: p, Value: {"a":"1"})"},
      {[] { Events::SetOnceUserProperty("p", {}); }, "Set Once User Property, Property: p, Value: {}"},
      {[] { Events::AppendUserProperty("p", {}); }, "Append User Property, Property: p, Value: {}"},
      {[] { Events::PrependUserProperty("p", {}); }, "Prepend User Property, Property: p, Value: {}"},
      {[] { Events::UnsetUserProperty("p"); }, "Unset User Property, Property: p"},
      {[] { Events::AddUserProperty("p", 123456789); }, "Add User Property, Property: p, Amount: 123456789"},
      {[] { Events::SetUserProperties("p"); }, "Set User Properties, Properties: p"},
      {Events::ApplyUserProperties, "Apply User Properties"},
      {Events::ClearUserProperties, "Clear User Properties"}}},
    {"GDPRController: ",
     {{Consent::IsReady, "Policy window is ready to show: True"},
      {Consent::IsBasePolicyRequired, "Request to show base policy: True"},
      {Consent::ShowPolicyContent, "Policy window shown", "Policy error event handled: a policy is being shown"},
      {Consent::AcceptBasePolicy, "Base policy accepted", "Policy accepted event handled: base"},
      {Consent::IsBasePolicyAccepted, "Base policy is ready for display: True"},
      {Consent::IsRegisterPolicyAccepted, "Registrer policy is ready for display: False"},
      {Consent::ShowRegisterPolicyContent, "Policy window shown for register", "Policy shown event handled"},
      {Consent::AcceptRegisterPolicy, "Register policy accepted", "Policy accepted event handled: register"},
      {Consent::IsRegisterPolicyRequired, "Request to show policy for registration: False"},
      {Consent::GetPrivacyUrl, "Request for privacy url: https://example.org/ledgeline/privacy"},
      {Consent::GetTosUrl, "Request for TOS url: https://example.org/ledgeline/terms"},
      {Consent::GetEulaUrl, "Request for EULA url: https://example.org/ledgeline/licence"},
      {Consent::GetBaseText, "Request for base text: Ledgeline keeps"},
      {Consent::GetRegisterText, "Request for register text: The name"}}},
    {"Reviews Manager: ",
     {{Reviews::IsReviewReadyToShow, "Review window is ready to show: True"},
      {Reviews::ShowReview, "Review window shown", "Window rate us closed"}}},
    {"VynNetworkReachability: ",
     {{[] { Net::CheckInternetAccess(); }, "Internet access check", "Ready to connect event successfully processed"},
      {[] { Net::CheckInternetAccess("standin://clock/x"); }, "Internet access check: standin://clock/x",
       "Not ready to connect event successfully processed: HTTP status 404"},
      {[] { Net::StartInternetChecking("u", 30); },
       "Start periodic checking Internet access using a specific link: u at intervals: 30",
       "The state of the Internet connection has changed to: offline"},
      {Net::StopInternetChecking, "Stop periodically checking Internet access"}}},
    {"OneSignal: ",
     {{[] { Push::PostNotification(R"({"id":7})"); }, R"(Sending a notification: {"id":7})",
       "Notification send successfully: 7"},
      {[] { Push::PostNotification("?"); }, "Sending a notification: ?",
       "Error sending notification: the notification has no id"},
      {[] { Push::RemoveNotification("7"); }, "Remove notification: 7"},
      {Push::ClearOneSignalNotifications, "Clear notifications"},
      {[] { Push::AddTriggers(R"({"k":1})"); }, R"(Adding a trigger: {"k":1})"},
      {[] { Push::GetTriggerValueForKey("k"); }, "Getting a trigger: k"},
      {[] { Push::RemoveTriggerForKey("k"); }, "Removing a trigger: k"},
      {[] { Push::PauseInAppMessages(false); }, "Stop receiving messages: False"}}},
    {"VynManager: ",
     {{[] { Ads::PresentStandardBannerWithParameters("{}"); }, "To present standard banner with parameters: {}"},
      {[] { Ads::IsContentReadyForEventWithName("e", "p"); }, "Content ready for event with name: e; parameters: p"},
      {Ads::IsRewardedVideoReadyToShow, "Rewarded video ready to show: True"},
      {[] { Ads::SetAdStatus("nothing"); }, "Set ad status: nothing"},
      {Ads::GetAdStatus, "Get ad status"},
      {Ads::CloseInternalContent, "Closing internal content"}}},
};

// Walks through kCalls and checks two moments for each row: the line written during the call
// itself, and the answer that arrives within the next frames. For PostNotification with id 7 these
// are "OneSignal: Call Android. Sending a notification: ..." and then "OneSignal: Notification
// send successfully: 7".
TEST_F(Plugins, EveryCallReachesItsStandInAndWritesItsLine) {
    Start();
    // Activation happens during start-up, so its lines are looked for in startLines. The consent
    // plug-in also names its handler method, which the analytics line does not have.
    EXPECT_THAT(
        startLines,
        Contains("GDPRController: Call Android. Activate: GDPRController; Handler Method Name: onPolicyHandler"));
    EXPECT_THAT(startLines, Contains("AnalyticsManager: Call Android. Activate: AnalyticsManager"));
    for (const auto& [prefix, calls] : kCalls) {
        for (const Call& row : calls) {
            row.call();
            // Read before a frame runs, so the call must have written exactly one line by itself.
            // Matching the start is enough, which lets rows such as the base text give just the
            // first words of a long value.
            EXPECT_THAT(Lines(), ElementsAre(testing::StartsWith(prefix + "Call Android. " + row.line)));
            run.RunFrames(3);
            // The lines are taken even when the row expects no answer; left in the log, they would
            // be counted against the next row's single line.
            if (const auto later = Lines(); !row.answer.empty()) {
                EXPECT_THAT(later, Contains(prefix + row.answer));
            }
            // A bridge can catch a failure and log it as an exception while the expected line is
            // still written, so the exception log is checked after every row.
            EXPECT_THAT(Exceptions(), IsEmpty()) << row.line;
        }
    }
}

// One row of the message table: a message name, a part of the line its handler writes, and the
// event it must raise. The "{d}" inside a line is literal text, the very payload the test sends,
// and not a format field.
struct Message {
    const PluginTable& plugin;
    std::string name;
    std::string line;
    // Events with and without a text argument are different types, so the row holds a pointer to
    // either one and std::visit picks the right Add.
    std::variant<StaticEvent<>*, StaticEvent<std::string>*> event;
};

TEST_F(Plugins, EveryMessageWritesItsLinesAndRaisesItsEvent) {
    // A line containing {d} also proves that the payload reaches the log; the rows without it
    // check the wording alone. Lines are matched as substrings, so they may be shortened.
    const std::vector<Message> messages{
        {Consent::kPlugin, "policyReady", "Policy ready event handled", &Consent::Ready},
        {Consent::kPlugin, "policyShown", "Policy shown event handled", &Consent::Shown},
        {Consent::kPlugin, "policyError", "Policy error event handled: {d}", &Consent::Error},
        {Consent::kPlugin, "policyAccepted", "Policy accepted event handled: {d}", &Consent::Accepted},
        {Consent::kPlugin, "policyRevoked", "Policy revoked event handled: {d}", &Consent::Revoked},
        {Reviews::kPlugin, "reviewsWillAppear", "Window rate us appeared", &Reviews::ReviewsWillAppear},
        {Reviews::kPlugin, "reviewsDidDisappear", "Window rate us closed", &Reviews::ReviewsDidDisappear},
        {Reviews::kPlugin, "reviewsError", "Error showing window rates us", &Reviews::ReviewsError},
        {Net::kPlugin, "connectionSucceeded", "event successfully processed", &Net::ConnectionSucceeded},
        {Net::kPlugin, "connectionNotEstablished", "processed: {d}", &Net::ConnectionNotEstablished},
        {Net::kPlugin, "connectionStateChanged", "has changed to: {d}", &Net::ConnectionStateChanged},
        {Push::kPlugin, "onPostSuccess", "Notification send successfully: {d}", &Push::PostSuccess},
        {Push::kPlugin, "onPostFailure", "Error sending notification: {d}", &Push::PostFailure},
        {Push::kPlugin, "onNotificationClicked", "A notification was clicked: {d}", &Push::NotificationClicked},
        {Push::kPlugin, "onInAppMessageClicked", "an in-app notification: {d}", &Push::InAppMessageClicked},
        {Ads::kPlugin, "contentIsReady", "Content ready to be displayed", &Ads::ContentIsReady},
        {Ads::kPlugin, "standardBannerIsReady", "Standard banner ready", &Ads::StandardBannerIsReady},
        {Ads::kPlugin, "standardBannerCloseButtonClicked", "Close button", &Ads::StandardBannerCloseButtonClicked},
        {Ads::kPlugin, "fullscreenContentWillAppear", "content appeared", &Ads::FullscreenContentWillAppear},
        {Ads::kPlugin, "fullscreenContentDidDisappear", "content closed", &Ads::FullscreenContentDidDisappear},
        {Ads::kPlugin, "contentViewIsFailedToShow", "Content view is failed", &Ads::ContentViewIsFailedToShow},
        {Ads::kPlugin, "rewardedVideoIsReady", "Rewarded video is ready", &Ads::RewardedVideoIsReady},
        {Ads::kPlugin, "rewardedVideoWillAppear", "Rewarded video appeared", &Ads::RewardedVideoWillAppear},
        {Ads::kPlugin, "rewardedVideoDidDisappear", "Rewarded video closed", &Ads::RewardedVideoDidDisappear},
        {Ads::kPlugin, "rewardedVideoIsFailedToShow", "Rewarded video is failed", &Ads::RewardedVideoIsFailedToShow},
    };
    for (const Message& message : messages) {
        SCOPED_TRACE(message.name);
        // Filled in by setDelegateHandler during Activate, and used afterwards to send the
        // messages.
        AndroidHandle proxy;
        const AndroidHandle plugin = AndroidClasses::Add(std::string(message.plugin.androidClass));
        // The method is defined with one and with two parameters because a bridge may pass a
        // second handle beside the proxy. Whichever form is called, the first argument is the one
        // kept.
        plugin->Define("setDelegateHandler", [&](const AndroidHandle& given) { proxy = given; });
        plugin->Define("setDelegateHandler", [&](const AndroidHandle& given, const AndroidHandle&) { proxy = given; });
        plugin->Define("setInternalContent", [](const AndroidHandle&) {});
        AndroidBridge(message.plugin).Activate("", "");
        // Throws away what activation wrote, so that the counts below cover the two messages
        // alone.
        Lines();
        int raised = 0;
        // The generic lambda is compiled for both event types. The listener ignores a text
        // argument and just counts, and the subscription is kept so that it can be ended below.
        Subscription heard = std::visit([&](auto* event) { return event->Add([&] { ++raised; }); }, message.event);

        // An unknown name, such as "policyReady?", must leave one line and raise nothing. The
        // extra character also shows that names are compared whole and not by their beginning.
        proxy->Call("onMessage", {message.name + "?", std::string()});
        EXPECT_THAT(Lines(), testing::SizeIs(1));
        proxy->Call("onMessage", {message.name, std::string("{d}")});
        // A known name gives two lines in this order: the raw message, with two spaces before its
        // data, and then the handler's own line.
        EXPECT_THAT(Lines(), ElementsAre(testing::EndsWith(": MessageName: " + message.name + "; MessageData:  {d}"),
                                         HasSubstr(message.line)));
        // Covers both messages at once: the unknown one added nothing and the known one added
        // exactly one.
        EXPECT_EQ(raised, 1);
        // The events are static and outlive this pass of the loop, while the listener refers to
        // the local counter, so it has to be removed before the counter goes out of scope.
        heard.Cancel();
    }
}

// Makes the same seven calls under the three other bridge kinds and compares the whole log, so a
// missing, extra or reordered line fails. Afterwards two bridges are given messages directly.
TEST_F(Plugins, TheStubsOnlyWriteLines) {
    // Lines stand in the order of the calls below. The prefixes and wording differ between kinds
    // on purpose in this table: under iOS the plug-in's name comes first, while the notification
    // line reads "Call Mock." under all three.
    const std::map<BridgeKind, std::vector<std::string>> expected{
        {BridgeKind::iOS,
         {"AnalyticsManager: Call iOS. Log Event With Data, Log Event Name: e, Data: {}",
          "GDPRController: Call iOS. Base policy is ready for display: False",
          "GDPRController: Call iOS. Request for base text: ", "Reviews Manager: Call iOS. Review window shown",
          "VynNetworkReachability: Call iOS. Internet access check: ", "Call Mock. Cancel notification: 7",
          "VynManager: Call iOS. Closing internal content"}},
        {BridgeKind::Mac,
         {"Call macOS. Log Event With Data, Log Event Name: e, Data: {}",
          "Call macOS. Base policy is ready for display: False", "Call macOS. Request for base text: ",
          "Call Mac. Review window shown", "Call macOS. Internet access check: ", "Call Mock. Cancel notification: 7",
          "Call Mac. Closing internal content"}},
        {BridgeKind::Mock,
         {"Call Mock. Log Event With Data, Log Event Name: e, Data: data: {}",
          "Call Mock. Base policy is ready for display False",
          "Call Mock. Request for base text: Basic Policy Test Text", "Call Mock. Review window shown",
          "Call Mock. Internet access check", "Call Mock. Cancel notification: 7",
          "Call Mock. Closing internal content"}},
    };
    for (const auto& [kind, lines] : expected) {
        // The kind is set after the relaunch and before Start, so that start-up already runs with
        // the bridge under test.
        run.Relaunch();
        *INativeBridge::kind = kind;
        Start("");
        Events::LogEventWithData("e", {});
        Consent::IsBasePolicyAccepted();
        Consent::GetBaseText();
        Reviews::ShowReview();
        Net::CheckInternetAccess();
        Push::RemoveNotification("7");
        Ads::CloseInternalContent();
        EXPECT_EQ(Lines(), lines);
    }
    // A known name runs the handler, which writes a second line. The unknown name sent to the iOS
    // bridge leaves just one line, in that bridge's own wording.
    MacBridge(Ads::kPlugin).OnMessage("contentIsReady", "d");
    iOSBridge(Ads::kPlugin).OnMessage("other", "d");
    EXPECT_THAT(Lines(),
                ElementsAre("MessageName: contentIsReady; MessageData: d", "VynManager: Content ready to be displayed",
                            "VynManager: EventName: other; EventData: d"));
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Plugins, MissingClassesAndThrowingMethodsAreSurvived) {
    Start("");
    // Start-up logs six exceptions and still carries on to list its plug-ins, which the next check
    // confirms.
    EXPECT_THAT(Exceptions(), testing::SizeIs(6));
    EXPECT_THAT(startLines, Contains("KuvoResourceManager: Starts with plugins:\n    Vyn Configs Parser\n"
                                     "    Analytics Manager\n    Vyn Logger"));
    // With the class missing there are three outcomes: LogEvent does nothing and logs no
    // exception, GetAdStatus throws AndroidError to its caller, and GetPrivacyUrl returns an empty
    // text and logs that EngineGDPR is missing.
    Events::LogEvent("skipped");
    EXPECT_THAT(Exceptions(), IsEmpty());
    EXPECT_THROW(Ads::GetAdStatus(), AndroidError);
    EXPECT_EQ(Consent::GetPrivacyUrl(), "");
    EXPECT_THAT(Exceptions(), ElementsAre(HasSubstr("EngineGDPR is missing")));

    // The class is added after start-up and the very next calls find it, so an earlier failure to
    // find it must not be remembered for good.
    const AndroidHandle late = AndroidClasses::Add(std::string(Ads::kPlugin.androidClass));
    // An exception from inside the method is turned into the result false, and its text goes to
    // the exception log.
    late->Define("isRewardedVideoReadyToShow", []() -> bool { throw std::runtime_error("no fill"); });
    // Returns a number where the caller wants text. The call then gives an empty text and logs
    // "wrong kind" instead of converting the value.
    late->Define("getAdStatus", [] { return 1; });
    EXPECT_FALSE(Ads::IsRewardedVideoReadyToShow());
    EXPECT_EQ(Ads::GetAdStatus(), "");
    EXPECT_THAT(Exceptions(), ElementsAre("no fill", HasSubstr("wrong kind")));
}

// Checks that an empty required argument stops the call before its event is raised, and that
// custom data is cut to its newest eight entries.
TEST_F(Plugins, AnalyticsCheckTheirArguments) {
    Start();
    int raised = 0;
    (*Events::Instance)->LogEventEvent.Add([&] { ++raised; });
    Events::LogEvent("");
    Events::SetOnceUserProperty("", kMap);
    // The receipt is empty as well, but the error names the type. An empty receipt is accepted, as
    // the LogRevenueWithData row in kCalls shows.
    Events::LogRevenueWithData("p", 1, 1, "", "", {});
    EXPECT_THAT(Lines(), ElementsAre("AnalyticsManager: ERROR! Empty 'logEventName' at Log Event",
                                     "AnalyticsManager: ERROR! Empty 'property' at Set Once User Property",
                                     "AnalyticsManager: ERROR! Empty 'type' at Log Revenue With Data"));
    Events::ClearUserProperties();
    // ClearUserProperties accounts for this one; the three refused calls must not have raised the
    // event.
    EXPECT_EQ(raised, 1);

    TextMap data;
    // Ten entries, k1 to k10, are two more than are kept. The two oldest, k1 and k2, are removed
    // with a warning for each, so k3 is now first.
    for (int key = 1; key <= 10; ++key) {
        data.emplace_back(fmt::format("k{}", key), "");
    }
    Events::SetCustomData(data);
    // The trimming is done on the caller's own map, not on a copy.
    EXPECT_EQ(data.front().first, "k3");
    EXPECT_THAT(run.TakeLog(LogLevel::Warning), ElementsAre("Был удален эвент: k1", "Был удален эвент: k2"));
}

// Follows a banner request from offline waiting to showing, closing and dismissal. The network
// goes off before Start so that no content can be ready when the requests are made.
TEST_F(Plugins, TheBannerWaitsForContentAndShowsWithTheNewestParameters) {
    run.Play("network off");
    Start();
    run.Play("tap AcceptPolicy");
    Ads::DismissStandardBanner();
    EXPECT_THAT(Lines(), Contains("VynManager: There was no display of the standard banner"));

    // Both requests are made while nothing can be shown, and the second replaces the first. Its
    // parameters leave the close button visible and put the banner at the top, which is how the
    // later checks tell the two apart.
    Ads::ShowStandardBanner("present_standard_banner", R"({"HideCloseButton": true})");
    Ads::ShowStandardBanner("present_standard_banner", R"({"BannerPosition": {"Y": "top"}})");
    // Reports content as ready by hand while the network is still off. No button and no event may
    // follow until the network returns.
    Ads::onManagerHandler("contentIsReady", "present_standard_banner at the very start");
    run.Play("wait 0.2\nexpect buttons\nexpect events\nnetwork on\nuntil 1 buttons CloseBanner\naudit");
    run.Play("expect events present_standard_banner");
    // The high position comes from "Y": "top" in the second request.
    EXPECT_GT(Scene::FindNamed("CloseBanner")->Position().y, 600);

    int clicks = 0;
    Ads::StandardBannerCloseButtonClicked.Add([&] { ++clicks; });
    run.Play("tap CloseBanner\nwait 0.1");
    EXPECT_EQ(clicks, 1);
    Ads::DismissStandardBanner();
    // No request is waiting after the dismissal, so a late ready message must not bring the banner
    // back.
    Ads::onManagerHandler("standardBannerIsReady", "");
    run.Play("wait 0.1\nexpect buttons\nexpect errors 0");
}

// Logging the trigger event is what opens the advertisement. The listeners add words to one
// string, so the final comparison checks the order and number of events together.
TEST_F(Plugins, FullscreenContentComesOnItsTriggerUnlessAdsAreOff) {
    Start();
    run.Play("tap AcceptPolicy");
    std::string story;
    Ads::FullscreenContentWillAppear.Add([&] { story += "appears "; });
    Ads::FullscreenContentDidDisappear.Add([&] { story += "gone "; });
    Ads::ContentViewIsFailedToShow.Add([&] { story += "failed"; });
    Events::LogEvent("present_video_banner");
    run.Play("wait 0.1\naudit\ntap CloseFullscreenAd\nwait 0.1");
    // Turns the advertisements off. The same trigger then raises the failure event, and no button
    // appears.
    Ads::SetAdStatus("nothing");
    Events::LogEvent("present_video_banner");
    run.Play("wait 0.1\nexpect buttons\nexpect errors 0");
    EXPECT_EQ(story, "appears gone failed");
}

}  // namespace
