#pragma once

#include <memory>
#include <string>

#include "game/input/custom_input.h"

namespace game {

/// Which button an ability listens to. There are only two: Roll is the roll button, all others are the jump button.
enum class InputReference {
    Jump,
    Walk,
    Roll,
    Crouch,
    Crawl,
    Drop,
    Interact,
    Toggle,
    RightWeapon,
    LeftWeapon,
    Zoom,
    Fire,
    Reload,
    Action01,
    Action02,
    Action03
};

/// A character's input as its abilities and the camera see it, whoever writes the store. It must stand before them
/// and before the driver on the character.
class ControllerInputManager final : public Component {
public:
    static void Describe(Schema<ControllerInputManager>& schema);

    /// The stick in this physics step: x to the right, y forward.
    Vec3 Move() const { return {m_Move, 0}; }
    void SetMove(Vec3 move) { m_Move = Vec2(move); }
    /// The look input in this physics step.
    Vec2 ScrollView() const { return m_ScrollView; }
    void SetScrollView(Vec2 look) { m_ScrollView = look; }
    /// Move in world space, as seen from the camera or from the character. It is not normalised.
    Vec3 RelativeInput() const { return m_RelativeInput; }
    bool HasMoveInput() const { return !Approximately(glm::length(m_RelativeInput), 0); }

    const InputButton& jumpButton() const { return *jump; }
    const InputButton& rollButton() const { return *roll; }
    std::shared_ptr<const InputButton> GetInputReference(InputReference reference) const;
    /// Null until it has woken.
    std::shared_ptr<CustomInput> customInput() const { return store; }

    const std::string& HorizontalAxisName() const { return m_HorizontalAxisName; }
    const std::string& VerticalAxisName() const { return m_VerticalAxisName; }
    const std::string& Horizontal2AxisName() const { return m_Horizontal2AxisName; }
    const std::string& Vertical2AxisName() const { return m_Vertical2AxisName; }
    const std::string& JumpInputName() const { return m_JumpInputName; }
    const std::string& RollInputName() const { return m_RollInputName; }
    const std::string& DropInputName() const { return m_DropInputName; }

    /// While set, Move and ScrollView keep what they were set to and the store's axes are not read.
    bool manualUpdate = false;

private:
    void OnWake() override;
    void OnStep() override;
    void UpdateJumpAction() { jump->UpdateButton(); }
    void UpdateRollAction() { roll->UpdateButton(); }

    Ref<SceneObject> m_Camera;
    bool useCamera = true;
    std::string m_HorizontalAxisName = "Horizontal";
    std::string m_VerticalAxisName = "Vertical";
    std::string m_Horizontal2AxisName = "LookHorizontal";
    std::string m_Vertical2AxisName = "LookVertical";
    std::string m_JumpInputName = "Jump";
    std::string m_RollInputName = "Roll";
    std::string m_DropInputName = "Drop";

    Vec2 m_Move{0};
    Vec2 m_ScrollView{0};
    Vec3 m_RelativeInput{0};
    std::shared_ptr<CustomInput> store;
    std::shared_ptr<InputButton> jump;
    std::shared_ptr<InputButton> roll;
};

}  // namespace game
