/*
 * Finds the value of a curve between its sorted keys, and reshapes a progress with fixed easing
 * formulas.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {
    // Evaluate searches by halves and needs this order. Being stable, the sort keeps keys of equal
    // time as written, so two of them make a jump, and at that time the later one counts.
    std::ranges::stable_sort(this->keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& from = *std::prev(next);
    // Never zero: the next key lies after the time, and this one at or before it.
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    // A cubic Hermite segment, written as the straight line plus what the slopes bend it by.
    const float bendOut = from.slope ? *from.slope * span - rise : 0;
    const float bendIn = next->slope ? *next->slope * span - rise : 0;
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

float Eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.7f;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    const float left = 1 - t;
    switch (ease) {
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - left * left;
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::OutBack:
            // Starts at 0 and ends at 1, but halfway it is already 1 - 0.25 * (1.35 - 1.7) =
            // 1.0875.
            return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::Linear:
            break;
    }
    return t;
}

}  // namespace engine
