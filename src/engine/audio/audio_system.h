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

/// Halts all sound where it is, but for voices that ignore it. Whoever wants quiet takes a hold, and sound goes on when
/// the last hold is let go: one pause never ends another.
class AudioListener {
public:
    /// Keeps sound halted while it lives. An empty one, or one moved from, holds nothing.
    class PauseHold {
    public:
        PauseHold() = default;
        PauseHold(PauseHold&&) noexcept = default;
        PauseHold& operator=(PauseHold&&) noexcept = default;
        PauseHold(const PauseHold&) = delete;
        PauseHold& operator=(const PauseHold&) = delete;

    private:
        friend class AudioListener;
        std::shared_ptr<const bool> token;
    };

    /// Whether anyone holds the pause.
    static bool Pause();
    [[nodiscard]] static PauseHold HoldPause();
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
    bool ListenerPaused();

    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    /// One for each hold that was taken: a hold that has ended has let go. A hold kept past its run holds nothing here.
    std::vector<std::weak_ptr<const bool>> pauseHolds;
    std::vector<std::string> heard;
    std::unique_ptr<AudioDevice> device;
    bool capturing = false;
    std::vector<float> captured;
};

}  // namespace engine
