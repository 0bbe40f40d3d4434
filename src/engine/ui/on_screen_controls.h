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

/// Turns drags over its rectangle into two axes.
class TouchPad final : public Component, public DragHandler {
public:
    static void Describe(Schema<TouchPad>& schema);

    Vec2 Sensitivity() const { return sensitivity; }
    void SetSensitivity(Vec2 value) { sensitivity = value; }
    /// The pixels dragged in this frame, times the sensitivity.
    Vec2 Axes() const { return draggedInFrame == Time::Frame() ? delta * sensitivity : Vec2(0); }

private:
    void OnDrag(const PointerEvent& eventData) override;

    Vec2 sensitivity{1};
    Vec2 delta{0};
    std::uint64_t draggedInFrame = 0;
};

}  // namespace engine
