#pragma once

#include <memory>

#include "game/input/input_controllers.h"

namespace game::InputSystem {

/// A scene's source of player input. While it is disabled the player has no control.
class InputManager final : public Component {
public:
    static void Describe(Schema<InputManager>& schema);

    /// Whether any has been enabled in this run.
    static bool Inited() { return *inited; }
    /// The enabled one; may be empty.
    static Ref<InputManager> instance() { return *current; }
    std::shared_ptr<InputSystem::InputController> InputController() const { return controller; }

    /// Raised at every enable.
    static inline StaticEvent<> OnInitInput;

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline RunLocal<bool> inited;
    static inline RunLocal<Ref<InputManager>> current;

    float cameraSensitivity = 1;
    bool mobileControlInEditor = false;
    bool gamepadControl = false;
    std::shared_ptr<CharacterControl> characterControl;
    std::shared_ptr<InputSystem::InputController> controller;
};

/// Base of components that need the device controller, which may come up before or after they start.
class InputInitBehaviour : public Component {
protected:
    void OnStart() override;
    /// Takes the controller; an override calls it and then subscribes. A component that had to wait for the input
    /// manager is called again whenever that is enabled anew.
    virtual void InitInput();

    bool inited = false;
    std::shared_ptr<InputController> inputController;
};

/// Camera speeds for each kind of device.
class InputConfig final : public DataAsset {
public:
    static void Describe(Schema<InputConfig>& schema);

    float MouseCameraSpeed() const { return mouseCameraSpeed; }
    float GamepadCameraSpeed() const { return gamepadCameraSpeed; }

private:
    float mouseCameraSpeed = 0.1f;
    float gamepadCameraSpeed = 2;
};

}  // namespace game::InputSystem
