#pragma once

#include <vector>

#include "engine/input/actions.h"
#include "game/prelude.h"

namespace game::InputSystem {

/// Hears every phase of every action of the "Gameplay" map.
class IGameplayActions {
public:
    virtual ~IGameplayActions() = default;

    virtual void OnMove(const ActionContext& context) = 0;
    virtual void OnRoll(const ActionContext& context) = 0;
    virtual void OnCameraMove(const ActionContext& context) = 0;
    virtual void OnJump(const ActionContext& context) = 0;
    virtual void OnRollGamePad(const ActionContext& context) = 0;
    virtual void OnCameraMoveGamepad(const ActionContext& context) = 0;
    virtual void OnJumpGamePad(const ActionContext& context) = 0;
    virtual void OnMoveGamepad(const ActionContext& context) = 0;
    virtual void OnSpeedBooster(const ActionContext& context) = 0;
    virtual void OnSpeedBoosterGamePad(const ActionContext& context) = 0;
    virtual void OnTimeBooster(const ActionContext& context) = 0;
    virtual void OnTimeBoostergamePad(const ActionContext& context) = 0;
    virtual void OnMoveTouchCamera(const ActionContext& context) = 0;
    virtual void OnTouch(const ActionContext& context) = 0;
    virtual void OnTouchState(const ActionContext& context) = 0;
};

/// The actions of the "Gameplay" map by name.
class GameplayActions {
public:
    /// Throws a DataError when the map lacks one of them.
    explicit GameplayActions(InputActionMap& map);

    InputAction& Move() const { return map.Action("Move"); }
    InputAction& Roll() const { return map.Action("Roll"); }
    InputAction& CameraMove() const { return map.Action("CameraMove"); }
    InputAction& Jump() const { return map.Action("Jump"); }
    InputAction& RollGamePad() const { return map.Action("RollGamePad"); }
    InputAction& CameraMoveGamepad() const { return map.Action("CameraMoveGamepad"); }
    InputAction& JumpGamePad() const { return map.Action("JumpGamePad"); }
    InputAction& MoveGamepad() const { return map.Action("MoveGamepad"); }
    InputAction& SpeedBooster() const { return map.Action("SpeedBooster"); }
    InputAction& SpeedBoosterGamePad() const { return map.Action("SpeedBoosterGamePad"); }
    InputAction& TimeBooster() const { return map.Action("TimeBooster"); }
    InputAction& TimeBoostergamePad() const { return map.Action("TimeBoostergamePad"); }
    InputAction& MoveTouchCamera() const { return map.Action("MoveTouchCamera"); }
    InputAction& Touch() const { return map.Action("Touch"); }
    InputAction& TouchState() const { return map.Action("TouchState"); }

    InputActionMap& Get() const { return map; }
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool enabled() const { return map.Enabled(); }
    /// Replaces the object that hears the actions; null for none. It must live until it is replaced.
    void SetCallbacks(IGameplayActions* callbacks);

private:
    InputActionMap& map;
    std::vector<Subscription> callbackSubscriptions;
};

/// The game's action asset: what the player can do, and the controls that do it.
class CharacterControl {
public:
    CharacterControl();

    GameplayActions& Gameplay() { return m_Gameplay; }
    /// It holds the filters `bindingMask` and `devices`.
    InputActionAsset& asset() { return actions; }
    void Enable() { m_Gameplay.Enable(); }
    void Disable() { m_Gameplay.Disable(); }

    auto begin() { return m_Gameplay.Get().Actions().begin(); }
    auto end() { return m_Gameplay.Get().Actions().end(); }
    bool Contains(const InputAction& action);
    /// Null when there is none of that name, unless that is to throw a DataError.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false);
    /// The first action with a binding that uses the path; null when there is none.
    InputAction* FindBinding(std::string_view path);

private:
    InputActionAsset actions;
    GameplayActions m_Gameplay;
};

}  // namespace game::InputSystem
