/*
 * Keeps a set of layers as one 32-bit word, layer n at bit n, so that union and complement are
 * single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/codec.h"

namespace engine {

/// A set of the 32 layers. Content writes a list of layers, `[0, 14]`, or all but some, `{"except": [15]}`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) {
            // A layer must be from 0 to 31, since a wider shift is undefined; {0, 14} gives
            // 0x4001.
            bits |= 1U << layer;
        }
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr LayerMask operator~() const { return OfBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return OfBits(bits | other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    // Private, so that outside code builds masks from layer numbers and not from raw bits.
    static constexpr LayerMask OfBits(std::uint32_t value) {
        LayerMask mask;
        mask.bits = value;
        return mask;
    }

    std::uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, ReadContext& context);
};

}  // namespace engine
