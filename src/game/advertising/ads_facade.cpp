/*
 * Connects the game to the ads plug-in: calls go out through NativeBridge, and messages come back
 * as events through the table in kPlugin. Most of the logic is the standard banner's handshake.
 * ShowStandardBanner logs the trigger's analytics event once its content is ready,
 * StandardBannerReady presents the banner when the plug-in reports it, and DismissStandardBanner
 * ends the wish. The event handlers move their work to the main thread, where the shared state
 * belongs.
 */
#include "game/advertising/ads_facade.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "game/services/analytics/event_manager.h"

namespace game::VynManager {
namespace {

using Result = PluginOperation::Result;

// Each operation pairs a plug-in method with its log line, whose {0} and {1} stand for the
// arguments. The result kind has to agree with the type asked of NativeBridge::Call below: Flag
// with bool, Text with std::string.
constexpr PluginOperation kPresentBanner{"presentStandardBannerWithParameters",
                                         "To present standard banner with parameters: {0}"};
constexpr PluginOperation kDismissBanner{"dismissStandardBanner", "Dismiss standard banner"};
constexpr PluginOperation kIsContentReady{"isContentReadyForEventWithName",
                                          "Content ready for event with name: {0}; parameters: {1}", Result::Flag};
constexpr PluginOperation kIsRewardedVideoReady{"isRewardedVideoReadyToShow", "Rewarded video ready to show: {0}",
                                                Result::Flag};
constexpr PluginOperation kSetAdStatus{"setAdStatus", "Set ad status: {0}"};
constexpr PluginOperation kGetAdStatus{"getAdStatus", "Get ad status", Result::Text};
constexpr PluginOperation kCloseInternalContent{
    .method = "closeInternalContent", .line = "Closing internal content", .macPrefix = "Call Mac. "};

void RegisterContentProxy(const AndroidObject& plugin) {
    const auto proxy = std::make_shared<AndroidObject>("com.kuvo.enginevynmanager.EngineInternalContentProtocol");
    // Logs the request and answers true whatever the content.
    proxy->Define("shouldShowInternalContentWithID", [](const std::string& contentID, const std::string& options) {
        Manager::kPlugin.vynLogger.Log(fmt::format("ContentID: {}; Options: {}", contentID, options));
        return true;
    });
    plugin.Call("setInternalContent", {proxy});
}

}  // namespace

// Each row of messages ties a message name to its log line and the event it raises. The names are
// matched as text, so a changed spelling would cut off that event's listeners.
const PluginTable Manager::kPlugin{
    .objectName = "VynManager",
    .vynLogger = VynLogger("VynManager: "),
    .androidClass = "com.kuvo.enginevynmanager.EngineVynManager",
    .callbackInterface = "com.kuvo.enginevynmanager.JavaMessageHandler",
    .handlerName = "onManagerHandler",
    .handler = &onManagerHandler,
    .messages =
        {
            {"contentIsReady", "Content ready to be displayed", &ContentIsReady},
            {"standardBannerIsReady", "Standard banner ready to be displayed", &StandardBannerIsReady},
            {"standardBannerCloseButtonClicked", "Close button pressed on standard banner",
             &StandardBannerCloseButtonClicked},
            {"fullscreenContentWillAppear", "Fullscreen content appeared", &FullscreenContentWillAppear},
            {"fullscreenContentDidDisappear", "Fullscreen content closed", &FullscreenContentDidDisappear},
            {"contentViewIsFailedToShow", "Content view is failed to show", &ContentViewIsFailedToShow},
            {"rewardedVideoIsReady", "Rewarded video is ready to show", &RewardedVideoIsReady},
            {"rewardedVideoWillAppear", "Rewarded video appeared", &RewardedVideoWillAppear},
            {"rewardedVideoDidDisappear", "Rewarded video closed", &RewardedVideoDidDisappear},
            {"rewardedVideoIsFailedToShow", "Rewarded video is failed to show", &RewardedVideoIsFailedToShow},
        },
    .needsActivity = true,
    .registerMore = &RegisterContentProxy,
    .iOSMessageLine = "EventName: {0}; EventData: {1}",
    .macMessageLine = "MessageName: {0}; MessageData: {1}",
};

void Manager::ShowStandardBanner(const std::string& standardBanner, const std::string& parameters) {
    *eventStandardBanner = standardBanner;
    *bannerParameters = parameters;
    // Returning here keeps the handlers from being added twice. The values stored above still
    // count: the next StandardBannerReady presents with the new parameters.
    if (*subscription) {
        kPlugin.vynLogger.Log("Standard banner is already displayed");
        return;
    }
    if (IsContentReadyForEventWithName(standardBanner, "")) {
        AnalyticsManager::EventManager::LogEvent(standardBanner);
    } else {
        // The content isn't there yet, so ContentReady logs the event later, when a message names
        // the trigger.
        ContentIsReady.Add(&ContentReady);
        *awaitsContent = true;
    }
    StandardBannerIsReady.Add(&StandardBannerReady);
    *subscription = true;
}

void Manager::ContentReady(const std::string& messageData) {
    // The message is captured by value because the task may run after this call has returned.
    Application::RunOnMainThread([messageData] {
        const std::size_t index = messageData.find(*eventStandardBanner);
        // awaitsContent is checked on the main thread, as the banner may have been dismissed since
        // the message came. The name must also be found after the first character: in "[name]" it
        // is at 1 and counts, while a message that begins with it gives 0 and is passed over.
        if (*awaitsContent && index != std::string::npos && index > 0) {
            AnalyticsManager::EventManager::LogEvent(*eventStandardBanner);
            // Stops listening after the first match, so one wish logs its event once.
            StopAwaitingContent();
        }
    });
}

void Manager::StandardBannerReady() {
    Application::RunOnMainThread([] {
        // A dismissal may have overtaken this task, and the banner must not appear then. The
        // handler stays added, so each later ready message presents the banner again.
        if (*subscription) {
            PresentStandardBannerWithParameters(*bannerParameters);
            *presented = true;
        }
    });
}

void Manager::StopAwaitingContent() {
    ContentIsReady.Remove(&ContentReady);
    *awaitsContent = false;
}

void Manager::DismissStandardBanner() {
    if (*presented) {
        NativeBridge::Call(kDismissBanner);
    } else {
        kPlugin.vynLogger.Log("There was no display of the standard banner");
    }
    // This runs even if nothing was presented, since a banner still awaited must not turn up
    // later. The exchange makes a second dismissal skip the removal, and a later
    // ShowStandardBanner can subscribe anew.
    if (std::exchange(*subscription, false)) {
        StandardBannerIsReady.Remove(&StandardBannerReady);
        StopAwaitingContent();
    }
}

void Manager::PresentStandardBannerWithParameters(const std::string& parameters) {
    NativeBridge::Call(kPresentBanner, {parameters});
}

bool Manager::IsContentReadyForEventWithName(const std::string& eventName, const std::string& eventParameters) {
    return NativeBridge::Call<bool>(kIsContentReady, {eventName, eventParameters});
}

bool Manager::IsRewardedVideoReadyToShow() {
    return NativeBridge::Call<bool>(kIsRewardedVideoReady);
}

void Manager::SetAdStatus(const std::string& activityValue) {
    NativeBridge::Call(kSetAdStatus, {activityValue});
}

std::string Manager::GetAdStatus() {
    return NativeBridge::Call<std::string>(kGetAdStatus);
}

void Manager::CloseInternalContent() {
    NativeBridge::Call(kCloseInternalContent);
}

}  // namespace game::VynManager
