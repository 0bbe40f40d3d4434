/*
 * Collects reports from the input devices and turns them into a state that holds still for a
 * frame. Reports wait in a queue until BeginFrame applies them in order; one whose Apply returns
 * false stays at the front, with all behind it, for the next frame. That way a press and release
 * arriving together are still seen one after the other. Read then merges virtual controls,
 * keyboard and mouse, touch and gamepads by taking the strongest, and onUpdate tells the actions
 * to look again.
 */
#include "engine/input/devices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// The game samples the look input once per physics step, so the mouse gives a speed, not a distance per frame: the
// view then turns equally far at any frame rate. Smoothing evens out frames that a mouse report happens to miss.
constexpr float kLookPixelsPerSecond = 900;
constexpr float kLookSmoothingSeconds = 0.025f;
// Smoothing only approaches 0, so a slower look is set to rest; otherwise an action bound to it
// would go on changing long after the mouse stopped.
constexpr float kSlowestLook = 0.002f;
constexpr float kStickDeadZone = 0.15f;

std::size_t Index(auto member) {
    return static_cast<std::size_t>(member);
}

Vec2 Stronger(Vec2 a, Vec2 b) {
    return glm::dot(b, b) > glm::dot(a, a) ? b : a;
}

// Rescales what lies beyond the dead zone, so the value grows from 0 at its edge instead of
// jumping to 0.15. A length of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
Vec2 WithoutDeadZone(Vec2 stick) {
    return Normalized(stick) * InverseLerp(kStickDeadZone, 1, glm::length(stick));
}

bool IsOver(const Finger& finger) {
    return finger.phase == FingerPhase::Ended || finger.phase == FingerPhase::Cancelled;
}

// Real time is used, so the look speed does not depend on the game's time scale.
const SystemRegistration state(Phase::Devices, [] { Service<Devices>().BeginFrame(Time::RealDelta()); });
const SystemRegistration actions(Phase::Actions, [] { Service<Devices>().onUpdate(); });

}  // namespace

void Devices::Report(DeviceReport report) {
    waiting.push_back(std::move(report));
}

void Devices::BeginFrame(float realSeconds) {
    ForgetLastFrame();
    // A report leaves the queue only once applied. Stopping at the first refusal keeps the order
    // across all devices.
    while (!waiting.empty() && std::visit([this](const auto& report) { return Apply(report); }, waiting.front())) {
        waiting.pop_front();
    }
    FollowMouseLook(realSeconds);
}

void Devices::ForgetLastFrame() {
    // Fingers that ended were visible for one frame. They must go before the loop below, which
    // would mark them as held again.
    std::erase_if(fingers, IsOver);
    for (Finger& finger : fingers) {
        finger.phase = FingerPhase::Held;
        finger.delta = Vec2(0);
    }
    wheel = Vec2(0);
    changedKeys.reset();
    changedButtons.reset();
    strokes.clear();
    typedText.clear();
}

bool Devices::Apply(const report::KeyChanged& change) {
    const std::size_t key = Index(change.key);
    if (heldKeys[key] != change.down) {
        // A key changes at most once a frame. If down, up and down arrive together, they take
        // effect in three successive frames.
        if (changedKeys[key]) {
            return false;
        }
        changedKeys[key] = true;
        heldKeys[key] = change.down;
    }
    // A repeated down of a held key changes no state but still counts as a stroke.
    if (change.down) {
        strokes.push_back(change.key);
    }
    return true;
}

bool Devices::Apply(const report::TextTyped& typed) {
    typedText += typed.text;
    return true;
}

bool Devices::Apply(const report::FingerChanged& change) {
    const auto finger = std::ranges::find(fingers, change.id, &Finger::id);
    if (finger == fingers.end()) {
        if (change.phase == FingerPhase::Began) {
            fingers.push_back({change.id, FingerPhase::Began, change.position});
        }
    } else if (finger->phase != FingerPhase::Held) {
        // Moves add up while the finger is held, but once it has begun or ended in this frame, its
        // next report waits. A quick tap therefore spans at least two frames.
        return false;
    } else {
        finger->delta += change.position - finger->position;
        finger->position = change.position;
        finger->phase = change.phase == FingerPhase::Began ? FingerPhase::Held : change.phase;
    }
    pointerPosition = change.position;
    return true;
}

bool Devices::Apply(const report::WheelTurned& turn) {
    wheel += turn.notches;
    return true;
}

bool Devices::Apply(const report::MouseLooked& look) {
    lookPixels += look.pixels;
    return true;
}

