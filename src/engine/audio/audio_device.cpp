#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// How far a mixer may raise a sound. The device's limiter catches what then exceeds full scale.
constexpr float kHighestGain = 4;

template <class Function>
Function Extension(const char* name) {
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
        if (!context) {
            throw std::runtime_error("no sound device could be opened");
        }
        alcMakeContextCurrent(context.get());
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        for (const auto& [id, source] : sources) {
            alDeleteSources(1, &source);
        }
        for (const auto& [samples, buffer] : buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
    }

    void Emit(std::span<const Emission> emissions) override {
        EndAllBut(emissions);
        for (const Emission& emission : emissions) {
            if (const auto source = sources.find(emission.id); source != sources.end()) {
                Adjust(source->second, emission);
            } else {
                Start(emission);
            }
        }
    }

    std::vector<float> Capture(int frames) override {
        std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
        Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device.get(), samples.data(), frames);
        return samples;
    }

private:
    void EndAllBut(std::span<const Emission> emissions) {
        std::erase_if(sources, [&](const auto& entry) {
            const bool ended = std::ranges::find(emissions, entry.first, &Emission::id) == emissions.end();
            if (ended) {
                alDeleteSources(1, &entry.second);
            }
            return ended;
        });
    }

    void Start(const Emission& emission) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (source == 0) {
            return;  // All are in use; this sound joins in when one is free.
        }
        sources[emission.id] = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(emission.samples)));
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(source, AL_MAX_GAIN, kHighestGain);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(emission.position));
        Adjust(source, emission);
        alSourcePlay(source);
    }

    static void Adjust(ALuint source, const Emission& emission) {
        alSourcei(source, AL_LOOPING, emission.loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_GAIN, emission.gain);
        // The library's listener looks along negative z.
        alSource3f(source, AL_POSITION, emission.direction.x, emission.direction.y, -emission.direction.z);
    }

    ALuint BufferOf(const std::shared_ptr<const Samples>& samples) {
        ALuint& buffer = buffers[samples];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
                         static_cast<ALsizei>(std::span(samples->values).size_bytes()), samples->rate);
        }
        return buffer;
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
    std::map<std::uint64_t, ALuint> sources;
    std::map<std::shared_ptr<const Samples>, ALuint> buffers;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    return std::make_unique<OpenAlDevice>(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenCapture() {
    constexpr auto kAttributes = std::to_array<ALCint>({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                        ALC_FLOAT_SOFT, ALC_FREQUENCY, kCaptureRate, 0});
    ALCdevice* device = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr);
    return std::make_unique<OpenAlDevice>(device, kAttributes.data());
}

}  // namespace engine
