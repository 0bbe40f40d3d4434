#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/samples.h"
#include "engine/core/maths.h"

namespace engine {

/// One sound as it should be heard now.
struct Emission {
    std::uint64_t id = 0;  ///< The same for as long as the sound lasts.
    std::shared_ptr<const Samples> samples;
    double position = 0;  ///< Seconds; only used when the sound starts or resumes.
    bool loop = false;
    float gain = 1;
    /// Where it comes from, in the listener's space; zero is the middle. Stereo sounds have no direction.
    Vec3 direction{0};
};

/// Turns emissions into samples, for the sound card or for memory. It keeps no state that the game can see.
class AudioDevice {
public:
    static constexpr int kCaptureRate = 44100;

    /// Both throw when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSoundCard();
    static std::unique_ptr<AudioDevice> OpenCapture();

    virtual ~AudioDevice() = default;

    /// Makes exactly these heard: starts the new ones, adjusts those that go on and ends the rest.
    virtual void Emit(std::span<const Emission> emissions) = 0;
    /// Of a capturing device: mixes the next stretch, as left and right samples in turn.
    virtual std::vector<float> Capture(int frames) = 0;
};

}  // namespace engine
