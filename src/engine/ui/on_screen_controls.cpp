/*
 * Turns presses and drags on interface elements into values of virtual device controls. The
 * pointer callbacks work out a value and pass it to a VirtualControl, which writes it to Devices
 * and remembers whether it was nonzero. Lifting the finger or disabling the element ends in
 * Release, which sends zero only while something is held.
 */
#include "engine/ui/on_screen_controls.h"

namespace engine {

void VirtualControl::Send(const std::string& path, Vec2 value) {
    Service<Devices>().SetVirtualControl(path, value);
    // Set after the call, so a path that makes it throw leaves the old state.
    held = value != Vec2(0);
}

void VirtualControl::Release(const std::string& path) {
    if (held) {
        Send(path, Vec2(0));
    }
}

void OnScreenStick::Describe(Schema<OnScreenStick>& schema) {
    schema.Field("controlPath", &OnScreenStick::controlPath);
    schema.Field("movementRange", &OnScreenStick::movementRange);
    schema.Field("knob", &OnScreenStick::knob);
}

void OnScreenStick::OnPointerDown(const PointerEvent& eventData) {
    finger = finger.value_or(eventData.finger);
    OnDrag(eventData);
}

void OnScreenStick::OnPointerUp(const PointerEvent& eventData) {
    if (finger == eventData.finger) {
        LetGo();
    }
}

void OnScreenStick::OnDrag(const PointerEvent& eventData) {
    if (finger != eventData.finger) {
        return;
    }
    const RectTransform& rect = RectTransform::Of(Owner());
    const Vec2 offset = rect.ScreenToLocal(eventData.position) - rect.LocalRect().Centre();
    // With a movementRange of 100, an offset of (150, 0) is cut to (100, 0) and sent as (1, 0).
    const Vec2 push(ClampLength(Vec3(offset, 0), movementRange));
    if (knob) {
        knob->SetAnchoredPosition(push);
    }
    control.Send(controlPath, push / movementRange);
}

void OnScreenStick::LetGo() {
    finger.reset();
    if (knob) {
        knob->SetAnchoredPosition(Vec2(0));
    }
    control.Release(controlPath);
}

void OnScreenButton::Describe(Schema<OnScreenButton>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("controlPath", &OnScreenButton::controlPath);
}

void OnScreenButton::OnDisable() {
    Selectable::OnDisable();
    // A disabled component is sent no OnPointerUp, so the control would stay down without this.
    control.Release(controlPath);
}

void OnScreenButton::OnPointerDown(const PointerEvent& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsPressed()) {
        control.Send(controlPath, {1, 0});
    }
}

void OnScreenButton::OnPointerUp(const PointerEvent& eventData) {
    Selectable::OnPointerUp(eventData);
    if (!IsPressed()) {
        control.Release(controlPath);
    }
}

void TouchPad::Describe(Schema<TouchPad>& schema) {
    schema.Field("sensitivity", &TouchPad::sensitivity);
}

namespace {
const Registration<OnScreenStick, OnScreenButton, TouchPad> registration;
}

}  // namespace engine
