#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound, with the channels interleaved.
struct Samples {
    int channels = 1;
    int rate = 1;  ///< Per second and channel.
    std::vector<std::int16_t> values;

    double Seconds() const { return static_cast<double>(values.size()) / channels / rate; }
};

/// Reads a WAV file of 16-bit samples in one or two channels. Throws a DataError for anything else.
Samples DecodeWave(std::string_view bytes);

}  // namespace engine
