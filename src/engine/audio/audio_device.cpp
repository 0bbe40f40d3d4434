/*
 * Plays a list of emissions through OpenAL, on a sound card or into memory. Each Emit states
 * everything that should sound now: sources whose id is absent end, known ids are adjusted and new
 * ones start. Short sounds share one buffer per Samples object, while streamed ones own a feed
 * that must be refilled regularly, which both Emit and Capture do. The library calls act on the
 * current context, which the constructor sets and the destructor clears.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/audio/stream_feed.h"

namespace engine {
namespace {

/// How far a mixer may raise a sound. The device's limiter catches what then exceeds full scale.
constexpr float kHighestGain = 4;

template <class Function>
Function Extension(const char* name) {
    // No device is passed, because the loopback function has to be found before a device exists.
    void* function = alcGetProcAddress(nullptr, name);
    if (!function) {
        throw std::runtime_error("the sound library cannot mix into memory");
    }
    return reinterpret_cast<Function>(function);
}

class OpenAlDevice final : public AudioDevice {
public:
    /// Takes ownership of `opened`.
    OpenAlDevice(ALCdevice* opened, const ALCint* attributes)
        : device(opened, alcCloseDevice),
          context(opened ? alcCreateContext(opened, attributes) : nullptr, alcDestroyContext) {
        // The context is also null when the device is, so this one test covers both failures.
        if (!context) {
            throw std::runtime_error("no sound device could be opened");
        }
        alcMakeContextCurrent(context.get());
        // The library applies no falloff of its own, so distance affects loudness only as far as
        // the emission's gain includes it.
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        // A buffer cannot be deleted while a source holds it, so the sources go first, and both
        // need the context to be current still.
        sources.clear();
        for (const auto& [samples, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
    }

    void Emit(std::span<const Emission> emissions) override {
        // Ending comes first: it detaches buffers that may be dropped next, and frees sources for
        // the sounds about to start.
        EndAllBut(emissions);
        DropUnheldBuffers();
        for (const Emission& emission : emissions) {
            if (const auto playing = sources.find(emission.id); playing != sources.end()) {
                // A sound that is already playing keeps its own clock; the emission's samples and
                // position count only when it starts.
                Adjust(playing->second, emission);
            } else {
                Start(emission);
            }
        }
        Refill();
    }

    std::vector<float> Capture(int frames) override {
        Refill();
        // Two floats for each frame, matching the stereo float format that OpenCapture asks for.
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device.get(), samples.data(), frames);
        return samples;
    }

private:
    /// A source of the library, and what feeds it if its sound is streamed.
    struct Playing {
        explicit Playing(ALuint source) : source(source) {}
        ~Playing() {
            alDeleteSources(1, &source);
            feed.reset();  // Its buffers can go once the source that held them has.
        }
        // A copy would delete the same source twice, so entries are built in place in the map.
        Playing(const Playing&) = delete;
        Playing& operator=(const Playing&) = delete;

        ALuint source;
        std::unique_ptr<StreamFeed> feed;
    };

    void EndAllBut(std::span<const Emission> emissions) {
        std::erase_if(sources, [&](const auto& entry) {
            return std::ranges::find(emissions, entry.first, &Emission::id) == emissions.end();
        });
    }

    /// Those of sounds that nobody can play any more, such as the soundtrack of a video that has ended.
    void DropUnheldBuffers() {
        std::erase_if(buffers, [](const auto& entry) {
            // The map's own key is then the last owner, and no later emission can bring these
            // samples back.
            const bool unheld = entry.first.use_count() == 1;
            if (unheld) {
                alDeleteBuffers(1, &entry.second);
            }
            return unheld;
        });
    }

    void Start(const Emission& emission) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) {
            return;  // All are in use; this sound joins in when one is free.
        }
        Playing& playing = sources.try_emplace(emission.id, source).first->second;
        // Positions are relative to the listener, so a direction can be passed as it is and the
        // listener never has to move.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The library's default maximum is 1, which would cut off every gain above it.
        alSourcef(source, AL_MAX_GAIN, kHighestGain);
        if (emission.samples->Streamed()) {
            playing.feed = std::make_unique<StreamFeed>(source, emission.samples, emission.position, emission.loop);
        } else {
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(emission.samples)));
            alSourcef(source, AL_SEC_OFFSET, static_cast<float>(emission.position));
        }
        // Gain, direction and looping are set before playback begins, so that the sound does not
        // start with the library's defaults.
        Adjust(playing, emission);
        alSourcePlay(source);
    }

    static void Adjust(Playing& playing, const Emission& emission) {
        if (playing.feed) {
            playing.feed->SetLoop(emission.loop);  // The source itself must not loop over the few buffers it holds.
        } else {
            alSourcei(playing.source, AL_LOOPING, emission.loop ? AL_TRUE : AL_FALSE);
        }
        alSourcef(playing.source, AL_GAIN, emission.gain);
        // The library's listener looks along negative z.
        alSource3f(playing.source, AL_POSITION, emission.direction.x, emission.direction.y, -emission.direction.z);
    }

    void Refill() {
        for (auto& [id, playing] : sources) {
            if (playing.feed) {
                playing.feed->Refill();
            }
        }
    }

    ALuint BufferOf(const std::shared_ptr<const Samples>& samples) {
        // A new entry starts as 0, which OpenAL never hands out as a buffer's name, so 0 means not
        // yet filled. Later sources with the same samples reuse the buffer.
        ALuint& buffer = buffers[samples];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
                         static_cast<ALsizei>(std::span(samples->values).size_bytes()), samples->rate);
        }
        return buffer;
    }

    // Members are destroyed in reverse order, so the context goes before the device it was created
    // on.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
    std::map<std::uint64_t, Playing> sources;
    std::map<std::shared_ptr<const Samples>, ALuint> buffers;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    return std::make_unique<OpenAlDevice>(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenCapture() {
    // Pairs of a key and its value, ended by a 0. Capture relies on the channel count and sample
    // type given here.
    constexpr auto kAttributes = std::to_array<ALCint>({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, kCaptureRate, 0});
    ALCdevice* device = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr);
    return std::make_unique<OpenAlDevice>(device, kAttributes.data());
}

}  // namespace engine
