/*
 * Writes what a driver wants into the input store of its character. The base class finds the store
 * and offers the writes for axes and button phases, with a timed block on jump and roll.
 * CharacterInputController connects those writes to the events of the player's current input
 * controller. It does so once the InputManager exists and the component is active, whichever comes
 * first.
 */
#include "game/input/input_drivers.h"

#include <algorithm>
#include <numeric>

#include "game/input/input_manager.h"

namespace game {

void AbtractInputController::Describe(Schema<AbtractInputController>& schema) {
    schema.Field("delayAction", &AbtractInputController::delayAction);
}

void AbtractInputController::Init() {
    controllerInputManager = Owner().Require<ControllerInputManager>();
    // The store is created when the ControllerInputManager wakes, so null here means that it has
    // not woken yet.
    customInput = controllerInputManager->customInput();
    if (!customInput) {
        throw DataError("the ControllerInputManager must stand before the driver");
    }
}

void AbtractInputController::Move(Vec2 direction) {
    // Without a store, as before Init, the input is dropped.
    if (customInput) {
        customInput->SetAxis(controllerInputManager->HorizontalAxisName(), direction.x);
        customInput->SetAxis(controllerInputManager->VerticalAxisName(), direction.y);
    }
}

void AbtractInputController::Rotate(Vec2 direction) {
    if (customInput) {
        customInput->SetAxis(controllerInputManager->Horizontal2AxisName(), direction.x);
        customInput->SetAxis(controllerInputManager->Vertical2AxisName(), direction.y);
    }
}

void AbtractInputController::Jump(ButtonPhase phase) {
    // Phases that arrive during the block are dropped and not replayed afterwards.
    if (customInput && !blockAction) {
        customInput->SetButtonState(controllerInputManager->JumpInputName(), phase);
    }
}

void AbtractInputController::Roll(ButtonPhase phase) {
    if (!blockAction) {
        // Drop writes to the roll button without looking at blockAction, so the block is checked
        // here.
        Drop(phase);
    }
}

void AbtractInputController::Drop(ButtonPhase phase) {
    if (customInput) {
        customInput->SetButtonState(controllerInputManager->RollInputName(), phase);
    }
}

void AbtractInputController::RemoveSpeed(float added) {
    // Removes one entry at most: with 2 added twice, one 2 remains. The comparison is exact, so
    // pass the very value that was added; an unknown value changes nothing.
    if (const auto found = std::ranges::find(addedParameters, added); found != addedParameters.end()) {
        addedParameters.erase(found);
    }
}

float AbtractInputController::speed() const {
    // The float start value keeps the sum in float, since an int 0 would cut off fractions at each
    // step. With 1.5 and 0.5 added the result is 2, and with nothing added it is 0.
    return std::accumulate(addedParameters.begin(), addedParameters.end(), 0.0f);
}

void AbtractInputController::MakeDelay() {
    if (customInput && (customInput->GetButtonDown(controllerInputManager->RollInputName()) ||
                        customInput->GetButtonDown(controllerInputManager->JumpInputName()))) {
        StartRoutine(MakeAction());
    }
}

Routine AbtractInputController::MakeAction() {
    blockAction = true;
    // The flag stays set across this wait, and Jump and Roll test it on each call.
    co_await Seconds(delayAction);
    blockAction = false;
}

void CharacterInputController::Init() {
    AbtractInputController::Init();
    // Listens first and then checks for a manager that is already there, so either one may be
    // created first.
    InputSystem::InputManager::OnInitInput.Add(this, &CharacterInputController::InitInput);
    if (InputSystem::InputManager::instance()) {
        InitInput();
    }
}

void CharacterInputController::InitInput() {
    controller = InputSystem::InputManager::instance()->InputController();
    inputInited = true;
    Subscribe();
}

void CharacterInputController::Subscribe() {
    // Cancelling first means that a repeated call, for instance after InitInput has fetched
    // another controller, leaves one set of handlers.
    Unsubscribe();
    // The controller is unset until InitInput has run, so inputInited must be tested before it is
    // used.
    if (inputInited && ActiveAndEnabled()) {
        handlers = {controller->OnMove.Add(this, &CharacterInputController::Move),
                    controller->OnCameraMove.Add(this, &CharacterInputController::Rotate),
                    controller->OnJump.Add(this, &CharacterInputController::Jump),
                    controller->OnRoll.Add(this, &CharacterInputController::Roll),
                    controller->OnRoll.Add(this, &CharacterInputController::Drop)};
    }
}

void CharacterInputController::Unsubscribe() {
    for (Subscription& handler : std::exchange(handlers, {})) {
        handler.Cancel();
    }
}

namespace {
const Registration<CharacterInputController> registration;
}  // namespace

}  // namespace game
