/*
 * Keeps an OpenAL source supplied with sound that is read a stretch at a time. The constructor
 * fills and queues the buffers, and Refill then takes back those that have been played, fills them
 * with what follows and queues them again. Fill does the reading and moves the position on,
 * wrapping it for a loop. Once a read has failed, nothing more is read and the sound ends with
 * what is queued.
 */
#include "engine/audio/stream_feed.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace engine {
namespace {

ALenum FormatOf(const Samples& samples) {
    return samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

}  // namespace

StreamFeed::StreamFeed(ALuint source, std::shared_ptr<const Samples> samples, double seconds, bool loop)
    : source(source),
      samples(std::move(samples)),
      next(std::clamp<std::int64_t>(std::llround(seconds * this->samples->rate), 0, this->samples->Frames() - 1)),
      loop(loop) {
    alGenBuffers(kBuffers, buffers.data());
    for (const ALuint buffer : buffers) {
        if (Fill(buffer)) {
            alSourceQueueBuffers(source, 1, &buffer);
        }
    }
}

StreamFeed::~StreamFeed() {
    // OpenAL refuses to delete buffers that are still queued on a source, so the source has to go
    // first.
    alDeleteBuffers(kBuffers, buffers.data());
}

void StreamFeed::Refill() {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    bool queued = false;
    for (ALint index = 0; index < played; ++index) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (Fill(buffer)) {
            alSourceQueueBuffers(source, 1, &buffer);
            queued = true;
        }
    }
    ALint state = AL_PLAYING;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that ran out of buffers stops and does not resume by itself. A paused one is left
    // alone, and so is one with nothing new to play.
    if (queued && state == AL_STOPPED) {
        alSourcePlay(source);
    }
}

bool StreamFeed::Fill(ALuint buffer) {
    // A quarter of 1.5 seconds: 16538 frames at a rate of 44100.
    const std::int64_t framesPerBuffer = std::llround(kQueuedSeconds / kBuffers * samples->rate);
    stretch.resize(static_cast<std::size_t>(framesPerBuffer * samples->channels));
    std::int64_t filled = 0;
    try {
        // Goes round more than once for a short loop: 4410 frames fit three times into 16538, and
        // 3308 more begin the fourth round.
        while (filled < framesPerBuffer && !failed && (next < samples->Frames() || loop)) {
            next %= samples->Frames();
            const std::int64_t count = std::min(framesPerBuffer - filled, samples->Frames() - next);
            samples->stream(next, std::span(stretch).subspan(static_cast<std::size_t>(filled * samples->channels),
                                                             static_cast<std::size_t>(count * samples->channels)));
            filled += count;
            next += count;
        }
    } catch (const DataError& error) {
        Log::Error(fmt::format("The sound stops: {}", error.what()));
        failed = true;
    }
    // Frames read before a failure or the end are still played; only an empty stretch keeps the
    // buffer out of the queue.
    if (filled == 0) {
        return false;
    }
    alBufferData(buffer, FormatOf(*samples), stretch.data(),
                 static_cast<ALsizei>(filled * samples->channels * static_cast<std::int64_t>(sizeof(std::int16_t))),
                 samples->rate);
    return true;
}

}  // namespace engine
