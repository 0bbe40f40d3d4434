// What the menu shows of the viewed athlete.

#include <algorithm>

#include "engine/platform/unicode.h"
#include "engine/ui/image.h"
#include "game/controller/cameras/camera_helpers.h"
#include "game/foundation/object_lists.h"
#include "game/interface/windows/window_buttons.h"
#include "game/progression/character_blockers.h"

namespace game {
namespace {

// Refresh writes to the text that OnWake fetched, so waking has to come before the first enable.
// There is no Describe here: the inherited one already covers the container, the only authored
// field.
class CharacterNameView final : public AbstractCurrentCharacterView {
    void OnWake() override { characterNameTxt = Owner().Require<Text>(); }
    // Only the shown text is in capitals. The name itself stays as it is, since containers store
    // it and look it up by its exact spelling.
    void Refresh() override { characterNameTxt->SetText(ToUpper(Viewed()->CharacterName())); }

    Ref<Text> characterNameTxt;
};

// Swaps the picture for that of the viewed athlete. Without a matching holder the previous picture
// stays, and of several matching ones the last wins, as the loop runs to its end.
class CharacterPreview final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CharacterPreview>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("characterImage", &CharacterPreview::characterImage);
        schema.Field("characterSpriteHolders", &CharacterPreview::characterSpriteHolders);
    }

private:
    void Refresh() override {
        for (const Ref<CharacterSpriteHolder>& holder : characterSpriteHolders) {
            if (holder->character == Viewed()) {
                characterImage->SetSprite(holder->characterPreview);
            }
        }
    }

    Ref<Image> characterImage;
    std::vector<Ref<CharacterSpriteHolder>> characterSpriteHolders;
};

/// Shows an object while its athlete is the viewed one.
class CharacterSubPanelView final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CharacterSubPanelView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("characterObject", &CharacterSubPanelView::characterObject);
        schema.Field("selectedView", &CharacterSubPanelView::selectedView);
    }

private:
    void Refresh() override { selectedView->SetActive(Viewed() == characterObject); }

    Ref<CharacterObject> characterObject;
    Ref<SceneObject> selectedView;
};

/// Hides an object while the blocker's athlete is the viewed one.
class CurrentCharacterView final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CurrentCharacterView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("view", &CurrentCharacterView::view);
        schema.Field("characterBlocker", &CurrentCharacterView::characterBlocker);
    }

private:
    // The blocker serves only to name an athlete: its Exist is not asked, so the object is hidden
    // whether or not that athlete is locked.
    void Refresh() override { view->SetActive(Viewed() != characterBlocker->Character()); }

    Ref<SceneObject> view;
    Ref<CharacterBlocker> characterBlocker;
};

/// Leads a button to the clothes or, for the one athlete who wears none, to the skills.
class CharacterCustomizeSettings final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CharacterCustomizeSettings>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("clothCustomizeBlocker", &CharacterCustomizeSettings::clothCustomizeBlocker);
        schema.Field("buttonOpen", &CharacterCustomizeSettings::buttonOpen);
        schema.Field("parametrsWindow", &CharacterCustomizeSettings::parametrsWindow);
        schema.Field("clothWindow", &CharacterCustomizeSettings::clothWindow);
    }

private:
    // Here too only the blocker's athlete counts, not its isBlock. The target is set at each
    // change of the viewed athlete, so it is already in place when the button is pressed.
    void Refresh() override {
        buttonOpen->SetTargetWindow(Viewed() == clothCustomizeBlocker->Character() ? parametrsWindow : clothWindow);
    }

    Ref<CustomCharacterBlocker> clothCustomizeBlocker;
    Ref<ButtonOpen> buttonOpen;
    Ref<WindowAsset> parametrsWindow;
    Ref<WindowAsset> clothWindow;
};

/// Shows one of two lists of objects by whether the viewed athlete is the one that plays.
class SelectedCharacterView final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<SelectedCharacterView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("selectedCharacterContainer", &SelectedCharacterView::selectedCharacterContainer);
        schema.Field("selectedObjects", &SelectedCharacterView::selectedObjects);
        schema.Field("unselectedObjects", &SelectedCharacterView::unselectedObjects);
    }

