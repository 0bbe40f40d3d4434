#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys that the game knows, by their place on the keyboard.
enum class Key { W, A, S, D, E, Q, Up, Down, Left, Right, Space, Shift, Enter, Backspace, Escape, Count };

/// What a binding can read besides keys. Every value is a vector; a button or trigger uses x, from 0 to 1.
enum class Control {
    LeftStick,
    RightStick,
    ButtonSouth,
    ButtonEast,
    LeftTrigger,
    RightTrigger,
    MouseDelta,  ///< How fast the view is being dragged; 1 is a brisk drag.
    TouchDelta,
    TouchPosition,
    PrimaryTouch,
    Count
};

/// The key of a path such as "<Keyboard>/space".
std::optional<Key> FindKey(std::string_view path);
/// The control of a path such as "<Gamepad>/leftStick".
std::optional<Control> FindControl(std::string_view path);

}  // namespace engine
