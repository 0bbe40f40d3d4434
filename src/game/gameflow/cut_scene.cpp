// A timed cut scene, and what happens when it ends.

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/controller/cameras/camera_helpers.h"

namespace game {
namespace {

class CutSceneConfig final : public DataAsset {
public:
    static void Describe(Schema<CutSceneConfig>& schema) { schema.Field("sceneTime", &CutSceneConfig::sceneTime); }

    /// Seconds of game time.
    float SceneTime() const { return sceneTime; }

private:
    float sceneTime = 0;
};

/// Signals its end when its time is up, and whenever content says so.
class CutScene final : public Component {
public:
    static void Describe(Schema<CutScene>& schema) {
        schema.Field("cutSceneConfig", &CutScene::cutSceneConfig);
        schema.Operation("EndScene", &CutScene::EndScene);
        schema.Operation("SkipScene", &CutScene::SkipScene);
    }

    // Nothing records that the scene has ended, and skipping leaves the wait in Play running.
    // Listeners can therefore be called more than once and have to bear it.
    void EndScene() { OnSceneEnd(); }
    void SkipScene() { OnSceneEnd(); }

    Event<> OnSceneEnd;

private:
    // The views subscribe in OnWake and the clock starts in OnStart, so they are listening before
    // even a `sceneTime` of 0 runs out.
    void OnStart() override { StartRoutine(Play()); }

    Routine Play() {
        co_await Seconds(cutSceneConfig->SceneTime());
        EndScene();
    }

    Ref<CutSceneConfig> cutSceneConfig;
};

/// Base of what reacts to the end of the scene's cut scene.
class EndSceneView : public Component {
protected:
    // Called for every end signal, so an override must give the same outcome when it is repeated.
    virtual void View() = 0;

private:
    void OnWake() override {
        // The scene must hold a CutScene when this wakes, since the result is used at once.
        cutScene = Scene::Find<CutScene>();
        cutScene->OnSceneEnd.Add(this, &EndSceneView::View);
    }

    Ref<CutScene> cutScene;
};

/// Takes the camera from its animation and sets it down.
class EndSceneCameraView final : public EndSceneView {
public:
    static void Describe(Schema<EndSceneCameraView>& schema) {
        schema.Field("parentTransform", &EndSceneCameraView::parentTransform);
        schema.Field("newPosition", &EndSceneCameraView::newPosition);
        schema.Field("cameraObject", &EndSceneCameraView::cameraObject);
    }

private:
    void View() override {
        // The animator goes first, as it could otherwise write its own pose over the one set
        // below.
        cameraObject->Require<Animator>()->SetEnabled(false);
        cameraObject->SetPosition(newPosition->Position());
        cameraObject->SetRotation(newPosition->Rotation());
        cameraObject->SetParent(parentTransform);
    }

    Ref<SceneObject> parentTransform;
    Ref<SceneObject> newPosition;
    Ref<SceneObject> cameraObject;
};

/// Fades a group in over a second.
class EndSceneOfferView final : public EndSceneView {
public:
    static void Describe(Schema<EndSceneOfferView>& schema) {
        schema.Field("canvasGroup", &EndSceneOfferView::canvasGroup);
    }

private:
    void View() override {
        // The group takes input from the start of the fade, not from its end.
        canvasGroup->SetInteractable(true);
        canvasGroup->SetBlocksRaycasts(true);
        // A second signal during the fade must not start another routine, which would double its
        // speed. After the fade, a new routine finds the alpha at 1 and ends at once.
        if (!showing.Running()) {
            showing = StartRoutine(Show());
        }
    }

    Routine Show() {
        while (canvasGroup->Alpha() < 1) {
            // The fade goes on from the present alpha: at 0.02 seconds a frame, a group at 0 needs
            // about 50 frames and one at 0.5 about 25.
            canvasGroup->SetAlpha(canvasGroup->Alpha() + Time::Delta());
            co_await NextFrame();
        }
    }

    Ref<CanvasGroup> canvasGroup;
    RoutineHandle showing;
};

// Hands over to the parallax camera at the end of the scene. That component has to be disabled
// beforehand for the switch to have an effect.
class EndSceneParallaxView final : public EndSceneView {
public:
    static void Describe(Schema<EndSceneParallaxView>& schema) {
        schema.Field("myParallaxCamera", &EndSceneParallaxView::myParallaxCamera);
    }

private:
    void View() override { myParallaxCamera->SetEnabled(true); }

    Ref<MyParallaxCamera> myParallaxCamera;
};

const Registration<CutSceneConfig, CutScene, EndSceneCameraView, EndSceneOfferView, EndSceneParallaxView> registration;

}  // namespace
}  // namespace game