private:
    // Two containers can change the answer. The base follows the viewed athlete, and this adds the
    // selected one, for the case that an athlete is chosen while already in view.
    void OnEnable() override {
        AbstractCurrentCharacterView::OnEnable();
        Listen(selectedCharacterContainer->onChange, &SelectedCharacterView::Refresh);
    }

    void Refresh() override {
        const bool selected = selectedCharacterContainer->CurrentCharacter() == Viewed();
        SetAllActive(selectedObjects, selected);
        SetAllActive(unselectedObjects, !selected);
    }

    Ref<CurrentCharacterContainer> selectedCharacterContainer;
    std::vector<Ref<SceneObject>> selectedObjects;
    std::vector<Ref<SceneObject>> unselectedObjects;
};

/// Glides the camera to the stand of the viewed athlete.
class CharacterTransformView final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CharacterTransformView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("cameraTransform", &CharacterTransformView::cameraTransform);
        schema.Field("speed", &CharacterTransformView::speed);
        schema.Field("characterTransformProperties", &CharacterTransformView::characterTransformProperties);
        schema.Operation("SetCamera", &CharacterTransformView::SetCamera);
    }

    // A move under way reads cameraTransform at every step, so it carries on with the new camera
    // from wherever that one stands.
    void SetCamera(Ref<SceneObject> camera) { cameraTransform = camera; }

    /// With the camera, at each step of a move.
    Event<Ref<SceneObject>> OnUpdateCameraTransform;

private:
    static constexpr float kDefaultSeconds = 5;

    // A viewed athlete without a stand leaves everything as it is, even a move still under way to
    // the previous stand.
    void Refresh() override {
        const auto stand = std::ranges::find(
            characterTransformProperties, Viewed()->CharacterName(),
            [](Ref<CharacterTransformProperty> property) { return property->character->CharacterName(); });
        if (stand != characterTransformProperties.end()) {
            // The old move has to end first, or two routines would pull the same camera towards
            // different stands.
            move.Stop();
            move = StartRoutine(MoveTo((*stand)->characterTransform));
        }
    }

    // Each step blends from where the camera is now, not from where it began, and covers a growing
    // share of what is left. With progress at 0, 0.25, 0.5 and 0.75, the distance left is 100%,
    // 75%, 37.5% and about 9.4% of the whole. The target is taken by value because the routine
    // outlives the call that starts it, and its position is read at each step, so a stand that
    // moves is followed.
    Routine MoveTo(Ref<SceneObject> target) {
        for (float progress = 0; progress < 1;) {
            cameraTransform->SetPosition(glm::mix(cameraTransform->Position(), target->Position(), progress));
            cameraTransform->SetRotation(glm::slerp(cameraTransform->Rotation(), target->Rotation(), progress));
            OnUpdateCameraTransform(cameraTransform);
            // The field is a duration, so a larger value makes the move slower: with 5, a frame of
            // 0.05 seconds adds 0.01, and the move takes about 100 frames. It has to be above
            // zero.
            progress += Time::Delta() / speed;
            co_await NextFrame();
        }
        OnUpdateCameraTransform(cameraTransform);
        // The last blend used a progress below 1 and so left a gap, which is closed by setting the
        // exact place.
        cameraTransform->SetPosition(target->Position());
        cameraTransform->SetRotation(target->Rotation());
    }

    Ref<SceneObject> cameraTransform;
    float speed = kDefaultSeconds;  // How long a move lasts.
    std::vector<Ref<CharacterTransformProperty>> characterTransformProperties;
    RoutineHandle move;
};

/// Keeps a parallax camera sliding around wherever the glide has brought it.
class ParallaxUpdater final : public Component {
public:
    static void Describe(Schema<ParallaxUpdater>& schema) {
        schema.Field("myParallaxCamera", &ParallaxUpdater::myParallaxCamera);
        schema.Field("characterTransformView", &ParallaxUpdater::characterTransformView);
    }

    // Takes the camera from the event instead of holding one, so a camera exchanged through
    // SetCamera is followed as well.
    void UpdateTransform(Ref<SceneObject> updatedTransform) {
        myParallaxCamera->UpdateInitialTransform(updatedTransform);
    }

private:
    void OnWake() override {
        characterTransformView->OnUpdateCameraTransform.Add(this, &ParallaxUpdater::UpdateTransform);
    }

    Ref<MyParallaxCamera> myParallaxCamera;
    Ref<CharacterTransformView> characterTransformView;
};

const Registration<CharacterNameView, CharacterPreview, CharacterSubPanelView, CurrentCharacterView,
                   CharacterCustomizeSettings, SelectedCharacterView, CharacterTransformView, ParallaxUpdater>
    registration;

}  // namespace
}  // namespace game
