// The plug-in's own full-screen content, and what owning no-ads does. Only content names these.

#include "game/advertising/ad_window.h"
#include "game/advertising/ads_facade.h"
#include "game/interface/windows/window.h"
#include "game/progression/item_shop_views.h"
#include "game/services/analytics/event_manager.h"

namespace game {
namespace {

using Ads = VynManager::Manager;

constexpr const char* presentBanerEvent = "present_video_banner";
constexpr float kCloseWithoutContentDelay = 0.1f;

/// The plug-in shows content when an analytics event of its trigger's name is logged. Tells whether any was ready.
bool RequestContent(const std::string& trigger) {
    const bool ready = Ads::IsContentReadyForEventWithName(trigger, "");
    if (ready) {
        AnalyticsManager::EventManager::LogEvent(trigger);
    }
    return ready;
}

/// Base of what asks for content unless no-ads is owned. The game's sound returns when the content has gone.
class KuvosystemAd : public AudioPauser {
public:
    static void Describe(Schema<KuvosystemAd>& schema) {
        schema.Inherit<AudioPauser>();
        schema.Field("noAds", &KuvosystemAd::noAds);
        schema.Operation("ShowAd", &KuvosystemAd::ShowAd);
        schema.Operation("OnShow", &KuvosystemAd::AudioListenerPause);
    }

protected:
    bool TryShow() { return !noAds->IsBought() && RequestContent(presentBanerEvent); }
    virtual void OnClose() { AudioListenerUnPause(); }

    void OnEnable() override {
        closing = Ads::FullscreenContentDidDisappear.Add(this, OnMainThread(*this, [this] { OnClose(); }));
    }
    void OnDisable() override {
        closing.Cancel();
        AudioPauser::OnDisable();
    }

    Subscription closing;

private:
    /// Without asking whether any is ready.
    void ShowAd() {
        if (!noAds->IsBought()) {
            AnalyticsManager::EventManager::LogEvent(presentBanerEvent);
        }
    }

    Ref<ItemShop> noAds;
};

class KuvoSystemAdButton final : public KuvosystemAd {
    void OnWake() override { Owner().Require<Button>()->onClick.Add(this, &KuvoSystemAdButton::TryShow); }
};

class KuvosystemAdsWindowMark final : public KuvosystemAd {
    void OnEnable() override {
        KuvosystemAd::OnEnable();
        TryShow();
    }
};

/// A scheduled window that is the plug-in's content, and closes itself when that has gone or there is none.
class KuvosystemAdsWindow final : public KuvosystemAd {
public:
    static void Describe(Schema<KuvosystemAdsWindow>& schema) {
        schema.Inherit<KuvosystemAd>();
        schema.Field("closeButton", &KuvosystemAdsWindow::closeButton);
        schema.Field("interstitialData", &KuvosystemAdsWindow::interstitialData);
        schema.Field("simulationWindow", &KuvosystemAdsWindow::simulationWindow);
        schema.Field("window", &KuvosystemAdsWindow::window);
        schema.Operation("CloseAction", &KuvosystemAdsWindow::OnClose);
        schema.Operation("Subscribe", &KuvosystemAdsWindow::KeepListening);
        schema.Operation("Unsubscribe", &KuvosystemAdsWindow::KeepListening);
    }

private:
    /// Content has no say in this window's listening, which follows its being enabled.
    void KeepListening() {}

    void OnEnable() override {
        KuvosystemAd::OnEnable();
        if (simulationWindow) {
            simulationWindow->SetActive(false);
        }
        if (TryShow()) {
            // The content brings its own sound.
            AudioListenerPause();
        } else {
            CallAfter(kCloseWithoutContentDelay, [this] { OnClose(); });
        }
    }

    void OnClose() override {
        KuvosystemAd::OnClose();
        closing.Cancel();
        if (CloseWithCooldown(interstitialData)) {
            HideIfFocused(window);
        }
    }

    Ref<Button> closeButton;
    Ref<InterstitialData> interstitialData;
    Ref<SceneObject> simulationWindow;
    Ref<Window> window;
};

/// The same for any trigger, without regard to no-ads, and without a cooldown when there was nothing to show.
class ExampleAdsWindow final : public AudioPauser {
public:
    static void Describe(Schema<ExampleAdsWindow>& schema) {
        schema.Field("closeButton", &ExampleAdsWindow::closeButton);
        schema.Field("simulationWindow", &ExampleAdsWindow::simulationWindow);
        schema.Field("interstitialData", &ExampleAdsWindow::interstitialData);
        schema.Field("videoBannerKey", &ExampleAdsWindow::videoBannerKey);
        schema.Operation("ShowInterstitial", &ExampleAdsWindow::ShowInterstitial);
        schema.Operation("CloseWindow", &ExampleAdsWindow::CloseWindow);
        schema.Operation("CloseWithoutAddTime", &ExampleAdsWindow::CloseWithoutAddTime);
        schema.Operation("Subscribe", &ExampleAdsWindow::Subscribe);
        schema.Operation("Unsubscribe", &ExampleAdsWindow::Unsubscribe);
    }

private:
    void OnEnable() override {
        Subscribe();
        ShowInterstitial();
    }

    void Subscribe() {
        Unsubscribe();
        closing = Ads::FullscreenContentDidDisappear.Add(this, OnMainThread(*this, [this] { OnClose(); }));
        showing = Ads::FullscreenContentWillAppear.Add(this, OnMainThread(*this, [this] { AudioListenerPause(); }));
    }

    void Unsubscribe() {
        closing.Cancel();
        showing.Cancel();
    }

    bool TryShow() const { return RequestContent(videoBannerKey); }

    void ShowInterstitial() {
        if (simulationWindow) {
            simulationWindow->SetActive(false);
        }
        if (!TryShow()) {
            CallAfter(kCloseWithoutContentDelay, [this] { CloseWithoutAddTime(); });
        }
    }

    void OnClose() {
        // Both: left listening for the next content to appear, it would silence the game and never undo that.
        Unsubscribe();
        AudioListenerUnPause();
        CloseWindow();
    }

    void CloseWindow() { CloseWithCooldown(interstitialData); }

    void CloseWithoutAddTime() {
        interstitialData->interstitialWindow->ActivateInterstitialWindow(false);
        Unsubscribe();
    }

    Ref<Button> closeButton;
    Ref<SceneObject> simulationWindow;
    Ref<InterstitialData> interstitialData;
    std::string videoBannerKey = presentBanerEvent;
    Subscription closing;
    Subscription showing;
};

/// Silences the plug-in while its record is owned.
class AdHandler final : public ShopHandler {
    void Success() override { Ads::SetAdStatus("nothing"); }
    void Fail() override { Ads::SetAdStatus("all"); }
};

/// Has the schedule pass over a window while its record is owned.
class InterstitialHandler final : public ShopHandler {
public:
    static void Describe(Schema<InterstitialHandler>& schema) {
        schema.Inherit<ShopHandler>();
        schema.Field("interstitialwindow", &InterstitialHandler::interstitialwindow);
    }

private:
    void Success() override { interstitialwindow->SetIsBought(true); }
    void Fail() override { interstitialwindow->SetIsBought(false); }

    Ref<InterstitialWindow> interstitialwindow;
};

const Registration<KuvoSystemAdButton, KuvosystemAdsWindowMark, KuvosystemAdsWindow, ExampleAdsWindow, AdHandler,
                   InterstitialHandler>
    registration;

}  // namespace
}  // namespace game