bool Devices::Apply(const report::GamepadChanged& change) {
    const std::size_t control = Index(change.control);
    Vec2& value = gamepads[change.gamepad][control];
    if (change.control == Control::LeftStick || change.control == Control::RightStick) {
        value = WithoutDeadZone(change.value);
        return true;
    }
    // Only crossing between 0 and above 0 is limited to once a frame; a trigger going from 0.2 to
    // 0.8 is applied at once. The mark is kept per control and shared by all gamepads.
    if ((value.x > 0) != (change.value.x > 0)) {
        if (changedButtons[control]) {
            return false;
        }
        changedButtons[control] = true;
    }
    value = change.value;
    return true;
}

bool Devices::Apply(const report::GamepadUnplugged& unplugged) {
    gamepads.erase(unplugged.gamepad);
    return true;
}

bool Devices::Apply(const report::FocusLost&) {
    // Waits a frame if a finger has just begun, so that its beginning is seen before its
    // cancellation.
    if (std::ranges::count(fingers, FingerPhase::Began, &Finger::phase) > 0) {
        return false;
    }
    // A key released while another window has the focus may never be reported, and would otherwise
    // stay held.
    heldKeys.reset();
    for (Finger& finger : fingers) {
        if (!IsOver(finger)) {
            finger.phase = FingerPhase::Cancelled;
        }
    }
    return true;
}

void Devices::FollowMouseLook(float realSeconds) {
    // No time has passed to divide by; the pixels are kept for the next frame.
    if (realSeconds <= 0) {
        return;
    }
    // 15 pixels in a frame of 1/60 s are 900 pixels per second, a speed of 1.
    const Vec2 speed = lookPixels / (realSeconds * kLookPixelsPerSecond);
    // The exponential makes smoothing independent of the frame rate: two short frames close as
    // much of the gap as one of their combined length. A frame of 1/60 s closes about 49% of it.
    lookSpeed = Lerp(lookSpeed, speed, 1 - std::exp(-realSeconds / kLookSmoothingSeconds));
    if (glm::length(lookSpeed) < kSlowestLook) {
        lookSpeed = Vec2(0);
    }
    lookPixels = Vec2(0);
}

Vec2 Devices::Read(Control control) const {
    Vec2 value = Stronger(virtualControls[Index(control)], Stronger(ReadDesktop(control), ReadTouch(control)));
    // The right stick stands in for the mouse, so a binding to the mouse's delta also answers to a
    // gamepad.
    const Control onGamepad = control == Control::MouseDelta ? Control::RightStick : control;
    for (const auto& [id, controls] : gamepads) {
        value = Stronger(value, controls[Index(onGamepad)]);
    }
    return value;
}

Vec2 Devices::ReadDesktop(Control control) const {
    // Gives 1 if any of the keys is held, so D and the right arrow together are no faster than
    // one.
    const auto held = [this](auto... keys) { return (IsHeld(keys) || ...) ? 1.0f : 0.0f; };
    switch (control) {
        case Control::LeftStick:
            return Normalized(Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                                   held(Key::W, Key::Up) - held(Key::S, Key::Down)));
        case Control::ButtonEast:
            return {held(Key::Space), 0};
        case Control::ButtonSouth:
            return {held(Key::Shift), 0};
        case Control::RightTrigger:
            return {held(Key::E), 0};
        case Control::LeftTrigger:
            return {held(Key::Q), 0};
        case Control::MouseDelta:
            return lookSpeed;
        default:
            return Vec2(0);
    }
}

Vec2 Devices::ReadTouch(Control control) const {
    // Only the finger longest in the list counts. In the frame where it ends, touch reads as rest
    // even if another is down; that one takes over in the next frame.
    if (fingers.empty() || IsOver(fingers.front())) {
        return Vec2(0);
    }
    switch (control) {
        case Control::TouchDelta:
            return fingers.front().delta;
        case Control::TouchPosition:
            return fingers.front().position;
        case Control::PrimaryTouch:
            return {1, 0};
        default:
            return Vec2(0);
    }
}

void Devices::SetVirtualControl(std::string_view path, Vec2 value) {
    const std::optional<Control> control = FindControl(path);
    if (!control) {
        throw DataError(fmt::format("there is no input control \"{}\"", path));
    }
    SetVirtualControl(*control, value);
}

void Devices::SetVirtualControl(Control control, Vec2 value) {
    // Actions hear of a change at once rather than at the next frame. Setting the same value again
    // does nothing.
    if (std::exchange(virtualControls[Index(control)], value) != value) {
        Guarded(nullptr, onUpdate);
    }
}

}  // namespace engine
