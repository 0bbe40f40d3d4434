/*
 * Maps the input actions of one device set onto six events. Each subclass supplies only a Layout
 * of accessors, and the base class uses it both to enable the actions and to subscribe to them. A
 * phase of an action then runs through a private handler, which scales the camera value or
 * converts the phase, and on to the listeners of the public event.
 */
#include "game/input/input_controllers.h"

namespace game::InputSystem {

InputController::InputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity, Layout layout)
    : characterControl(std::move(control)), _cameraSensitivity(cameraSensitivity), layout(layout) {}

InputController::~InputController() {
    // The action events would otherwise keep handlers bound to a destroyed object. The actions
    // themselves are not disabled here.
    Unsubscribe();
}

std::vector<InputAction*> InputController::Actions() const {
    const GameplayActions& gameplay = characterControl->Gameplay();
    std::vector<InputAction*> actions;
    for (const Action action :
         {layout.move, layout.camera, layout.jump, layout.roll, layout.speedBooster, layout.timeBooster}) {
        actions.push_back(&(gameplay.*action)());
    }
    if (layout.touch) {
        // These two are enabled and disabled with the rest, but Subscribe attaches no handler to
        // them.
        actions.insert(actions.end(), {&gameplay.Touch(), &gameplay.TouchState()});
    }
    return actions;
}

void InputController::Enable() {
    for (InputAction* action : Actions()) {
        action->Enable();
    }
    Subscribe();
}

void InputController::Disable() {
    for (InputAction* action : Actions()) {
        action->Disable();
    }
    Unsubscribe();
}

// Adds to the list without clearing it, so each call needs an Unsubscribe before the next one.
void InputController::Subscribe() {
    const auto listen = [this](Action which, void (InputController::*handler)(const ActionContext&)) {
        InputAction& action = (characterControl->Gameplay().*which)();
        // The handlers need the canceled phase too, since that is how a release reaches the
        // listeners. Six actions with three phases make 18 subscriptions.
        for (auto* phase : {&action.started, &action.performed, &action.canceled}) {
            subscriptions.push_back(phase->Add(this, handler));
        }
    };
    listen(layout.move, &InputController::Move);
    listen(layout.camera, &InputController::MoveCamera);
    listen(layout.jump, &InputController::Jump);
    listen(layout.roll, &InputController::Roll);
    listen(layout.speedBooster, &InputController::SpeedBooster);
    listen(layout.timeBooster, &InputController::TimeBooster);
}

void InputController::Unsubscribe() {
    // The list is emptied first, so a second call, such as the destructor's after Disable, finds
    // nothing to cancel.
    for (Subscription& subscription : std::exchange(subscriptions, {})) {
        subscription.Cancel();
    }
}

// Differs from the gamepad layout only in the camera action: CameraMove is bound to
// "<Mouse>/delta", which is also the default control path of the camera drag pad.
MobileInputController::MobileInputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity)
    : InputController(std::move(control), cameraSensitivity,
                      {&GameplayActions::MoveGamepad, &GameplayActions::CameraMove, &GameplayActions::JumpGamePad,
                       &GameplayActions::RollGamePad, &GameplayActions::SpeedBoosterGamePad,
                       &GameplayActions::TimeBoostergamePad, true}) {}

GamepadInputController::GamepadInputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity)
    : InputController(std::move(control), cameraSensitivity,
                      {&GameplayActions::MoveGamepad, &GameplayActions::CameraMoveGamepad,
                       &GameplayActions::JumpGamePad, &GameplayActions::RollGamePad,
                       &GameplayActions::SpeedBoosterGamePad, &GameplayActions::TimeBoostergamePad, true}) {}

// Without the touch flag, Actions returns six entries; the other two layouts give eight.
StandaloneInputController::StandaloneInputController(std::shared_ptr<CharacterControl> control, float cameraSensitivity)
    : InputController(std::move(control), cameraSensitivity,
                      {&GameplayActions::Move, &GameplayActions::CameraMove, &GameplayActions::Jump,
                       &GameplayActions::Roll, &GameplayActions::SpeedBooster, &GameplayActions::TimeBooster, false}) {}

}  // namespace game::InputSystem
