#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/core/maths.h"

namespace engine {

/// The packets of one stream of an Ogg file, headers first.
using Packets = std::vector<std::string>;

/// An Ogg file taken apart, but not decoded.
struct OggVideo {
    Packets pictures;  ///< Theora.
    Packets sound;     ///< Vorbis; empty for a silent video.
};

/// Throws a DataError if the file has no pictures, or if any of it is damaged or missing.
OggVideo ReadOggVideo(std::string_view bytes);

/// Throws a DataError.
Samples DecodeSoundtrack(const Packets& packets);

/// Decodes a video's pictures in order. Whatever finds damage throws a DataError.
class PictureDecoder {
public:
    explicit PictureDecoder(Packets stream);
    ~PictureDecoder();

    glm::ivec2 Size() const;
    double FramesPerSecond() const;
    int FrameCount() const;

    /// Decodes on to that frame, which must exist. Returns whether the picture has moved on.
    bool AdvanceTo(int frame);
    /// The latest frame as RGBA, top row first.
    std::vector<std::uint8_t> Pixels() const;

private:
    struct State;

    Packets packets;
    std::unique_ptr<State> state;
    int decodedFrames = 0;
};

}  // namespace engine
