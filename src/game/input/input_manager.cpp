/*
 * Builds the scene's device controller and hands it to the components that need it. Enabling a
 * manager creates the controller, then publishes the manager as the current one, then raises
 * OnInitInput. A component that starts after that takes the controller at once, while one that
 * starts earlier waits for the event.
 */
#include "game/input/input_manager.h"

namespace game::InputSystem {

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.Field("cameraSensitivity", &InputManager::cameraSensitivity);
    schema.Field("mobileControlInEditor", &InputManager::mobileControlInEditor);
    schema.Field("gamepadControl", &InputManager::gamepadControl);
}

void InputManager::OnEnable() {
    if (!characterControl) {
        characterControl = std::make_shared<CharacterControl>();
    }
    // A gamepad controller is built anew at every enable, while the mobile one is built once and
    // kept. Both share the one characterControl.
    if (gamepadControl) {
        controller = std::make_shared<GamepadInputController>(characterControl, cameraSensitivity);
    } else if (!controller) {
        controller = std::make_shared<MobileInputController>(characterControl, cameraSensitivity);
    }
    controller->Enable();
    *current = this;
    *inited = true;
    // Raised last, because listeners read instance() and its controller straight away.
    OnInitInput();
}

void InputManager::OnDisable() {
    controller->Disable();
    // Another manager may have been enabled in the meantime, and its claim must stay.
    if (current->Pointer() == this) {
        *current = nullptr;
    }
}

void InputInitBehaviour::OnStart() {
    if (InputManager::instance()) {
        InitInput();
    } else {
        InputManager::OnInitInput.Add(this, &InputInitBehaviour::InitInput);
    }
}

void InputInitBehaviour::InitInput() {
    inputController = InputManager::instance()->InputController();
    inited = true;
}

void InputConfig::Describe(Schema<InputConfig>& schema) {
    schema.Field("mouseCameraSpeed", &InputConfig::mouseCameraSpeed);
    schema.Field("gamepadCameraSpeed", &InputConfig::gamepadCameraSpeed);
}

namespace {
const Registration<InputManager, InputConfig> registration;
}  // namespace

}  // namespace game::InputSystem
