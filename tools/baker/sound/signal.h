#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace baker {

inline constexpr int kSampleRate = 44100;

/// Samples at `kSampleRate`: x is left, y is right, and full scale is 1.
using Signal = std::vector<glm::vec2>;

std::size_t SampleCount(double seconds);

float DecibelsToGain(float decibels);

/// The gains that place a sound between left (-1) and right (1) at constant power; both are 1 in the middle.
glm::vec2 PanGains(float pan);

/// Adds `source` into `target` from sample `start`, lengthening the target if need be.
void MixInto(Signal& target, const Signal& source, std::size_t start, glm::vec2 gain);

/// Adds repeats `seconds` apart that alternate between the sides, each `feedback` times the last.
Signal WithEcho(const Signal& dry, double seconds, float feedback);

/// The reverberation alone, which falls by 60 dB in `seconds`.
Signal Reverberation(const Signal& dry, float seconds);

/// Folds what rings on past `length` samples back onto the start, so that the signal loops without a seam.
void WrapAround(Signal& signal, std::size_t length);

/// Cuts off the inaudible end and fades out what is left of it.
void TrimTail(Signal& signal);

/// Scales the signal so that its peak is at `peak` decibels of full scale. A `drive` above 0 first rounds off that many
/// decibels of the highest peaks, which makes the rest louder.
void Normalise(Signal& signal, float peak, float drive);

/// A 16-bit WAV file; if not `stereo`, of the mean of both sides.
std::string EncodeWave(const Signal& signal, bool stereo);

}  // namespace baker
