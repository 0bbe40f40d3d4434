/*
 * Holds the arithmetic on whole stereo signals: mixing, echo, reverberation, the treatment of the
 * end, the final level and the encoding as a WAV file. The reverberation is a network of eight
 * delay lines whose outputs are scattered among one another and written back with the new input.
 * Signals are floats that may exceed full scale while they are mixed; `Normalise` sets the final
 * peak, and samples are clamped only on encoding.
 */
#include "baker/sound/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <stdexcept>

namespace baker {
namespace {

/// 60 dB down.
constexpr float kInaudible = 0.001f;

float Magnitude(glm::vec2 sample) {
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const glm::vec2& sample : signal) {
        peak = std::max(peak, Magnitude(sample));
    }
    return peak;
}

/// One line of the reverberation's network: a delay that loses level, and treble faster.
class DelayLine {
public:
    // The loss for one trip through the line, chosen so that the trips made in `decaySeconds`
    // multiply to 0.001. At 1.2 s, a line of 887 samples keeps about 0.89 a trip and one of 3659
    // about 0.62, so all of them die away together.
    DelayLine(std::size_t length, float decaySeconds)
        : samples(length), loss(std::pow(kInaudible, static_cast<float>(length) / (decaySeconds * kSampleRate))) {}

    float Read() {
        constexpr float kBrightness = 0.55f;
        // Moves only part of the way to the new sample, which smooths quick changes and so takes
        // more from the treble on every trip.
        dulled += kBrightness * (samples[cursor] * loss - dulled);
        return dulled;
    }

    void Write(float sample) {
        // The offset keeps a dying tail out of the denormal numbers, which are very slow.
        constexpr float kOffset = 1e-18f;
        // Replaces the oldest sample, the one that `Read` returns, so each sample needs `Read`
        // before `Write`.
        samples[cursor] = sample + kOffset;
        cursor = cursor + 1 == samples.size() ? 0 : cursor + 1;
    }

private:
    std::vector<float> samples;
    float loss;
    float dulled = 0;
    std::size_t cursor = 0;
};

/// Feeds every line into every other without gain or loss (a Hadamard matrix).
template <std::size_t Size>
void Scatter(std::array<float, Size>& values) {
    // Mixes pairs 1, 2, then 4 apart for eight values. `Size` must be a power of two, or `index +
    // stride` would run past the end.
    for (std::size_t stride = 1; stride < Size; stride *= 2) {
        for (std::size_t index = 0; index < Size; ++index) {
            if ((index & stride) == 0) {
                const float first = values[index];
                const float second = values[index + stride];
                // The root of a half keeps the sum of the squares: 1 and 0 become 0.707 and 0.707.
                // With a larger factor the reverberation would grow instead of fading.
                values[index] = (first + second) * std::sqrt(0.5f);
                values[index + stride] = (first - second) * std::sqrt(0.5f);
            }
        }
    }
}

template <typename Integer>
void Append(std::string& bytes, Integer value) {
    // Lowest byte first, as WAV requires, whatever the machine's own order: 44100 becomes 44 AC 00
    // 00 in hexadecimal.
    for (std::size_t index = 0; index < sizeof(Integer); ++index) {
        bytes.push_back(static_cast<char>(value >> (index * std::numeric_limits<unsigned char>::digits)));
    }
}

void AppendSample(std::string& bytes, float sample) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    // Clamped first, since a value beyond 16 bits would wrap round to the other sign.
    Append(bytes, static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * kFullScale)));
}

}  // namespace

