#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One playing of a sound. Whoever started it may change it, and ends it by letting go of it.
struct Voice {
    std::string name;
    std::shared_ptr<const Samples> samples;
    Ref<AudioMixerGroup> output;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool ignoresListenerPause = false;

    /// If set, it comes from there: at full volume within `minDistance` of the main camera, fading out to
    /// `maxDistance`.
    Ref<SceneObject> place;
    float minDistance = 0;
    float maxDistance = 0;

    /// Seconds played. It follows the run's real time, never the sound card, so a simulated run repeats exactly.
    double position = 0;

    bool Finished() const { return position >= samples->Seconds(); }
};

/// The switch that halts all sound where it is.
class AudioListener {
public:
    static bool Pause();
    static void SetPause(bool paused);
};

/// Advances the voices and has the device play them. Reached through Service<AudioSystem>().
class AudioSystem {
public:
    /// Opens the sound card, unless the run is simulated. Without one the game goes on in silence.
    AudioSystem();

    std::shared_ptr<Voice> Start(Voice voice);
    void Update();

    /// The names of the voices that reached the listener in the last frame, whether or not there is a device.
    const std::vector<std::string>& Heard() const { return heard; }
    /// Mixes into memory from now on: each frame adds its length of left and right samples to those of TakeCaptured.
    void BeginCapture();
    std::vector<float> TakeCaptured();

private:
    friend class AudioListener;

    struct Entry {
        std::uint64_t id;
        std::weak_ptr<Voice> voice;
        bool wasRunning = false;
    };

    void CaptureFrame();

    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    bool listenerPaused = false;
    std::vector<std::string> heard;
    std::unique_ptr<AudioDevice> device;
    bool capturing = false;
    std::vector<float> captured;
};

}  // namespace engine
