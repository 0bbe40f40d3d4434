#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/vyn_logger.h"

namespace game {

/// Starts the application, once: it has the configuration files checked, makes the facades of the plug-ins that the
/// resource folder "CustomCode" names, and asks for the first scene of the game.
class KuvoResourcesManager final : public Component {
public:
    static void Describe(Schema<KuvoResourcesManager>& schema);

    static inline RunLocal<Ref<KuvoResourcesManager>> Instance;
    /// Start-up has finished.
    static inline RunLocal<bool> isInit;

    /// Runs the callback once: now if start-up has finished, else when it does. Wrap one that captures a component
    /// in WhileAlive.
    static void isInitPlugin(std::function<void()> callback);

private:
    struct Plugin;

    static constexpr const char* CUSTOM_CODE_SCENE_NAME = "SceneCustomCode";
    static constexpr const char* CUSTOM_ITEM_PATH = "CustomCode";
    static const std::vector<Plugin> kPlugins;

    void OnWake() override;
    void Init();
    void LoadPlugin();
    void LoadClassesByResources();
    void MakeItems();
    void MakeItem(const Plugin& plugin);
    void StartApp() const;
    void LoadNextScene() const;

    static inline const VynLogger vynLogger{"KuvoResourceManager: "};
    static inline StaticEvent<> EndInit;
    static inline RunLocal<bool> isLoading;
    static inline RunLocal<bool> isLoadScript;
    /// Handed to isInitPlugin while EndInit is being raised.
    static inline StaticEvent<> lateCallbacks;

    std::string customCodeSceneName = CUSTOM_CODE_SCENE_NAME;
    bool shouldLoadNextScene = true;

    bool enableGDPRController = true;
    bool enableVynManager = true;
    bool enableVynLogger = true;
    bool enableAnalyticsManager = true;
    bool enableInternetChecking = true;
    bool enableReviewsManager = true;
    bool enableOneSignal = true;

    /// Without this the flags below it have no effect.
    bool debugMenu = false;
    bool analyticsManagerDebugMode = true;
    bool gdprControllerDebugMode = true;
    bool vynManagerDebugMode = true;
    bool vynNetworkReachabilityDebugMode = true;
    bool reviewsManagerDebugMode = true;
    bool oneSignalDebugMode = true;

    std::string pluginsNames;
    std::vector<std::string> classes;
};

}  // namespace game
