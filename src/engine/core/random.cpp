/*
 * Draws repeatable random numbers by stepping one 64-bit state, which Value and both Range
 * overloads advance through Bits, so results depend on the seed and the order of draws.
 */
#include "engine/core/random.h"

#include "engine/core/run.h"

namespace engine {

// The SplitMix64 generator.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float low, float high) {
    return low + (high - low) * Value();
}

int RandomStream::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Widened first, as the difference of two ints may overflow.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

RandomStream& Random() {
    // Service default-constructs its type, so this wrapper supplies the seed.
    struct RunStream {
        RandomStream stream{Run::Options().seed};
    };
    return Service<RunStream>().stream;
}

}  // namespace engine
