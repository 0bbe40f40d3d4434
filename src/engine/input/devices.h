#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/input/controls.h"

namespace engine {

using FingerId = std::int64_t;
/// The mouse is this finger while its left button is held.
inline constexpr FingerId kMouseFinger = -1;

enum class FingerPhase {
    Began,
    Held,
    Ended,
    Cancelled  ///< Taken away, as when the window loses focus: it must not click.
};

/// A finger on the screen. Positions are pixels from the bottom left corner, y up.
struct Finger {
    FingerId id = kMouseFinger;
    FingerPhase phase = FingerPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
};

/// What the devices report.
namespace report {

/// A repeated press of a held key counts as another stroke.
struct KeyChanged {
    Key key;
    bool down;
};
struct TextTyped {
    std::string text;  ///< UTF-8.
};
/// Held moves the finger; for kMouseFinger it also moves the mouse while no button is down.
struct FingerChanged {
    FingerId id;
    FingerPhase phase;
    Vec2 position;
};
struct WheelTurned {
    Vec2 notches;  ///< y is positive away from the player.
};
/// The mouse moved with its right button held.
struct MouseLooked {
    Vec2 pixels;
};
/// A gamepad exists from its first report until it is unplugged.
struct GamepadChanged {
    int gamepad;
    Control control;
    Vec2 value;
};
struct GamepadUnplugged {
    int gamepad;
};
/// Lets go of every key and finger, whose releases would now go to another window.
struct FocusLost {};

}  // namespace report

using DeviceReport =
    std::variant<report::KeyChanged, report::TextTyped, report::FingerChanged, report::WheelTurned, report::MouseLooked,
                 report::GamepadChanged, report::GamepadUnplugged, report::FocusLost>;

/// The state of the input devices in this frame: `Service<Devices>()`.
///
/// Reports take effect at the start of the next frame. A key, finger or button goes down or up at most once a frame,
/// so even the shortest tap is seen as down for one frame.
class Devices {
public:
    /// The window and scripted plays both come in here.
    void Report(DeviceReport report);
    /// Applies the waiting reports. The frame loop calls it before anything else.
    void BeginFrame(float realSeconds);

    /// In the order they came down. A finger is listed for the last time in the frame in which it ends.
    std::span<const Finger> Fingers() const { return fingers; }
    /// Where the mouse or a finger was last seen.
    Vec2 PointerPosition() const { return pointerPosition; }
    Vec2 Wheel() const { return wheel; }

    bool IsHeld(Key key) const { return heldKeys[static_cast<std::size_t>(key)]; }
    /// Keys pressed in this frame, repeats included.
    std::span<const Key> Strokes() const { return strokes; }
    const std::string& TypedText() const { return typedText; }

    /// The strongest of what gamepads, on-screen controls and the desktop mapping give. On a desktop WASD or the
    /// arrows are the left stick, Space and Shift the east and south buttons, and E and Q the right and left
    /// triggers; the mouse with its right button held, or the right stick, drags the view.
    Vec2 Read(Control control) const;
    /// Holds a control on behalf of an on-screen stick, button or pad, until it is set again. Actions hear of it at
    /// once. An unknown path throws a DataError.
    void SetVirtualControl(std::string_view path, Vec2 value);
    void SetVirtualControl(Control control, Vec2 value);

    /// The window shows the cursor while this is set.
    bool cursorVisible = true;
    /// Raised once a frame and after each change of a virtual control.
    Event<> onUpdate;

private:
    using Controls = std::array<Vec2, static_cast<std::size_t>(Control::Count)>;
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    void ForgetLastFrame();
    // Each gives false when the report must wait for the next frame.
    bool Apply(const report::KeyChanged& change);
    bool Apply(const report::TextTyped& typed);
    bool Apply(const report::FingerChanged& change);
    bool Apply(const report::WheelTurned& turn);
    bool Apply(const report::MouseLooked& look);
    bool Apply(const report::GamepadChanged& change);
    bool Apply(const report::GamepadUnplugged& unplugged);
    bool Apply(const report::FocusLost& lost);
    void FollowMouseLook(float realSeconds);
    Vec2 ReadDesktop(Control control) const;
    Vec2 ReadTouch(Control control) const;

    std::deque<DeviceReport> waiting;
    std::vector<Finger> fingers;
    Vec2 pointerPosition{0};
    Vec2 wheel{0};
    Keys heldKeys;
    Keys changedKeys;
    std::vector<Key> strokes;
    std::string typedText;
    Vec2 lookPixels{0};
    Vec2 lookSpeed{0};
    std::map<int, Controls> gamepads;
    std::bitset<static_cast<std::size_t>(Control::Count)> changedButtons;
    Controls virtualControls{};
};

}  // namespace engine
