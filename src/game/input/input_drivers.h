#pragma once

#include <memory>
#include <vector>

#include "game/input/controller_input_manager.h"
#include "game/input/input_controllers.h"

namespace game {

/// Base of what writes a character's input store: the player's driver or the rival's. It stands after the
/// ControllerInputManager on the character.
class AbtractInputController : public Component {
public:
    static void Describe(Schema<AbtractInputController>& schema);

    void Move(Vec2 direction);
    void Rotate(Vec2 direction);
    /// These two write nothing while actions are blocked.
    void Jump(ButtonPhase phase);
    void Roll(ButtonPhase phase);
    /// Writes the roll button, blocked or not.
    void Drop(ButtonPhase phase);

    /// Skills and boosters add to the running speed; Locomotion turns the sum into a factor.
    void AddSpeed(float added) { addedParameters.push_back(added); }
    /// Takes back one addition of that size, if there is one.
    void RemoveSpeed(float added);
    float speed() const;

    void SetDelay(float delay) { delayAction = delay; }
    /// Blocks actions for the delay if the store has jump or roll as just pressed.
    void MakeDelay();

protected:
    void OnWake() override { Init(); }
    virtual void Init();
    bool ActionsBlocked() const { return blockAction; }

    Ref<ControllerInputManager> controllerInputManager;
    std::shared_ptr<CustomInput> customInput;

private:
    Routine MakeAction();

    std::vector<float> addedParameters;
    bool blockAction = false;
    float delayAction = 1.5f;
};

/// The player's driver: it writes what the scene's device controller reports.
class CharacterInputController : public AbtractInputController {
public:
    /// Null until the scene's input has come up.
    std::shared_ptr<InputSystem::InputController> InputController() const { return controller; }

protected:
    void Init() override;
    virtual void InitInput();

private:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    /// Leaves it subscribed exactly once, however often it is called.
    void Subscribe();
    void Unsubscribe();

    bool inputInited = false;
    std::shared_ptr<InputSystem::InputController> controller;
    std::vector<Subscription> handlers;
};

}  // namespace game
