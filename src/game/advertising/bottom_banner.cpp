// When the plug-in's banner is wanted, and what its close button does. Only content names these.

#include "game/advertising/ads_facade.h"
#include "game/advertising/interstitials.h"
#include "game/foundation/game_stats.h"
#include "game/interface/windows/window_agregator.h"
#include "game/services/analytics/analytics.h"
#include "game/startup/bootstrap.h"

namespace game {
namespace {

using Ads = VynManager::Manager;

constexpr const char* PRESENT_STANDART_BANNER = "present_standard_banner";

enum class BottomBannerOnEnable { Show, Hide };

/// Shows or hides the banner while it is enabled, and then returns it to how it was.
class BottomBannerManager final : public Component {
public:
    static void Describe(Schema<BottomBannerManager>& schema) {
        schema.Field("bottomBannerOnEnable", &BottomBannerManager::bottomBannerOnEnable);
        schema.Field("bottomBannerKey", &BottomBannerManager::bottomBannerKey);
        schema.Operation("ActivateBottomBanner", &BottomBannerManager::ActivateBottomBanner);
        schema.Operation("ReturnBottomBanner", &BottomBannerManager::ReturnBottomBanner);
        schema.Operation("FinishEnableAd", &BottomBannerManager::FinishEnableAd);
    }

private:
    void OnEnable() override { ActivateBottomBanner(bottomBannerOnEnable == BottomBannerOnEnable::Show); }
    void OnDisable() override { ReturnBottomBanner(); }
    /// Or the end of the run would ask for a banner.
    void OnApplicationQuit() override { previousActivity = false; }
    void ReturnBottomBanner() { ActivateBottomBanner(previousActivity); }
    void FinishEnableAd(bool) { BannerVisible(); }

    void ActivateBottomBanner(bool status) {
        previousActivity = std::exchange(*currentActivity, status);
        BannerVisible();
    }

    void BannerVisible() const {
        *currentActivity ? Ads::ShowStandardBanner(bottomBannerKey, "") : Ads::DismissStandardBanner();
    }

    static inline RunLocal<bool> currentActivity{true};

    BottomBannerOnEnable bottomBannerOnEnable = BottomBannerOnEnable::Hide;
    std::string bottomBannerKey = PRESENT_STANDART_BANNER;
    bool previousActivity = true;
};

/// Keeps the wish for a banner that the game would draw itself.
class CustomBottomBanner final : public Component {
public:
    static void ActivateBottomBanner(bool status) { *currentActivity = status; }
    static void BannerVisible() {}

private:
    static inline RunLocal<bool> currentActivity{true};
};

/// Asks for the banner once start-up has finished.
class StandartBannerHandler final : public Component {
    static void ShowStandartBanner() { Ads::ShowStandardBanner(PRESENT_STANDART_BANNER, ""); }
    void OnWake() override { KuvoResourcesManager::isInitPlugin(ShowStandartBanner); }
};

struct Position {
    static void Describe(Schema<Position>& schema) {
        schema.Field("X", &Position::X);
        schema.Field("Y", &Position::Y);
    }

    std::string X = "center";
    std::string Y = "bottom";
};

/// The banner's parameters, as the plug-in reads them.
struct BottomBannerInfo {
    static void Describe(Schema<BottomBannerInfo>& schema) {
        schema.Field("BannerPosition", &BottomBannerInfo::BannerPosition);
        schema.Field("CloseButtonPosition", &BottomBannerInfo::CloseButtonPosition);
        schema.Field("DefaultCloseButtonPosition", &BottomBannerInfo::DefaultCloseButtonPosition);
        schema.Field("HideCloseButton", &BottomBannerInfo::HideCloseButton);
    }

    Position BannerPosition;
    Position CloseButtonPosition;
    bool DefaultCloseButtonPosition = false;
    bool HideCloseButton = false;
};

/// Asks for the banner without its close button while it is enabled, and with it afterwards.
class BottomBannerCrossHider final : public Component {
public:
    static void Describe(Schema<BottomBannerCrossHider>& schema) {
        schema.Field("info", &BottomBannerCrossHider::info);
    }

private:
    void OnEnable() override { Present(true); }
    void OnDisable() override { Present(false); }

    void Present(bool hidden) {
        info.HideCloseButton = hidden;
        Ads::ShowStandardBanner(PRESENT_STANDART_BANNER, ToJson(info).Dump());
    }

    BottomBannerInfo info;
};

/// Hears the banner's close button, on the main thread, from its first frame until it is destroyed.
class AbstractBottomCrossHandler : public Component {
    virtual void CrossButtonClicked() = 0;

    void OnStart() override {
        Ads::StandardBannerCloseButtonClicked.Add(this, OnMainThread(*this, [this] { CrossButtonClicked(); }));
    }
};

/// Opens a window at a tab of the shop.
class BottomCrossHandler final : public AbstractBottomCrossHandler {
public:
    static void Describe(Schema<BottomCrossHandler>& schema) {
        schema.Field("numberOfShopSubPanel", &BottomCrossHandler::numberOfShopSubPanel);
        schema.Field("windowAsset", &BottomCrossHandler::windowAsset);
        schema.Field("needClosed", &BottomCrossHandler::needClosed);
    }

private:
    void CrossButtonClicked() override {
        *GameStats::NumberOfShopSubPanel = numberOfShopSubPanel;
        WindowAgregator::SetWindowWithParam(windowAsset, needClosed);
    }

    int numberOfShopSubPanel = 0;
    Ref<WindowAsset> windowAsset;
    bool needClosed = false;
};

class CustomBottomCrossHandler final : public AbstractBottomCrossHandler {
public:
    static void Describe(Schema<CustomBottomCrossHandler>& schema) {
        schema.Field("CustomEvent", &CustomBottomCrossHandler::CustomEvent);
    }

private:
    void CrossButtonClicked() override { CustomEvent(); }

    AuthoredEvent<> CustomEvent;
};

class CrossClickedOffer final : public AbstractBottomCrossHandler {
public:
    static void Describe(Schema<CrossClickedOffer>& schema) {
        schema.Field("interstitialWindow", &CrossClickedOffer::interstitialWindow);
    }

private:
    void CrossButtonClicked() override {
        if (interstitialWindow) {
            interstitialWindow->ActivateInterstitialWindow(true);
        }
    }

    Ref<InterstitialWindow> interstitialWindow;
};

/// Sets a word for later analytics events.
class CrossClickedAnalyticsKey final : public AbstractBottomCrossHandler {
public:
    static void Describe(Schema<CrossClickedAnalyticsKey>& schema) {
        schema.Field("key", &CrossClickedAnalyticsKey::key);
        schema.Field("value", &CrossClickedAnalyticsKey::value);
    }

private:
    void CrossButtonClicked() override { AnalyticsDictionaryExtensions::SetAnalyticsWord(key, value); }

    std::string key;
    std::string value;
};

const Registration<BottomBannerManager, CustomBottomBanner, StandartBannerHandler, BottomBannerCrossHider,
                   BottomCrossHandler, CustomBottomCrossHandler, CrossClickedOffer, CrossClickedAnalyticsKey>
    registration;

}  // namespace
}  // namespace game
