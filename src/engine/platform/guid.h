#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine {

/// A random (version 4) identifier. In a simulated run the sequence repeats with the seed; otherwise it comes from the
/// system's random source.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    static Guid New();
    /// 36 characters in lower case, with hyphens.
    std::string ToString() const;
};

}  // namespace engine
