/*
 * Starts voices in the AudioSystem for one component and steers them while they play. The source
 * owns its voices through shared pointers and the system only watches them, so dropping a pointer
 * is what ends a sound. The clip has a single voice that can be paused and looped, while one-shots
 * gather in a list and just run out. Changes to volume or loop are written into the running
 * voices, and the system picks them up at its next update.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("output", &AudioSource::output);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
    schema.Field("spatial", &AudioSource::spatial);
    schema.Field("minDistance", &AudioSource::minDistance);
    schema.Field("maxDistance", &AudioSource::maxDistance);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("PlayOneShot", &AudioSource::PlayOneShotAtFullScale);
    schema.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    if (clip != value) {
        clip = value;
        // Ends the old clip without starting the new one; one-shots play on.
        voice.reset();
    }
}

void AudioSource::SetVolume(float value) {
    // The clip's voice was started at scale 1 and takes the volume as it is. Each one-shot keeps
    // its own scale: at volume 0.5, a shot of scale 0.5 plays at 0.25.
    volume = std::clamp(value, 0.0f, 1.0f);
    if (voice) {
        voice->volume = volume;
    }
    for (const OneShot& shot : oneShots) {
        shot.voice->volume = volume * shot.volumeScale;
    }
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice) {
        voice->loop = loop;
    }
}

void AudioSource::Play() {
    if (Underway() && voice->paused) {
        UnPause();
        return;
    }
    // Replacing the pointer lets go of any earlier voice, so playing again restarts the clip. It
    // becomes null if nothing can play.
    voice = StartVoice(clip, 1);
    // StartVoice leaves looping off, which suits one-shots, so the clip's voice gets the setting
    // here.
    SetLoop(loop);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    // Finished shots are dropped only here and in Stop; otherwise the list would grow with each
    // shot.
    std::erase_if(oneShots, [](const OneShot& earlier) { return earlier.voice->Finished(); });
    if (std::shared_ptr<Voice> started = StartVoice(shot, volumeScale)) {
        oneShots.push_back({std::move(started), volumeScale});
    }
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

void AudioSource::Pause() {
    if (voice) {
        voice->paused = true;
    }
}

void AudioSource::UnPause() {
    if (voice) {
        voice->paused = false;
    }
}

bool AudioSource::IsPlaying() const {
    return Underway() && !voice->paused;
}

float AudioSource::PlaybackPosition() const {
    return Underway() ? static_cast<float>(voice->position) : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

std::shared_ptr<Voice> AudioSource::StartVoice(Ref<AudioClip> sound, float volumeScale) {
    // Not ActiveAndEnabled: a component earlier in the same template may play this source before its turn to enable.
    if (!sound || !Enabled() || !Owner().ActiveInHierarchy()) {
        return nullptr;
    }
    return Service<AudioSystem>().Start({.name = sound->Name(),
                                         .samples = sound->Data(),
                                         .output = output,
                                         .volume = volume * volumeScale,
                                         .place = spatial ? &Owner() : nullptr,
                                         .minDistance = minDistance,
                                         .maxDistance = maxDistance});
}

bool AudioSource::Underway() const {
    // A looping voice wraps before its end and so stays underway until it is let go or its loop is
    // turned off.
    return voice && !voice->Finished();
}

namespace {
const Registration<AudioSource> registration;
}

}  // namespace engine
