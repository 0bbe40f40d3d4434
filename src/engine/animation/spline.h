#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

/// How a spline leaves its first key and meets its last.
enum class SplineEnds { AtRest, Moving };

/// A smooth path through keys of `Width` numbers. It never overshoots: between two keys each number stays between
/// their values, so two equal keys hold it exactly. Outside its keys it holds their values; without keys it is 0.
template <std::size_t Width>
class Spline {
public:
    using Value = std::array<float, Width>;
    struct Key {
        float time;
        Value value;
    };

    Spline() = default;

    /// `keys` rise strictly in time.
    explicit Spline(std::vector<Key> ordered, SplineEnds ends = SplineEnds::AtRest)
        : keys(std::move(ordered)), slopes(keys.size()) {
        for (std::size_t key = 0; key < keys.size(); ++key) {
            for (std::size_t part = 0; part < Width; ++part) {
                slopes[key][part] = SlopeAt(key, part, ends);
            }
        }
    }

    Value At(float time) const {
        const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (after == keys.begin() || after == keys.end()) {
            return keys.empty() ? Value{} : (after == keys.begin() ? keys.front() : keys.back()).value;
        }
        const auto to = static_cast<std::size_t>(after - keys.begin());
        const std::size_t from = to - 1;
        const float span = keys[to].time - keys[from].time;
        const float t = (time - keys[from].time) / span;
        Value value;
        for (std::size_t part = 0; part < Width; ++part) {
            const float rise = keys[to].value[part] - keys[from].value[part];
            const float bulge = (1 - t) * slopes[from][part] - t * slopes[to][part];
            value[part] = keys[from].value[part] + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * bulge;
        }
        return value;
    }

private:
    float Chord(std::size_t from, std::size_t to, std::size_t part) const {
        return (keys[to].value[part] - keys[from].value[part]) / (keys[to].time - keys[from].time);
    }

    float SlopeAt(std::size_t key, std::size_t part, SplineEnds ends) const {
        if (key == 0 || key + 1 == keys.size()) {
            if (ends == SplineEnds::AtRest || keys.size() == 1) {
                return 0;
            }
            return key == 0 ? Chord(0, 1, part) : Chord(key - 1, key, part);
        }
        const float before = Chord(key - 1, key, part);
        const float after = Chord(key, key + 1, part);
        if (before * after <= 0) {
            return 0;
        }
        // A cubic is monotonic while its end slopes are at most three times its chord.
        const float steepest = 3 * std::min(std::abs(before), std::abs(after));
        return std::clamp(Chord(key - 1, key + 1, part), -steepest, steepest);
    }

    std::vector<Key> keys;
    std::vector<Value> slopes;
};

}  // namespace engine
