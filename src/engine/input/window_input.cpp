/*
 * Translates SDL events into reports and hands them to the run's Devices, which applies them at
 * the start of its next frame. HandleWindowEvent chooses a handler by event type, and the handlers
 * turn SDL's top-left, y-down coordinates into the y-up pixels that a Finger uses. Nothing is
 * stored here: SDL itself keeps the open gamepads and the relative mouse mode. OpenGamepads has to
 * run before gamepad events can arrive.
 */
#include "engine/input/window_input.h"

#include <SDL.h>
#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/input/devices.h"

namespace engine {
namespace {

// Scancodes name places on the keyboard, so WASD keeps its shape on other layouts. Several rows
// may lead to one Key, as with both Shift keys, and a key without a row is not reported.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
};

void Report(DeviceReport report) {
    Service<Devices>().Report(std::move(report));
}

// SDL repeats the key-down event while a key is held. Those repeats are passed on as further
// presses, because Devices counts them as strokes.
void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.keysym.scancode) {
            Report(report::KeyChanged{key, event.state == SDL_PRESSED});
        }
    }
}

/// `point` is a fraction of the window from its top left corner.
void ReportFinger(FingerId id, FingerPhase phase, Vec2 point, Vec2 screenSize) {
    // Turns y upside down before scaling: the point (0.25, 0.25) on a screen of 800 by 600 becomes
    // (200, 450).
    Report(report::FingerChanged{id, phase, Vec2(point.x, 1 - point.y) * screenSize});
}

void HandleTouch(const SDL_TouchFingerEvent& event, FingerPhase phase, Vec2 screenSize) {
    // A laptop's touch pad reports fingers too, but those already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
        SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        // SDL already gives touches as fractions of the window, so unlike the mouse they need no
        // window size.
        ReportFinger(event.fingerId, phase, {event.x, event.y}, screenSize);
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowSize, Vec2 screenSize) {
    const bool down = event.state == SDL_PRESSED;
    // SDL also makes mouse events out of touches. Without this test a touch would be reported
    // twice, once as itself and once as the mouse finger.
    if (event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID) {
        ReportFinger(kMouseFinger, down ? FingerPhase::Began : FingerPhase::Ended, Vec2(event.x, event.y) / windowSize,
                     screenSize);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        // The edge of the screen must not stop the view.
        SDL_SetRelativeMouseMode(down ? SDL_TRUE : SDL_FALSE);
    }
}

void HandleMouseMotion(const SDL_MouseMotionEvent& event, Vec2 windowSize, Vec2 screenSize) {
    // While the view is dragged only the movement counts, so the mouse finger stays where it was,
    // even if the left button is down too. SDL's y grows downwards, hence the minus.
    if (event.state & SDL_BUTTON_RMASK) {
        Report(report::MouseLooked{Vec2(event.xrel, -event.yrel)});
    } else if (event.which != SDL_TOUCH_MOUSEID) {
        ReportFinger(kMouseFinger, FingerPhase::Held, Vec2(event.x, event.y) / windowSize, screenSize);
    }
}

// An event tells of one axis, but a stick is reported as a pair. So the event only says which
// gamepad to look at, and all six axes are read afresh from SDL.
void HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(event.which);
    const auto axis = [gamepad](SDL_GameControllerAxis which) {
        // The full range is 32767 one way and -32768 the other, so a stick pushed right to the end
        // can read a hair below -1.
        return static_cast<float>(SDL_GameControllerGetAxis(gamepad, which)) / SDL_JOYSTICK_AXIS_MAX;
    };
    const auto report = [&event](Control control, Vec2 value) {
        Report(report::GamepadChanged{event.which, control, value});
    };
    report(Control::LeftStick, {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
    report(Control::RightStick, {axis(SDL_CONTROLLER_AXIS_RIGHTX), -axis(SDL_CONTROLLER_AXIS_RIGHTY)});
    report(Control::LeftTrigger, {axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0});
    report(Control::RightTrigger, {axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0});
}

void HandleGamepadButton(const SDL_ControllerButtonEvent& event) {
    if (event.button == SDL_CONTROLLER_BUTTON_A || event.button == SDL_CONTROLLER_BUTTON_B) {
        const Control control = event.button == SDL_CONTROLLER_BUTTON_A ? Control::ButtonSouth : Control::ButtonEast;
        Report(report::GamepadChanged{event.which, control, Vec2(event.state == SDL_PRESSED ? 1 : 0, 0)});
    }
}

// SDL gives `which` two meanings: the index of a device when one is added, but the lasting
// instance id when one is removed. The reports use the instance id throughout.
void HandleGamepadPlug(const SDL_ControllerDeviceEvent& event) {
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.which));
        Report(report::GamepadUnplugged{event.which});
    } else if (!SDL_GameControllerOpen(event.which)) {
        Log::Warning(fmt::format("A gamepad cannot be opened: {}", SDL_GetError()));
    }
}

}  // namespace

// Opens no gamepad itself: SDL announces those already plugged in with the same event as later
// ones, and HandleGamepadPlug opens them.
void OpenGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(fmt::format("Playing without gamepads: {}", SDL_GetError()));
    } else if (SDL_NumJoysticks() == 0) {
        Log::Info("No gamepad found; one may be plugged in at any time.");
    }
}

void HandleWindowEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            // The report waits for the next frame, so it takes its own copy of the text out of the
            // event.
            return Report(report::TextTyped{event.text.text});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button, windowSize, screenSize);
        case SDL_MOUSEMOTION:
            return HandleMouseMotion(event.motion, windowSize, screenSize);
        case SDL_MOUSEWHEEL:
            return Report(report::WheelTurned{Vec2(event.wheel.x, event.wheel.y)});
        case SDL_FINGERDOWN:
            return HandleTouch(event.tfinger, FingerPhase::Began, screenSize);
        case SDL_FINGERMOTION:
            return HandleTouch(event.tfinger, FingerPhase::Held, screenSize);
        case SDL_FINGERUP:
            return HandleTouch(event.tfinger, FingerPhase::Ended, screenSize);
        case SDL_CONTROLLERAXISMOTION:
            return HandleGamepadAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return HandleGamepadButton(event.cbutton);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return HandleGamepadPlug(event.cdevice);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release of the right button may now go to another window, which would leave
                // the cursor captured.
                SDL_SetRelativeMouseMode(SDL_FALSE);
                Report(report::FocusLost{});
            }
            return;
    }
}

}  // namespace engine
