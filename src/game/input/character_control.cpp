/*
 * Builds the input actions from JSON text and finds them by name or by control path.
 * CharacterControl parses the text into its asset, then hands the "Gameplay" map to
 * GameplayActions, which looks up each name of the handler table at once. The same table drives
 * SetCallbacks, so the JSON, the table and the accessors of GameplayActions must agree on every
 * name.
 */
#include "game/input/character_control.h"

#include <algorithm>

namespace game::InputSystem {
namespace {

constexpr std::string_view kAssetName = "CharacterControl";
// Names are matched as text at run time, so a renamed action must change here, in kHandlers and in
// its accessor together. That includes the case of letters: "TimeBoostergamePad" is spelt unlike
// "SpeedBoosterGamePad".
constexpr std::string_view kAsset = R"({"maps": [{"name": "Gameplay", "actions": [
    {"name": "Move", "type": "PassThrough", "bindings": [{"name": "WASD", "composite": "2DVector",
        "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d"}]},
    {"name": "Roll", "type": "Button", "bindings": ["<Keyboard>/shift"]},
    {"name": "CameraMove", "type": "PassThrough", "bindings": ["<Mouse>/delta"]},
    {"name": "Jump", "type": "Button", "bindings": ["<Keyboard>/space"]},
    {"name": "RollGamePad", "type": "Button", "bindings": ["<Gamepad>/buttonSouth"]},
    {"name": "CameraMoveGamepad", "type": "PassThrough", "bindings": ["<Gamepad>/rightStick"]},
    {"name": "JumpGamePad", "type": "Button", "bindings": ["<Gamepad>/buttonEast"]},
    {"name": "MoveGamepad", "type": "PassThrough", "bindings": ["<Gamepad>/leftStick"]},
    {"name": "SpeedBooster", "type": "Button", "bindings": ["<Keyboard>/e"]},
    {"name": "SpeedBoosterGamePad", "type": "Button", "bindings": ["<Gamepad>/rightTrigger"]},
    {"name": "TimeBooster", "type": "Button", "bindings": ["<Keyboard>/q"]},
    {"name": "TimeBoostergamePad", "type": "Button", "bindings": ["<Gamepad>/leftTrigger"]},
    {"name": "MoveTouchCamera", "type": "PassThrough", "bindings": ["<Touchscreen>/delta"]},
    {"name": "Touch", "type": "PassThrough", "bindings": ["<Touchscreen>/position"]},
    {"name": "TouchState", "type": "Value", "bindings": ["<Touchscreen>/primaryTouch"]}]}]})";

struct Handler {
    std::string_view action;
    void (IGameplayActions::*method)(const ActionContext&);
};

// An action that is added to the JSON but not here is neither checked at construction nor passed
// on to the callbacks.
constexpr Handler kHandlers[] = {
    {"Move", &IGameplayActions::OnMove},
    {"Roll", &IGameplayActions::OnRoll},
    {"CameraMove", &IGameplayActions::OnCameraMove},
    {"Jump", &IGameplayActions::OnJump},
    {"RollGamePad", &IGameplayActions::OnRollGamePad},
    {"CameraMoveGamepad", &IGameplayActions::OnCameraMoveGamepad},
    {"JumpGamePad", &IGameplayActions::OnJumpGamePad},
    {"MoveGamepad", &IGameplayActions::OnMoveGamepad},
    {"SpeedBooster", &IGameplayActions::OnSpeedBooster},
    {"SpeedBoosterGamePad", &IGameplayActions::OnSpeedBoosterGamePad},
    {"TimeBooster", &IGameplayActions::OnTimeBooster},
    {"TimeBoostergamePad", &IGameplayActions::OnTimeBoostergamePad},
    {"MoveTouchCamera", &IGameplayActions::OnMoveTouchCamera},
    {"Touch", &IGameplayActions::OnTouch},
    {"TouchState", &IGameplayActions::OnTouchState},
};

}  // namespace

GameplayActions::GameplayActions(InputActionMap& map) : map(map) {
    for (const Handler& handler : kHandlers) {
        // The result is dropped on purpose: the lookup throws for a missing name, so a mismatch
        // shows at construction and not at the first use of an accessor.
        map.Action(handler.action);
    }
}

void GameplayActions::SetCallbacks(IGameplayActions* callbacks) {
    // The exchange leaves the member empty before the new subscriptions go in, so the old object
    // hears nothing more, even when the new one is null.
    for (Subscription& subscription : std::exchange(callbackSubscriptions, {})) {
        subscription.Cancel();
    }
    if (!callbacks) {
        return;
    }
    for (const Handler& handler : kHandlers) {
        InputAction& action = map.Action(handler.action);
        // One method hears three phases and must tell them apart by the context. The 15 entries of
        // the table make 45 subscriptions.
        for (auto* phase : {&action.started, &action.performed, &action.canceled}) {
            callbackSubscriptions.push_back(phase->Add(callbacks, handler.method));
        }
    }
}

// The asset must be declared before m_Gameplay in the class: members are built in that order, and
// m_Gameplay keeps a reference to a map that it gets from the asset.
CharacterControl::CharacterControl() : actions(Json::Parse(kAsset, kAssetName)), m_Gameplay(actions.Map("Gameplay")) {}

bool CharacterControl::Contains(const InputAction& action) {
    // Compares addresses, so an action of the same name from another asset is not contained.
    return FindAction(action.Name()) == &action;
}

InputAction* CharacterControl::FindAction(std::string_view name, bool throwIfNotFound) {
    // Looks before it asks, because Action throws for an unknown name. With throwIfNotFound set, a
    // missing name goes on to Action for just that reason.
    const bool exists = std::ranges::count(*this, name, &InputAction::Name) > 0;
    return exists || throwIfNotFound ? &m_Gameplay.Get().Action(name) : nullptr;
}

InputAction* CharacterControl::FindBinding(std::string_view path) {
    for (InputAction& action : *this) {
        for (const InputBinding& binding : action.Bindings()) {
            // The path must match in full: "<Gamepad>/buttonSouth" finds RollGamePad, while
            // "buttonSouth" alone finds nothing.
            if (std::ranges::count(binding.Paths(), path) > 0) {
                return &action;
            }
        }
    }
    return nullptr;
}

}  // namespace game::InputSystem
