#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// The sum, or the nearest int to it. For stored numbers, which may be anything.
inline int SaturatingAdd(int first, int second) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{first} + second, Limits::min(), Limits::max()));
}

}  // namespace game
