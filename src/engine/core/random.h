#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same for one seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but without, 1.
    float Value();
    float Range(float low, float high);
    /// From `low` up to, but without, `high`; `low` when that leaves nothing.
    int Range(int low, int high);

private:
    std::uint64_t state;
};

/// The run's own stream, seeded from its options: `Random().Range(0, 3)`. What only drawing needs takes a stream of
/// its own, so that a screenshot does not change the game.
RandomStream& Random();

}  // namespace engine
