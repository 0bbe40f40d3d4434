/*
 * Translates between enumeration values and their places in a name table whose first entry stands
 * for kLowestEnumValue, so index 0 is the value -1.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace engine::detail {

std::string EnumNameIn(std::span<const std::string_view> names, int value) {
    const bool inRange = value >= kLowestEnumValue && value < kLowestEnumValue + kEnumValueCount;
    const std::string_view name = inRange ? names[static_cast<std::size_t>(value - kLowestEnumValue)] : "";
    return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<int> EnumValueIn(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An empty entry marks a value without a member, so an empty name would otherwise match one.
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin()) + kLowestEnumValue;
}

}  // namespace engine::detail
