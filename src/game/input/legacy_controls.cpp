// On-screen controls that write straight to an input manager, past the action map. The shipped scenes hold none.

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/input/controller_input_manager.h"

namespace game::Legacy {
namespace {

/// Shows that it is pressed. The press reaches no button of the character.
class MobileButton final : public Component, public PressHandler {
public:
    static void Describe(Schema<MobileButton>& schema) {
        schema.Field("m_InputReference", &MobileButton::m_InputReference);
        schema.Field("m_TargetGraphic", &MobileButton::m_TargetGraphic);
        schema.Field("NormalColor", &MobileButton::NormalColor);
        schema.Field("PressedColor", &MobileButton::PressedColor);
    }

    // MobileInputController calls this on start. Until then m_Button is empty and OnFrame leaves
    // the graphic's colour alone.
    void SetInputManager(const ControllerInputManager& manager) {
        m_Button = manager.GetInputReference(m_InputReference);
    }

private:
    void OnPointerDown(const PointerEvent&) override { pressing = true; }
    void OnPointerUp(const PointerEvent&) override { pressing = false; }

    void OnFrame() override {
        // The button is only tested for being there. The colour follows the pointer alone.
        if (m_Button) {
            m_TargetGraphic->SetColor(pressing ? PressedColor : NormalColor);
        }
    }

    InputReference m_InputReference = InputReference::Jump;
    Ref<Image> m_TargetGraphic;
    Color NormalColor;
    Color PressedColor;
    std::shared_ptr<const InputButton> m_Button;
    bool pressing = false;
};

// Turns a touch into a vector no longer than 1 and writes it to the input manager every frame, so
// a stick held still keeps its effect without further drag events. Letting go sets the vector to
// zero, and the next frame writes that.
class MobileJoystick final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<MobileJoystick>& schema) {
        schema.Field("m_MoveRange", &MobileJoystick::m_MoveRange);
        schema.Field("IsCameraJoystick", &MobileJoystick::IsCameraJoystick);
        schema.Field("InvertX", &MobileJoystick::InvertX);
        schema.Field("InvertY", &MobileJoystick::InvertY);
        schema.Field("m_InputManager", &MobileJoystick::m_InputManager);
        schema.Field("m_BackgroundRect", &MobileJoystick::m_BackgroundRect);
        schema.Field("m_HandleStickRect", &MobileJoystick::m_HandleStickRect);
    }

    void SetInputManager(Ref<ControllerInputManager> manager) { m_InputManager = manager; }

private:
    void OnStart() override {
        // OnDrag divides by half the size, which takes the middle of the background as zero, so
        // the pivot has to stand there.
        m_BackgroundRect->SetPivot(Vec2(0.5f));
        m_HandleStickRect->SetAnchors({});
        m_HandleStickRect->SetPivot(Vec2(0.5f));
        Push(Vec2(0));
    }

    // A press counts as a drag to that point, so the stick answers before the finger moves.
    void OnPointerDown(const PointerEvent& eventData) override { OnDrag(eventData); }
    void OnPointerUp(const PointerEvent&) override { Push(Vec2(0)); }

    void OnDrag(const PointerEvent& eventData) override {
        // On a background 200 wide, a touch 50 right of the middle gives 0.5 and one 150 right
        // gives 1.5, which the clamp brings back to 1. The length is clamped rather than each
        // axis, so a touch in the corner, (1, 1), becomes about (0.71, 0.71) and a diagonal is no
        // faster. The background must have a size, as this divides by it.
        const Vec2 offset = m_BackgroundRect->ScreenToLocal(eventData.position) / HalfSize();
        Push(Vec2(ClampLength(Vec3(offset, 0), 1)));
    }

    void OnFrame() override {
        // Inversion is applied here and not in Push, so the handle still follows the finger while
        // the character or camera gets the opposite sign.
        const Vec2 value = targetPoint * Vec2(InvertX ? -1 : 1, InvertY ? -1 : 1);
        if (m_InputManager) {
            IsCameraJoystick ? m_InputManager->SetScrollView(value) : m_InputManager->SetMove({value, 0});
        }
    }

    Vec2 HalfSize() const { return m_BackgroundRect->Size() * 0.5f; }

    void Push(Vec2 point) {
        targetPoint = point;
        // With a range of 0.5 on a background 200 wide, a full push moves the handle 50 units from
        // its anchor.
        m_HandleStickRect->SetAnchoredPosition(point * HalfSize() * m_MoveRange);
    }

    /// How far the handle goes at a full push, in halves of the background.
    float m_MoveRange = 100;
    bool IsCameraJoystick = false;
    bool InvertX = false;
    bool InvertY = false;
    Ref<ControllerInputManager> m_InputManager;
    Ref<RectTransform> m_BackgroundRect;
    Ref<RectTransform> m_HandleStickRect;
    // The push before inversion, at most 1 long.
    Vec2 targetPoint{0};
};

/// Hands a character to the controls below it.
class MobileInputController final : public Component {
public:
    static void Describe(Schema<MobileInputController>& schema) {
        schema.Field("m_Character", &MobileInputController::m_Character);
        schema.Field("m_AutoTargetCharacter", &MobileInputController::m_AutoTargetCharacter);
    }

private:
    void OnWake() override {
        // A character assigned in the scene wins over the search. This is done on wake so that
        // OnStart already has the result to hand out.
        if (!m_Character && m_AutoTargetCharacter) {
            m_Character = Scene::Find<ControllerInputManager>();
        }
    }

    void OnStart() override {
        // Without a character the buttons never change colour, and each joystick keeps the manager
        // set in its own field, if it has one.
        if (!m_Character) {
            return;
        }
        m_Character->manualUpdate = true;
        for (const Ref<MobileButton>& button : Owner().GetAllInChildren<MobileButton>()) {
            button->SetInputManager(*m_Character);
        }
        // Joysticks keep the reference because they write to the manager every frame, while a
        // button only looks up its InputButton once.
        for (const Ref<MobileJoystick>& joystick : Owner().GetAllInChildren<MobileJoystick>()) {
            joystick->SetInputManager(m_Character);
        }
    }

    Ref<ControllerInputManager> m_Character;
    bool m_AutoTargetCharacter = false;
};

const Registration<MobileButton, MobileJoystick, MobileInputController> registration;

}  // namespace
}  // namespace game::Legacy
