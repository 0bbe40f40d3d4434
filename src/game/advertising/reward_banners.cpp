/*
 * Carries a request for a rewarded video to its window and the outcome back to the caller.
 * ShowReward stores two callbacks and raises an event, on which RewardBannerManager opens the
 * window through the interstitial hub. When RewardBannerWindow closes, it reports the outcome,
 * which runs one of the callbacks, and then announces the closing. The manager also publishes
 * whether a video is ready.
 */
#include "game/advertising/reward_banners.h"

#include "engine/scene/engine.h"
#include "game/advertising/ad_window.h"
#include "game/advertising/ads_facade.h"
#include "game/foundation/singleton.h"

namespace game {

void RewardBannerEventManager::ShowReward(std::function<void()> success, std::function<void()> fail) {
    *OnSuccess = std::move(success);
    *OnFail = std::move(fail);
    // Raised last, since a listener may report an outcome at once and must find the callbacks of
    // this request. A new request replaces any callbacks still waiting.
    OnShowReward();
}

void RewardBannerEventManager::Report(bool success) {
    // Both slots are emptied before either callback runs. A callback can thus start another
    // request without losing its callbacks, and a second report for the same request finds nothing
    // to call.
    const auto onSuccess = std::exchange(*OnSuccess, nullptr);
    const auto onFail = std::exchange(*OnFail, nullptr);
    if (const auto& callback = success ? onSuccess : onFail) {
        callback();
    }
}

namespace {

/// Opens its window for each request, for the whole run.
class RewardBannerManager final : public Component {
public:
    static void Describe(Schema<RewardBannerManager>& schema) {
        schema.Field("interstitialWindow", &RewardBannerManager::interstitialWindow);
    }

private:
    void OnEnable() override {
        // Only the instance that gets the claim subscribes, so a request does not open the window
        // once for each copy.
        if (ClaimInstance(*instance, *this)) {
            // Publishes the present state first, because the event below tells only of later
            // changes.
            UpdateRewardStatus();
            Listen(RewardBannerEventManager::OnShowReward, &RewardBannerManager::Show);
            // The update is handed to the main thread, as the event may be raised on another one
            // and RewardReady runs its listeners directly.
            Listen(VynManager::Manager::RewardedVideoIsReady, [] { Application::RunOnMainThread(UpdateRewardStatus); });
        }
    }

    void Show() { InterstitialEventManager::ActivateInterstitialWindow(interstitialWindow, true); }

    static void UpdateRewardStatus() {
        *RewardBannerEventManager::IsReady = VynManager::Manager::IsRewardedVideoReadyToShow();
        // Raised after IsReady is written, so listeners read the new value.
        RewardBannerEventManager::RewardReady();
    }

    static inline RunLocal<Ref<RewardBannerManager>> instance;

    Ref<InterstitialWindow> interstitialWindow;
};

/// Closing it always earns the reward.
class RewardBannerWindow final : public AudioPauser {
public:
    static void Describe(Schema<RewardBannerWindow>& schema) {
        schema.Inherit<AudioPauser>();
        schema.Field("closeButton", &RewardBannerWindow::closeButton);
        schema.Field("simulationWindow", &RewardBannerWindow::simulationWindow);
        schema.Field("interstitialWindow", &RewardBannerWindow::interstitialWindow);
        schema.Operation("CloseAds", &RewardBannerWindow::CloseAds);
        schema.Operation("RewardedVideoSuccess", &RewardBannerWindow::RewardedVideoSuccess);
        schema.Operation("ShowReward", &RewardBannerWindow::ShowReward);
    }

private:
    void OnEnable() override {
        if (closeButton) {
            Listen(closeButton->onClick, &RewardBannerWindow::CloseAds);
        }
    }

    void ShowReward() {}
    void RewardedVideoSuccess(bool success) { isSuccess = success; }

    void CloseAds() {
        // Sets the outcome just before it is reported, so whatever the operation stored earlier,
        // closing runs the success callback.
        RewardedVideoSuccess(true);
        // The exchange resets the flag for the next showing, as the window object may be reused.
        RewardBannerEventManager::Report(std::exchange(isSuccess, false));
        InterstitialEventManager::ActivateInterstitialWindow(interstitialWindow, false);
    }

    Ref<Button> closeButton;
    Ref<SceneObject> simulationWindow;
    Ref<InterstitialWindow> interstitialWindow;
    bool isSuccess = false;
};

const Registration<RewardBannerManager, RewardBannerWindow> registration;

}  // namespace
}  // namespace game
