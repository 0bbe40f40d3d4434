#pragma once

// Every way between the menu and a location leads through the scene "Loading".

#include <string>

#include "game/foundation/scene_loading.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/item_shop.h"

namespace game {

/// Stands in the scene "Loading", and loads the scene that was chosen.
class LoadingController final : public Component {
public:
    static void Describe(Schema<LoadingController>& schema);

    static constexpr const char* LOADING_SCENE = "Loading";
    /// The scene to load next. While none was chosen, it is the offer or, for those who own no-ads, the start scene.
    static inline RunLocal<Ref<SceneSettings>> CurrentSceneSettings;

private:
    void OnEnable() override;

    Ref<SceneSettings> startScene;
    Ref<SceneSettings> offerScene;
    Ref<ItemShop> noAds;
    AuthoredEvent<float> onLoadingProgress;
    AuthoredEvent<> onLoadFailed;
};

/// Leaves for its scene or, without one, for the scene that was chosen last.
class LoadBtn final : public AbstractButtonView {
public:
    static void Describe(Schema<LoadBtn>& schema);

    void SetSceneSettings(Ref<SceneSettings> settings) { sceneSettings = settings; }

private:
    void OnButtonClicked() override;
    void Load();

    Ref<SceneSettings> sceneSettings;
    float delay = 0;       ///< Seconds of game time.
    bool loading = false;  ///< While set, a click does nothing.
    std::string loadingSceneName = LoadingController::LOADING_SCENE;
};

/// Chooses its scene at once, even if it has none, and leaves after the delay.
class LoadLastMissionButton final : public AbstractButtonView {
public:
    static void Describe(Schema<LoadLastMissionButton>& schema);

    void SetSceneSettings(Ref<SceneSettings> settings) { defaultSceneSetting = settings; }

private:
    void OnButtonClicked() override;

    float delay = 0;  ///< Seconds of game time.
    Ref<SceneSettings> defaultSceneSetting;
};

}  // namespace game
