#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace engine {

/// Holds a device control, named by a path such as "<Gamepad>/leftStick", on behalf of an interface element.
class VirtualControl {
public:
    /// Throws for an unknown path.
    void Send(const std::string& path, Vec2 value);
    /// Lets go, if it holds anything.
    void Release(const std::string& path);

private:
    bool held = false;
};

/// A stick that is pushed from the centre of its rectangle. It follows the first finger that comes down on it.
class OnScreenStick final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<OnScreenStick>& schema);

private:
    void OnDisable() override { LetGo(); }
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    bool DragsAtOnce() const override { return true; }
    void LetGo();

    std::string controlPath = "<Gamepad>/leftStick";
    float movementRange = 100;  ///< The push that gives a value of 1.
    Ref<RectTransform> knob;

    VirtualControl control;
    std::optional<FingerId> finger;
};

/// A device button that is down while a finger is on it.
class OnScreenButton final : public Selectable {
public:
    static void Describe(Schema<OnScreenButton>& schema);

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;

    std::string controlPath;
    VirtualControl control;
};

/// Holds the sensitivity of a touch pad per axis, as a setting writes it. It reads no drags: an on-screen control
/// that feeds a device control does that.
class TouchPad final : public Component {
public:
    static void Describe(Schema<TouchPad>& schema);

    Vec2 Sensitivity() const { return sensitivity; }
    void SetSensitivity(Vec2 value) { sensitivity = value; }

private:
    Vec2 sensitivity{1};
};

}  // namespace engine
