#include "game/startup/bootstrap.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "game/advertising/ads_facade.h"
#include "game/foundation/log_console.h"
#include "game/services/analytics/event_manager.h"
#include "game/services/consent/policy.h"
#include "game/services/push/push.h"
#include "game/services/reachability/internet.h"
#include "game/services/reviews/rate_us.h"
#include "game/startup/app_config.h"

namespace game {
namespace {

using Self = KuvoResourcesManager;

constexpr int kFirstGameScene = 1;
constexpr std::string_view kConsoleAsset = "VynLoggerConsole";

template <class Facade>
void AddFacade(SceneObject& object, bool debugMode) {
    object.Add<Facade>()->RethrowFailedActivation();
    if (debugMode) {
        BridgeHolder<Facade>::SetDebugMode(true);
    }
}

void AddConsole(SceneObject& object, bool) {
    object.Add<VynLoggerConsole>();
}

std::string Listed(std::string_view label) {
    return "    " + std::string(label) + "\n";
}

}  // namespace

struct KuvoResourcesManager::Plugin {
    std::string_view asset;
    std::string_view objectName;
    std::string_view label;
    void (*add)(SceneObject& object, bool debugMode);
    bool Self::*enabled;
    bool Self::*debugMode = nullptr;
};

const std::vector<Self::Plugin> KuvoResourcesManager::kPlugins{
    {"Policy", "GDPRController", "GDPR Controller", &AddFacade<GDPRController::Policy>, &Self::enableGDPRController,
     &Self::gdprControllerDebugMode},
    {"Manager", "VynManager", "Vyn Manager", &AddFacade<VynManager::Manager>, &Self::enableVynManager,
     &Self::vynManagerDebugMode},
    {kConsoleAsset, "VynLogger", "Vyn Logger", &AddConsole, &Self::enableVynLogger},
    {"EventManager", "AnalyticsManager", "Analytics Manager", &AddFacade<AnalyticsManager::EventManager>,
     &Self::enableAnalyticsManager, &Self::analyticsManagerDebugMode},
    {"Internet", "VynNetworkReachability", "VynNetwork Reachability", &AddFacade<VynNetworkReachability::Internet>,
     &Self::enableInternetChecking, &Self::vynNetworkReachabilityDebugMode},
    {"RateUs", "ReviewsManager", "ReviewsManager", &AddFacade<ReviewsManager::RateUs>, &Self::enableReviewsManager,
     &Self::reviewsManagerDebugMode},
    {"OneSignal", "OneSignal", "OneSignal", &AddFacade<OneSignal::OneSignal>, &Self::enableOneSignal,
     &Self::oneSignalDebugMode},
};

void KuvoResourcesManager::Describe(Schema<KuvoResourcesManager>& schema) {
    schema.Field("customCodeSceneName", &Self::customCodeSceneName);
    schema.Field("shouldLoadNextScene", &Self::shouldLoadNextScene);
    schema.Field("enableGDPRController", &Self::enableGDPRController);
    schema.Field("enableVynManager", &Self::enableVynManager);
    schema.Field("enableVynLogger", &Self::enableVynLogger);
    schema.Field("enableAnalyticsManager", &Self::enableAnalyticsManager);
    schema.Field("enableInternetChecking", &Self::enableInternetChecking);
    schema.Field("enableReviewsManager", &Self::enableReviewsManager);
    schema.Field("enableOneSignal", &Self::enableOneSignal);
    schema.Field("debugMenu", &Self::debugMenu);
    schema.Field("analyticsManagerDebugMode", &Self::analyticsManagerDebugMode);
    schema.Field("gdprControllerDebugMode", &Self::gdprControllerDebugMode);
    schema.Field("vynManagerDebugMode", &Self::vynManagerDebugMode);
    schema.Field("vynNetworkReachabilityDebugMode", &Self::vynNetworkReachabilityDebugMode);
    schema.Field("reviewsManagerDebugMode", &Self::reviewsManagerDebugMode);
    schema.Field("oneSignalDebugMode", &Self::oneSignalDebugMode);
}

void KuvoResourcesManager::isInitPlugin(std::function<void()> callback) {
    if (*isInit) {
        callback();
        return;
    }
    // Guarded, so that one failing callback keeps neither the others nor start-up from finishing.
    (*isLoadScript ? lateCallbacks : EndInit).Add([callback = std::move(callback)] { Guarded(nullptr, callback); });
}

void KuvoResourcesManager::OnWake() {
    pluginsNames += Listed("Vyn Configs Parser");
    SceneObject::Create("VynConfigsParser")->Add<VynParseJsonConfig>();
    VynParseJsonConfig::isParseEnd(WhileAlive([this] { Init(); }));
}

void KuvoResourcesManager::Init() {
    if (ClaimInstance(*Instance, *this)) {
        LoadPlugin();
    }
}

void KuvoResourcesManager::LoadPlugin() {
    if (std::exchange(*isLoading, true)) {
        return;
    }
    LoadClassesByResources();
    MakeItems();
    if (!std::exchange(*isLoadScript, true)) {
        StartApp();
        *isLoading = false;
    }
}

void KuvoResourcesManager::LoadClassesByResources() {
    classes.clear();
    for (const Ref<TextAsset>& asset : Resources::LoadAll<TextAsset>(CUSTOM_ITEM_PATH)) {
        classes.push_back(asset->Name());
    }
    std::ranges::stable_partition(classes, [](const std::string& name) { return name != kConsoleAsset; });
}

void KuvoResourcesManager::MakeItems() {
    for (const std::string& name : classes) {
        const auto plugin = std::ranges::find(kPlugins, name, &Plugin::asset);
        if (plugin != kPlugins.end() && this->*plugin->enabled) {
            MakeItem(*plugin);
        }
    }
    pluginsNames.pop_back();
    vynLogger.Log("Starts with plugins:\n" + pluginsNames);
}

void KuvoResourcesManager::MakeItem(const Plugin& plugin) {
    try {
        const bool debugMode = debugMenu && plugin.debugMode && this->*plugin.debugMode;
        plugin.add(*SceneObject::Create(std::string(plugin.objectName)), debugMode);
        pluginsNames += Listed(plugin.label);
    } catch (const std::exception& failure) {
        vynLogger.LogException(failure);
    }
}

void KuvoResourcesManager::StartApp() const {
    try {
        if (shouldLoadNextScene) {
            LoadNextScene();
        }
    } catch (const std::exception&) {
        Log::Error("Error Parse Start App");
    }
    EndInit();
    *isInit = true;
    *VynLoggerConsole::customCodeIsInit = true;
    lateCallbacks();
}

void KuvoResourcesManager::LoadNextScene() const {
    if (Scenes::ActiveName() == customCodeSceneName) {
        Scenes::Load(kFirstGameScene);
    }
}

namespace {

const Registration<KuvoResourcesManager> registration;

}  // namespace
}  // namespace game
