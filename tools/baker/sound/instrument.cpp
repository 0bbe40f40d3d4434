/*
 * Synthesises one note as the sum of its instrument's voices. For each sample of a voice, an
 * oscillator bent by its own phase runs through the filter and is scaled by the envelope, while
 * separate falls move the pitch, the overtones and the cutoff. Those helpers hold running state,
 * so a voice has to be computed in order from its first sample. The voices of a note share one
 * noise generator seeded from the tone, so equal tones of an instrument give equal samples.
 */
#include "baker/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Stays below half the sample rate, where the tangent in `Tune` would grow without bound and the
// two rounded stretches of a saw would meet.
constexpr float kHighestHertz = 0.45f * kSampleRate;

/// Falls from 1 towards 0, to 5% in the given time.
class Fall {
public:
    // One sample's share of the fall: multiplied up over `seconds`, it gives 0.05. A time shorter
    // than a sample counts as one sample, so 0 does not divide by zero.
    explicit Fall(float seconds) : factor(std::pow(kLeft, 1 / std::max(seconds * kSampleRate, 1.0f))) {}

    float Next() {
        const float current = value;
        value = value > kSpent ? value * factor : 0;
        return current;
    }

    /// After this many times its time, a fall is below hearing.
    static constexpr float kTimesToSilence = 2.5f;

private:
    static constexpr float kLeft = 0.05f;
    static constexpr float kSpent = 1e-6f;

    float factor;
    float value = 1;
};

class Envelope {
public:
    // The lengths build on one another, so the fields must stay declared in this order. With the
    // default attack of 0.002 s, decay of 0.2 s and sustain of 0, the voice lasts 88 + 22050
    // samples whatever `noteSeconds` is.
    Envelope(const Voice& voice, float noteSeconds)
        : sustain(voice.sustain),
          attackEnd(SampleCount(voice.attack)),
          noteEnd(sustain > 0 ? SampleCount(noteSeconds)
                              : attackEnd + SampleCount(voice.decay * Fall::kTimesToSilence)),
          length(noteEnd + (sustain > 0 ? SampleCount(voice.release * Fall::kTimesToSilence) : 0)),
          decay(voice.decay),
          release(voice.release) {}

    std::size_t Length() const { return length; }

    float Next(std::size_t index) {
        // `decay` is first stepped when the attack is over and `release` at `noteEnd`, so each
        // starts there from 1. An attack of no samples never reaches the division.
        const float held = index < attackEnd ? static_cast<float>(index) / static_cast<float>(attackEnd)
                                             : std::lerp(sustain, 1.0f, decay.Next());
        return index < noteEnd ? held : held * release.Next();
    }

private:
    float sustain;
    std::size_t attackEnd;
    std::size_t noteEnd;
    std::size_t length;
    Fall decay;
    Fall release;
};

/// A two-pole state-variable filter that stays stable while its frequency moves.
class Filter {
public:
    Filter(FilterKind filterKind, float resonance) : kind(filterKind), damping(1 / resonance) {}

    void Tune(float hertz) {
        slope = std::tan(std::numbers::pi_v<float> * std::min(hertz, kHighestHertz) / kSampleRate);
    }

    float Next(float input) {
        if (kind == FilterKind::None) {
            return input;
        }
        // Solves the feedback loop for the current sample instead of feeding back the previous
        // outputs, which is what keeps it stable while `slope` changes.
        const float high = (input - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        if (kind == FilterKind::BandPass) {
            // Undoes the gain of the resonance, so that the centre of the band passes at 1.
            return band * damping;
        }
        return kind == FilterKind::LowPass ? low : high;
    }

private:
    FilterKind kind;
    float damping;
    float slope = 0;
    float bandState = 0;
    float lowState = 0;
};

float Fraction(float value) {
    return value - std::floor(value);
}

/// A saw whose jump is rounded over the samples next to it, which would otherwise alias.
float Saw(float phase, float step) {
    // Nonzero only within one step of the jump. With a step of 0.01, phase 0.005 gives -0.99 +
    // 0.25 = -0.74, and phase 0 gives exactly 0.
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

/// `phase` and `step` are in turns.
float Oscillate(Wave wave, float phase, float step, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTurn * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
        case Wave::Saw:
            return Saw(phase, step);
        case Wave::Square:
            // Two saws half a turn apart cancel each other's slope, which leaves -1 in the first
            // half and 1 in the second.
            return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
        case Wave::Noise:
            break;
    }
    return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

Signal PlayVoice(const Voice& voice, const Tone& tone, std::minstd_rand& noise) {
    constexpr std::size_t kSamplesPerFilterTuning = 16;
    const float hertz = (voice.hertz > 0 ? voice.hertz : tone.hertz * voice.ratio) * tone.tuning;
    Envelope envelope(voice, tone.seconds);
    Filter filter(voice.filter, voice.resonance);
    Fall glide(voice.glideTime);
    Fall dulling(voice.dulling);
    Fall sweep(voice.sweepTime);
    float phase = 0;

    Signal signal(envelope.Length());
    for (std::size_t index = 0; index < signal.size(); ++index) {
        // Stepped for every sample although the filter is tuned on every 16th, or the sweep would
        // take 16 times too long.
        const float swept = sweep.Next();
        if (index % kSamplesPerFilterTuning == 0) {
            // The power makes the sweep even in octaves: a `sweep` of 4 gives 4, 2 and 1 times the
            // cutoff as `swept` passes 1, 0.5 and 0.
            filter.Tune(voice.cutoff * tone.tuning * std::pow(voice.sweep, swept));
        }
        const float step = std::min(hertz * std::lerp(1.0f, voice.glide, glide.Next()), kHighestHertz) / kSampleRate;
        const float depth = voice.brightness * dulling.Next();
        // Turns radians into turns. Only the phase being read is bent; `phase` itself advances
        // evenly, so the pitch does not change.
        const float bend = depth > 0 ? depth / kTurn * std::sin(kTurn * phase) : 0;
        const float raw = Oscillate(voice.wave, Fraction(phase + bend), step, noise);
        signal[index] = glm::vec2(filter.Next(raw) * envelope.Next(index));
        phase = Fraction(phase + step);
    }
    return signal;
}

}  // namespace

Signal Play(const Instrument& instrument, const Tone& tone) {
    std::seed_seq seed{tone.seed};
    std::minstd_rand noise(seed);
    Signal signal;
    // The generator runs on from voice to voice, so adding or moving a noise voice changes the
    // noise of those after it.
    for (const Voice& voice : instrument) {
        MixInto(signal, PlayVoice(voice, tone, noise), SampleCount(voice.delay), PanGains(voice.pan) * voice.gain);
    }
    return signal;
}

}  // namespace baker
