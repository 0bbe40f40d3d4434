#pragma once

#include <memory>
#include <vector>

#include "game/input/character_control.h"
#include "game/input/custom_input.h"

namespace game::InputSystem {

/// Turns the actions of one set of devices into the six things that a player asks for.
class InputController {
public:
    virtual ~InputController();

    /// Enables its actions and then subscribes to them.
    void Enable();
    /// Disables its actions and then unsubscribes, so listeners still hear what that cancels.
    void Disable();
    void Subscribe();
    void Unsubscribe();

    Event<Vec2> OnMove;
    /// Already scaled by the sensitivity.
    Event<Vec2> OnCameraMove;
    Event<ButtonPhase> OnJump;
    Event<ButtonPhase> OnRoll;
    Event<ButtonPhase> OnSpeedBooster;
    Event<ButtonPhase> OnTimeBooster;

protected:
    using Action = InputAction& (GameplayActions::*)() const;

    /// The action behind each event.
    struct Layout {
        Action move;
        Action camera;
        Action jump;
        Action roll;
        Action speedBooster;
        Action timeBooster;
        bool touch;  ///< The touch actions are enabled too.
    };

    InputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity, Layout layout);

private:
    void Move(const ActionContext& context) { OnMove(context.value); }
    void MoveCamera(const ActionContext& context) { OnCameraMove(context.value * _cameraSensitivity); }
    void Jump(const ActionContext& context) { OnJump(PhaseOf(context)); }
    void Roll(const ActionContext& context) { OnRoll(PhaseOf(context)); }
    void SpeedBooster(const ActionContext& context) { OnSpeedBooster(PhaseOf(context)); }
    void TimeBooster(const ActionContext& context) { OnTimeBooster(PhaseOf(context)); }
    static ButtonPhase PhaseOf(const ActionContext& context) { return static_cast<ButtonPhase>(context.phase); }
    std::vector<InputAction*> Actions() const;

    std::shared_ptr<CharacterControl> characterControl;
    float _cameraSensitivity;
    Layout layout;
    std::vector<Subscription> subscriptions;
};

/// The gamepad controls, which the on-screen controls and the desktop keys feed too, with the view dragged.
class MobileInputController final : public InputController {
public:
    MobileInputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity);
};

/// The gamepad controls, with the view on the right stick.
class GamepadInputController final : public InputController {
public:
    GamepadInputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity);
};

/// Keyboard and mouse only.
class StandaloneInputController final : public InputController {
public:
    StandaloneInputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity);
};

}  // namespace game::InputSystem