std::size_t SampleCount(double seconds) {
    // Negative times count as 0, and others go to the nearest sample: 0.002 s is 88.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

glm::vec2 PanGains(float pan) {
    const float side = std::clamp(pan, -1.0f, 1.0f);
    // The squares add up to 2 at every position. Hard right gives 0 and 1.414, so a side can get
    // louder than the source.
    return {std::sqrt(1 - side), std::sqrt(1 + side)};
}

void MixInto(Signal& target, const Signal& source, std::size_t start, glm::vec2 gain) {
    // Never shortens the target, and fills any gap before `start` with silence.
    target.resize(std::max(target.size(), start + source.size()), glm::vec2(0));
    for (std::size_t index = 0; index < source.size(); ++index) {
        target[start + index] += source[index] * gain;
    }
}

Signal WithEcho(const Signal& dry, double seconds, float feedback) {
    constexpr int kRepeats = 4;
    constexpr float kWidth = 0.7f;
    Signal wet = dry;
    float gain = 1;
    for (int repeat = 1; repeat <= kRepeats; ++repeat) {
        gain *= feedback;
        // Repeats come from `dry`, not from the growing `wet`, so each is heard once. A feedback
        // of 0.5 gives 0.5, 0.25, 0.125 and 0.0625, the first on the left.
        MixInto(wet, dry, SampleCount(seconds * repeat), PanGains(repeat % 2 == 0 ? kWidth : -kWidth) * gain);
    }
    return wet;
}

Signal Reverberation(const Signal& dry, float seconds) {
    // Prime lengths, so that the lines' resonances do not coincide.
    constexpr std::array<std::size_t, 8> kLengths = {887, 1171, 1433, 1777, 2129, 2579, 3083, 3659};
    constexpr float kSendGain = 0.25f;
    std::vector<DelayLine> lines;
    for (const std::size_t length : kLengths) {
        lines.emplace_back(length, seconds);
    }

    Signal wet(dry.size() + SampleCount(seconds), glm::vec2(0));
    std::array<float, kLengths.size()> taps{};
    for (std::size_t index = 0; index < wet.size(); ++index) {
        const glm::vec2 input = index < dry.size() ? dry[index] * kSendGain : glm::vec2(0);
        // Even lines carry the left side and odd ones the right, in and out. All are read before
        // any is written, since scattering needs the whole set; it also spreads each side to the
        // other.
        for (std::size_t line = 0; line < taps.size(); ++line) {
            taps[line] = lines[line].Read();
            wet[index][static_cast<int>(line % 2)] += taps[line];
        }
        Scatter(taps);
        for (std::size_t line = 0; line < taps.size(); ++line) {
            lines[line].Write(taps[line] + input[static_cast<int>(line % 2)]);
        }
    }
    return wet;
}

void WrapAround(Signal& signal, std::size_t length) {
    for (std::size_t index = length; index < signal.size(); ++index) {
        // The remainder lets a tail longer than the loop fold several times: with a length of 100,
        // sample 230 lands on 30. The length must be above 0.
        signal[index % length] += signal[index];
    }
    signal.resize(length, glm::vec2(0));
}

void TrimTail(Signal& signal) {
    constexpr double kFadeSeconds = 0.01;
    const float floor = Peak(signal) * kInaudible;
    // Strictly below, so a signal of pure silence, whose floor is 0, keeps its length.
    while (!signal.empty() && Magnitude(signal.back()) < floor) {
        signal.pop_back();
    }
    const std::size_t fade = std::min(SampleCount(kFadeSeconds), signal.size());
    for (std::size_t index = 0; index < fade; ++index) {
        // Counts back from the last sample, which becomes exactly 0, so that the cut does not
        // click.
        signal[signal.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(fade);
    }
}

void Normalise(Signal& signal, float peak, float drive) {
    const float highest = Peak(signal);
    // Refuses an empty or silent signal, which has no peak to divide by, and one that has run off
    // to infinity.
    if (!(highest > 0) || !std::isfinite(highest)) {
        throw std::runtime_error("the recipe makes no sound");
    }
    // x / (1 + bend x²)^½ is smooth through zero, where its slope is 1, and bends the peak down by `drive`.
    const float lift = DecibelsToGain(std::max(drive, 0.0f));
    const float bend = lift * lift - 1;
    // The curve brings a peak of 1 down to 1 / `lift`, and this gain restores it. With a `drive`
    // of 6, quiet samples rise by nearly 6 dB while the peak stays at `peak`; with 0, `bend` is 0
    // and the signal is only scaled.
    const float gain = DecibelsToGain(peak) * lift;
    for (glm::vec2& sample : signal) {
        const glm::vec2 unit = sample / highest;
        sample = unit / glm::sqrt(1.0f + bend * unit * unit) * gain;
    }
}

std::string EncodeWave(const Signal& signal, bool stereo) {
    constexpr std::uint32_t kHeaderRest = 36;
    constexpr std::uint32_t kFormatSize = 16;
    constexpr std::uint16_t kIntegerSamples = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    const std::uint16_t channels = stereo ? 2 : 1;
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const auto dataSize = static_cast<std::uint32_t>(signal.size() * frameSize);

    std::string bytes = "RIFF";
    // Counts everything after this field. One second of stereo has 176400 bytes of samples, so
    // 176436 is written. The width of each value's type sets the width of its field, so changing a
    // type would shift the rest of the header.
    Append<std::uint32_t>(bytes, kHeaderRest + dataSize);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatSize);
    Append(bytes, kIntegerSamples);
    Append(bytes, channels);
    Append<std::uint32_t>(bytes, kSampleRate);
    Append<std::uint32_t>(bytes, kSampleRate * frameSize);
    Append(bytes, frameSize);
    Append(bytes, kBitsPerSample);
    bytes += "data";
    Append(bytes, dataSize);
    for (const glm::vec2& sample : signal) {
        if (stereo) {
            AppendSample(bytes, sample.x);
            AppendSample(bytes, sample.y);
        } else {
            AppendSample(bytes, (sample.x + sample.y) / 2);
        }
    }
    return bytes;
}

}  // namespace baker
