#pragma once

#include "game/services/bridge/plugin_facade.h"

namespace game::VynManager {

/// Takes a content's id and options.
using InternalContentDelegate = void (*)(const std::string&, const std::string&);

/// The ads plug-in. Content is asked for by logging an analytics event of its trigger's name, and the plug-in answers
/// with messages.
class Manager final : public PluginFacade<Manager> {
public:
    static const PluginTable kPlugin;

    static inline StaticEvent<std::string> ContentIsReady;
    static inline StaticEvent<> StandardBannerIsReady;
    static inline StaticEvent<> StandardBannerCloseButtonClicked;
    static inline StaticEvent<std::string> FullscreenContentWillAppear;
    static inline StaticEvent<std::string> FullscreenContentDidDisappear;
    static inline StaticEvent<std::string> ContentViewIsFailedToShow;
    static inline StaticEvent<> RewardedVideoIsReady;
    static inline StaticEvent<> RewardedVideoWillAppear;
    static inline StaticEvent<std::string> RewardedVideoDidDisappear;
    static inline StaticEvent<std::string> RewardedVideoIsFailedToShow;

    /// Wants the banner of that trigger until it is dismissed: it is presented, with the newest parameters, whenever
    /// the plug-in has it ready.
    static void ShowStandardBanner(const std::string& standardBanner, const std::string& parameters);
    static void DismissStandardBanner();
    static void PresentStandardBannerWithParameters(const std::string& parameters);

    static bool IsContentReadyForEventWithName(const std::string& eventName, const std::string& eventParameters);
    static bool IsRewardedVideoReadyToShow();
    /// "all" or "nothing".
    static void SetAdStatus(const std::string& activityValue);
    static std::string GetAdStatus();
    static void CloseInternalContent();

    static void onManagerHandler(const std::string& eventName, const std::string& messageData) {
        kPlugin.Dispatch(eventName, messageData, *DebugMode);
    }

private:
    static void ContentReady(const std::string& messageData);
    static void StandardBannerReady();
    static void StopAwaitingContent();

    // The handshake's state belongs to the main thread.
    static inline RunLocal<std::string> eventStandardBanner;
    static inline RunLocal<std::string> bannerParameters;
    static inline RunLocal<bool> subscription;
    static inline RunLocal<bool> awaitsContent;
    static inline RunLocal<bool> presented;
};

using NativeBridge = BridgeHolder<Manager>;

}  // namespace game::VynManager
