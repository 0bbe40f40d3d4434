#pragma once

#include <optional>
#include <vector>

namespace engine {

/// A value over time. Before its first key and after its last it holds their values; without keys it is 0.
/// Content writes it [[time, value], ...], or [time, value, slope] for a key that it passes smoothly.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope = {};  ///< None: the curve runs straight to its neighbours.
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

enum class Ease { Linear, In, Out, InOut, OutBack };

/// Reshapes a progress from 0 to 1. OutBack overshoots a little before it settles.
float Eased(Ease ease, float progress);

}  // namespace engine
