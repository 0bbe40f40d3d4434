#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

struct Voice;

/// Plays its clip, and one-shots over it, in real time. It is silent while disabled, and disabling it stops all.
/// A missing clip plays nothing.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    Ref<AudioClip> Clip() const { return clip; }
    /// Another clip stops the present one.
    void SetClip(Ref<AudioClip> value);
    /// From 0 to 1; it scales the one-shots too.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// Resumes the clip if it is paused, and otherwise plays it from its start.
    void Play();
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// These two concern the clip alone.
    void Pause();
    void UnPause();

    /// Whether the clip has started and is neither paused nor over. The listener's pause does not count.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is stopped or over.
    float PlaybackPosition() const;

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void PlayOneShotAtFullScale(Ref<AudioClip> shot) { PlayOneShot(shot); }
    /// Null if nothing can play.
    std::shared_ptr<Voice> StartVoice(Ref<AudioClip> sound, float volumeScale);
    bool Underway() const;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Whether it is heard from where its object stands; see Voice.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 50;

    std::shared_ptr<Voice> voice;
    std::vector<OneShot> oneShots;
};

}  // namespace engine
