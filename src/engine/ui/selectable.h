#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Base of the controls. One is drawn, with its children, a little smaller and darker while it is pressed, and dimmed
/// while it is not interactable.
class Selectable : public Component, public PressHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it would react now: its own flag, and those of the canvas groups above it.
    bool AcceptsInput() const;

    Color Tint() const;
    float Scale() const;

protected:
    explicit Selectable(bool feedback = true) : feedback(feedback) {}

    void OnDisable() override { presses = 0; }
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    bool IsPressed() const { return presses > 0; }

private:
    float PressDepth() const;

    bool interactable = true;
    bool feedback;  ///< Whether a press shows.
    int presses = 0;
    double releasedAt = -1;
};

class Button final : public Selectable, public ClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    AuthoredEvent<> onClick;

private:
    void OnPointerClick(const PointerEvent& eventData) override;
};

/// Of the toggles below it, at most one is on.
class ToggleGroup final : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    bool allowSwitchOff = false;  ///< Whether a click on the one that is on switches it off.
};

/// A switch or a tab. It keeps the objects of `whenOn` active while it is on, and those of `whenOff` while it is not.
class Toggle final : public Selectable, public ClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// A change first switches the rest of its group off, and then raises the event.
    void SetIsOn(bool value);

    AuthoredEvent<bool> onValueChanged;

private:
    void OnWake() override { ShowState(); }
    void OnPointerClick(const PointerEvent& eventData) override;
    void ShowState();

    bool isOn = false;
    std::vector<Ref<SceneObject>> whenOn;
    std::vector<Ref<SceneObject>> whenOff;
};

/// A horizontal slider. `fill` reaches from the left of its parent to the value; `handle` travels across its parent.
class Slider final : public Selectable, public DragHandler, public LayoutRule {
public:
    static void Describe(Schema<Slider>& schema);
    Slider() : Selectable(false) {}

    float Value() const { return value; }
    /// Clamps to the range; a change raises the event.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    AuthoredEvent<float> onValueChanged;

private:
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    bool DragsAtOnce() const override { return true; }
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

}  // namespace engine
