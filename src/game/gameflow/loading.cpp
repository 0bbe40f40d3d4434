/*
 * Carries the player from a button to a scene by way of the scene "Loading". A button can leave
 * its choice in the shared CurrentSceneSettings and then loads that screen, where
 * LoadingController reads the choice as it is enabled, fills it in if there is none, and starts
 * the load. A choice must therefore be stored before the screen is loaded. The small components at
 * the end supply content with a progress text, a random picture, a direct scene load and the scene
 * of the current mission.
 */
#include "game/gameflow/loading.h"

#include <fmt/format.h>

#include "engine/content/scenes.h"
#include "engine/core/random.h"
#include "engine/platform/format.h"
#include "engine/ui/image.h"
#include "game/gameflow/level_progress.h"
#include "game/progression/characters.h"

namespace game {

void LoadingController::Describe(Schema<LoadingController>& schema) {
    schema.Field("startScene", &LoadingController::startScene);
    schema.Field("offerScene", &LoadingController::offerScene);
    schema.Field("noAds", &LoadingController::noAds);
    schema.Field("onLoadingProgress", &LoadingController::onLoadingProgress);
    schema.Field("onLoadFailed", &LoadingController::onLoadFailed);
}

void LoadingController::OnEnable() {
    // A reference, not a copy: the fallback below is stored as the choice too, and a later visit
    // finds it unless something has chosen anew.
    Ref<SceneSettings>& chosen = *CurrentSceneSettings;
    if (!chosen) {
        chosen = noAds->IsBought() ? startScene : offerScene;
    }
    // Both stages of a load, the bundle and then the scene, report through these same two
    // callbacks.
    const LoadProgress progress = WhileAlive([this](float done) { onLoadingProgress(done); });
    const LoadCallback fail = WhileAlive([this] { onLoadFailed(); });
    // A scene that loads takes this screen's place, so to be alive at the end of the load is to have failed.
    const LoadCallback enter = WhileAlive([progress, fail, name = chosen->SceneName()] {
        // The name was copied when the callback was made, so a new choice during the load does not
        // change which scene is entered.
        SceneLoaderManager::Instance()->LoadScene(name, progress, fail);
    });
    // The offer scene is loaded directly by its name. Any other choice goes to the bundle loader
    // first, which receives `enter` as the step that follows.
    if (chosen == offerScene) {
        enter();
    } else {
        AssetBundleLoaderManager::Instance()->LoadScene(chosen, progress, enter, fail);
    }
}

void LoadBtn::Describe(Schema<LoadBtn>& schema) {
    schema.Field("sceneSettings", &LoadBtn::sceneSettings);
    schema.Field("delay", &LoadBtn::delay);
    schema.Field("loading", &LoadBtn::loading);
    schema.Field("loadingSceneName", &LoadBtn::loadingSceneName);
    schema.Operation("SetSceneSettings", &LoadBtn::SetSceneSettings);
}

void LoadBtn::OnButtonClicked() {
    if (!loading) {
        CallAfter(delay, [this] { Load(); });
    }
}

// Runs after the delay, so a scene set while the button waits still counts. Without one the
// earlier choice stays.
void LoadBtn::Load() {
    if (sceneSettings) {
        *LoadingController::CurrentSceneSettings = sceneSettings;
    }
    Scenes::Load(loadingSceneName);
}

void LoadLastMissionButton::Describe(Schema<LoadLastMissionButton>& schema) {
    schema.Field("delay", &LoadLastMissionButton::delay);
    schema.Field("defaultSceneSetting", &LoadLastMissionButton::defaultSceneSetting);
    schema.Operation("SetSceneSettings", &LoadLastMissionButton::SetSceneSettings);
}

// The choice is stored at the click, so a scene set during the delay comes too late for it. An
// empty one wipes the earlier choice, and LoadingController then picks the start or offer scene.
void LoadLastMissionButton::OnButtonClicked() {
    *LoadingController::CurrentSceneSettings = defaultSceneSetting;
    CallAfter(delay, [] { Scenes::Load(LoadingController::LOADING_SCENE); });
}

namespace {

/// Writes a progress as a percentage.
class LoadingView final : public AbstractTextView {
public:
    static void Describe(Schema<LoadingView>& schema) { schema.Operation("ValueChanged", &LoadingView::ValueChanged); }

    void ValueChanged(float value) {
        if (TextView) {
            // 0.5 becomes "50%". Halves go to the even neighbour, so 0.125, which is 12.5 percent,
            // becomes "12%".
            TextView->SetText(fmt::format("{}%", RoundHalfToEven(value * MAX_PERCENT)));
        }
    }

private:
    static constexpr float MAX_PERCENT = 100;
};

/// Shows one athlete's picture, chosen at random, on the image of its object.
class RandomCharacterLoadingView final : public Component {
public:
    static void Describe(Schema<RandomCharacterLoadingView>& schema) {
        schema.Field("characterLoadingViews", &RandomCharacterLoadingView::characterLoadingViews);
    }

private:
    void OnWake() override { image = Owner().Require<Image>(); }

    void OnEnable() override {
        if (!characterLoadingViews.empty()) {
            // The index relies on an upper end that is never drawn: three entries give 0, 1 or 2.
            const int drawn = Random().Range(0, static_cast<int>(characterLoadingViews.size()));
            image->SetSprite(characterLoadingViews[static_cast<std::size_t>(drawn)]->loadingSprite);
        }
    }

    std::vector<Ref<CharacterLoadingView>> characterLoadingViews;
    Ref<Image> image;
};

/// Lets content load a scene at once.
class ChangeLevel final : public Component {
public:
    static void Describe(Schema<ChangeLevel>& schema) { schema.Operation("LoadScene", &ChangeLevel::LoadScene); }

    // Leaves CurrentSceneSettings untouched.
    void LoadScene(std::string name) { Scenes::Load(name); }
};

/// Hands content the scene of the current mission, when it is enabled and whenever that may have changed.
class LocationView final : public Component {
public:
    static void Describe(Schema<LocationView>& schema) {
        schema.Field("onLocationChange", &LocationView::onLocationChange);
    }

private:
    void OnEnable() override {
        // The events tell only of later changes, so the present scene is handed out once here.
        Refresh();
        Listen(LocationInfoManager::onChangeLocation, &LocationView::Refresh);
        // Not all who change the mission store its location, so a move may leave the stored location as it was.
        Listen(LocationInfoManager::onChangeMission, &LocationView::Refresh);
    }

    void Refresh() { onLocationChange(LocationInfoManager::CurrentLocationInfo()->sceneSettings); }

    AuthoredEvent<Ref<SceneSettings>> onLocationChange;
};

const Registration<LoadingController, LoadBtn, LoadLastMissionButton, LoadingView, RandomCharacterLoadingView,
                   ChangeLevel, LocationView>
    registration;

}  // namespace
}  // namespace game
