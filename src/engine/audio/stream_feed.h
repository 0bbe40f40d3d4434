#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/samples.h"

namespace engine {

/// Plays a streamed sound through a source of the sound library from a few buffers, each refilled from the file once it
/// has been heard. Private to the device.
class StreamFeed {
public:
    /// Queues the first stretch, from `seconds` into the sound, on `source`, which has no buffer yet and is not
    /// playing.
    StreamFeed(ALuint source, std::shared_ptr<const Samples> samples, double seconds, bool loop);
    /// Call once the source is deleted.
    ~StreamFeed();
    StreamFeed(const StreamFeed&) = delete;
    StreamFeed& operator=(const StreamFeed&) = delete;

    /// From the next stretch that is read on.
    void SetLoop(bool value) { loop = value; }
    /// Refills what has been played, and restarts the source if it ran dry before the end. Call at least every
    /// kQueuedSeconds.
    void Refill();

    /// How far ahead of the listener it reads.
    static constexpr double kQueuedSeconds = 1.5;

private:
    static constexpr int kBuffers = 4;

    /// Reads the next stretch into the buffer, and tells whether there was any left.
    bool Fill(ALuint buffer);

    ALuint source;
    std::shared_ptr<const Samples> samples;
    std::int64_t next;  ///< The first frame that is not yet queued.
    bool loop;
    bool failed = false;
    std::array<ALuint, kBuffers> buffers{};
    std::vector<std::int16_t> stretch;
};

}  // namespace engine
