/*
 * Translates the path strings of bindings into keys and controls by looking them up in two tables,
 * where a path's position is the value of its enumeration member. Matching is exact, including
 * case, and an unknown path gives an empty result.
 */
#include "engine/input/controls.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Both tables are in the order of their enumeration.
constexpr auto kKeyPaths = std::to_array<std::string_view>(
    {"<Keyboard>/w", "<Keyboard>/a", "<Keyboard>/s", "<Keyboard>/d", "<Keyboard>/e", "<Keyboard>/q",
     "<Keyboard>/upArrow", "<Keyboard>/downArrow", "<Keyboard>/leftArrow", "<Keyboard>/rightArrow", "<Keyboard>/space",
     "<Keyboard>/shift", "<Keyboard>/enter", "<Keyboard>/backspace", "<Keyboard>/escape"});
constexpr auto kControlPaths = std::to_array<std::string_view>(
    {"<Gamepad>/leftStick", "<Gamepad>/rightStick", "<Gamepad>/buttonSouth", "<Gamepad>/buttonEast",
     "<Gamepad>/leftTrigger", "<Gamepad>/rightTrigger", "<Mouse>/delta", "<Touchscreen>/delta",
     "<Touchscreen>/position", "<Touchscreen>/primaryTouch"});

// "<Keyboard>/s" stands at position 2, which is Key::S. The assertion compares only the number of
// entries with Count, so a new member must also be put at the matching place in its table.
template <class Member, std::size_t Count>
std::optional<Member> Find(const std::array<std::string_view, Count>& paths, std::string_view path) {
    static_assert(Count == static_cast<std::size_t>(Member::Count));
    const auto found = std::ranges::find(paths, path);
    return found == paths.end() ? std::nullopt : std::optional(static_cast<Member>(found - paths.begin()));
}

}  // namespace

std::optional<Key> FindKey(std::string_view path) {
    return Find<Key>(kKeyPaths, path);
}

std::optional<Control> FindControl(std::string_view path) {
    return Find<Control>(kControlPaths, path);
}

}  // namespace engine
