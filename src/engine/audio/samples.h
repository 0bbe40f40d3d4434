#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Sound with the channels interleaved: decoded whole, or read from its file a stretch at a time as it plays.
struct Samples {
    /// Fills `into`, a whole number of frames that stays within the sound, with the frames from `first` on.
    /// Throws a DataError.
    using Reader = std::function<void(std::int64_t first, std::span<std::int16_t> into)>;

    int channels = 1;
    int rate = 1;                      ///< Per second and channel.
    std::vector<std::int16_t> values;  ///< Empty for a streamed sound.
    Reader stream;                     ///< Empty for a sound that is held whole.
    std::int64_t streamedFrames = 0;

    bool Streamed() const { return static_cast<bool>(stream); }
    /// A frame is one sample of each channel.
    std::int64_t Frames() const {
        return Streamed() ? streamedFrames : static_cast<std::int64_t>(values.size()) / channels;
    }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

/// Up to `count` bytes of a file from `offset` on, fewer at its end.
using PartReader = std::function<std::string(std::uint64_t offset, std::size_t count)>;

/// Where a WAV file of 16-bit samples in one or two channels keeps them.
struct WaveLayout {
    int channels = 1;
    int rate = 1;
    std::uint64_t offset = 0;  ///< Of the first sample, in bytes.
    std::int64_t frames = 0;
};

/// Reads the headers of a WAV file of 16-bit samples in one or two channels. Throws a DataError for anything else, and
/// for a file that is cut short.
WaveLayout ReadWaveLayout(const PartReader& read);

/// Reads a whole WAV file of 16-bit samples in one or two channels. Throws a DataError for anything else.
Samples DecodeWave(std::string_view bytes);

/// A sound that reads its samples from a WAV file, laid out so, as it plays.
Samples StreamWave(const WaveLayout& layout, PartReader read);

}  // namespace engine
