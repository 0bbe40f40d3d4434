#pragma once

#include <cstdint>
#include <vector>

#include "baker/sound/signal.h"

namespace baker {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

enum class FilterKind { None, LowPass, BandPass, HighPass };

/// One oscillator with its envelope and filter. Times are seconds; those of a fall or a sweep cover 95% of the way.
struct Voice {
    Wave wave = Wave::Sine;
    float gain = 1;
    float pan = 0;
    /// From the note's start to this voice's.
    float delay = 0;

    /// The frequency as a multiple of the note's, unless `hertz` fixes it.
    float ratio = 1;
    float hertz = 0;
    /// The pitch starts at this multiple of its frequency and slides home in `glideTime`.
    float glide = 1;
    float glideTime = 0.1f;
    /// Overtones from modulating the phase at its own frequency, `brightness` radians deep, fading in `dulling`.
    float brightness = 0;
    float dulling = 0.3f;

    /// The level rises in `attack` and falls to `sustain` in `decay`. A voice that sustains fades in `release` when its
    /// note ends; one that does not is struck, and rings out whatever the note's length.
    float attack = 0.002f;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.1f;

    /// The filter's frequency starts at `sweep` times `cutoff` (hertz) and slides home in `sweepTime`.
    FilterKind filter = FilterKind::None;
    float cutoff = 1000;
    float resonance = 0.7f;
    float sweep = 1;
    float sweepTime = 0.2f;
};

using Instrument = std::vector<Voice>;

/// One note of an instrument. `tuning` multiplies every frequency, the fixed ones and the filters' too.
struct Tone {
    float hertz = 0;
    float seconds = 0;
    float tuning = 1;
    /// Chooses the noise.
    std::uint32_t seed = 0;

    auto operator<=>(const Tone&) const = default;
};

Signal Play(const Instrument& instrument, const Tone& tone);

}  // namespace baker
