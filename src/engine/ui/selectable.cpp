/*
 * Turns pointer events into the behaviour of buttons, toggles and sliders. Selectable counts
 * presses and derives the tint and scale from them, and the controls ask its AcceptsInput before
 * they act on a click or drag. Toggle and Slider send clicks, drags and calls from code through
 * one setter each, which raises the event only on a real change. A slider's parts follow its value
 * at the next layout.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.9f, 1};
constexpr Color kDisabledTint{0.62f, 0.64f, 0.7f, 0.6f};
constexpr float kPressedScale = 0.95f;
constexpr double kReleaseSeconds = 0.12;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::interactable);
    schema.Field("feedback", &Selectable::feedback);
    schema.Operation("SetInteractable", &Selectable::SetInteractable);
}

// Walks from its own object up to the root. One enabled group that is not interactable is enough
// to block it, whatever the groups above or below say.
bool Selectable::AcceptsInput() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) {
            return false;
        }
    }
    return interactable && ActiveAndEnabled();
}

// Looks at its own flag only, so a canvas group that blocks input does not dim it here. Without
// feedback, neither a press nor the flag changes the colour.
Color Selectable::Tint() const {
    return interactable || !feedback ? Lerp(Color(), kPressedTint, PressDepth()) : kDisabledTint;
}

float Selectable::Scale() const {
    return Lerp(1.0f, kPressedScale, PressDepth());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (AcceptsInput()) {
        ++presses;
    }
}

// Does not ask AcceptsInput, so that a control switched off during a press is still released. The
// count can already be 0, when the press was refused or OnDisable cleared it.
void Selectable::OnPointerUp(const PointerEvent&) {
    if (presses > 0) {
        --presses;
        releasedAt = Time::RealNow();
    }
}

// 1 while any press is held, then falls evenly to 0. At 0.03 seconds after release it is 0.75,
// which gives a scale of 0.9625.
float Selectable::PressDepth() const {
    if (!feedback) {
        return 0;
    }
    return IsPressed() ? 1 : Clamp01(static_cast<float>(1 - (Time::RealNow() - releasedAt) / kReleaseSeconds));
}

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) {
        onClick();
    }
}

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("whenOn", &Toggle::whenOn);
    schema.Field("whenOff", &Toggle::whenOff);
    schema.Field("onValueChanged", &Toggle::onValueChanged);
    schema.Operation("SetIsOn", &Toggle::SetIsOn);
}

// The flag changes before anything else, so a repeated call returns at once. Switching the others
// off skips the group loop, as their value is false, and so goes no deeper.
void Toggle::SetIsOn(bool value) {
    if (std::exchange(isOn, value) == value) {
        return;
    }
    if (const Ref<ToggleGroup> group = Owner().GetInParent<ToggleGroup>(); group && value) {
        for (const Ref<Toggle>& other : group->Owner().GetAllInChildren<Toggle>(Inactive::Include)) {
            // A toggle that belongs to a group nested inside this one is left alone.
            if (other.Pointer() != this && other->Owner().GetInParent<ToggleGroup>() == group) {
                other->SetIsOn(false);
            }
        }
    }
    // Comes after the others have hidden their objects, so one that two tabs share ends up active.
    ShowState();
    onValueChanged(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const Ref<ToggleGroup> group = Owner().GetInParent<ToggleGroup>();
    // In a group without allowSwitchOff, a click cannot switch off the toggle that is on;
    // SetIsOn(false) from code still can.
    if (AcceptsInput() && (!isOn || !group || group->allowSwitchOff)) {
        SetIsOn(!isOn);
    }
}

// Hides before it shows, so an object in both lists stays active. On waking it applies the
// authored state without raising the event.
void Toggle::ShowState() {
    SetAllActive(isOn ? whenOff : whenOn, false);
    SetAllActive(isOn ? whenOn : whenOff, true);
}

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("value", &Slider::value);
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("onValueChanged", &Slider::onValueChanged);
    schema.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    // Written so that a NaN fails the comparison and becomes minValue.
    const float clamped = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    if (std::exchange(value, clamped) != clamped) {
        onValueChanged(clamped);
    }
}

void Slider::OnPointerDown(const PointerEvent& eventData) {
    Selectable::OnPointerDown(eventData);
    OnDrag(eventData);
}

void Slider::OnDrag(const PointerEvent& eventData) {
    if (AcceptsInput()) {
        // The handle's anchors are fractions of its parent, so the pointer is measured along that
        // same rectangle. On a track from -100 to 100, a pointer at 50 is 0.75 of the way, or 7.5
        // in a range of 0 to 10.
        const RectTransform& track = RectTransform::Of(handle ? *handle->Owner().Parent() : Owner());
        const Rect rect = track.LocalRect();
        SetValue(
            Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, track.ScreenToLocal(eventData.position).x)));
    }
}

// Sets anchors rather than slots, and keeps the vertical ones as authored. The handle's two
// horizontal anchors coincide, so it moves without stretching.
void Slider::Arrange(const Rect&, std::span<RectTransform* const>) {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->SetAnchors({{0, fill->Anchors().min.y}, {fraction, fill->Anchors().max.y}});
    }
    if (handle) {
        handle->SetAnchors({{fraction, handle->Anchors().min.y}, {fraction, handle->Anchors().max.y}});
    }
}

namespace {
const Registration<Button, Toggle, ToggleGroup, Slider> registration;
}

}  // namespace engine
