/*
 * Puts the player's sound and music levels into the mixer, plays interface sounds through an
 * effects source and a music source, and switches music by ID. Waking claims the shared instance
 * and returns the mixer to its default snapshot, and starting then applies the stored levels.
 * Muting goes through the same setters with a level of 0, so lifting a mute simply applies the
 * stored level again. A separate small component holds the listener's pause for as long as it is
 * enabled.
 */
#include "game/interface/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/game_stats.h"
#include "game/foundation/singleton.h"

namespace game {
namespace {

constexpr const char* kSoundParameter = "soundVol";
constexpr const char* kMusicParameter = "musicVol";
constexpr const char* kMasterParameter = "masterVol";
/// The sound of videos, which the master does not reach.
constexpr const char* kVideoParameter = "videoVol";
constexpr const char* kDefaultSnapshot = "Snapshot - default";
constexpr float kDefaultSnapshotSeconds = 0.1f;

float LevelToDecibels(float level) {
    constexpr float kDecibelsPerDecade = 40;
    constexpr float kOffset = 0.001f;
    return level > 0 ? std::clamp(-kDecibelsPerDecade * std::log10(1 / level + kOffset), kSilentDecibels, 0.0f)
                     : kSilentDecibels;
}

}  // namespace

void AudioClipSettings::Describe(Schema<AudioClipSettings>& schema) {
    schema.Field("clip", &AudioClipSettings::clip);
    schema.Field("volume", &AudioClipSettings::volume);
}

void Sound2D::Describe(Schema<Sound2D>& schema) {
    schema.Field("click", &Sound2D::click);
    schema.Field("counter", &Sound2D::counter);
    schema.Field("drumRollFinish", &Sound2D::drumRollFinish);
    schema.Field("lvlup", &Sound2D::lvlup);
    schema.Field("menuBuy", &Sound2D::menuBuy);
    schema.Field("menuBuyFail", &Sound2D::menuBuyFail);
    schema.Field("checkPoint", &Sound2D::checkPoint);
}

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("sourceSFX", &AudioManager::sourceSFX);
    schema.Field("sourceMusic", &AudioManager::sourceMusic);
    schema.Field("masterAudioMixer", &AudioManager::masterAudioMixer);
    schema.Field("sound2D", &AudioManager::sound2D);
    schema.Field("Music", &AudioManager::Music);
    schema.Field("snapshotDefault", &AudioManager::snapshotDefault);
    schema.Operation("MuteSoundOnShowBannerHandler", &AudioManager::MuteSoundOnShowBannerHandler);
    schema.Operation("UnMuteSoundOnShowBannerHandler", &AudioManager::UnMuteSoundOnShowBannerHandler);
}

void AudioManager::OnWake() {
    *isInit = false;
    ClaimInstance(*instance, *this);
    // A snapshot assigned in the scene wins over the one looked up by name. With neither, the
    // mixer stays as it is.
    if (!snapshotDefault) {
        snapshotDefault = masterAudioMixer->FindSnapshot(kDefaultSnapshot);
    }
    if (snapshotDefault) {
        snapshotDefault->TransitionTo(kDefaultSnapshotSeconds);
    }
}

// isInit turns true only after both levels are in the mixer, so code that tests it can count on
// them.
void AudioManager::OnStart() {
    SetVolumeMusic(GameStats::MusicVolume());
    SetVolumeSound(GameStats::SoundVolume());
    *isInit = true;
}

void AudioManager::SetVolumeSound(float vol) {
    masterAudioMixer->SetFloat(kSoundParameter, LevelToDecibels(vol));
    // Videos follow the sound level through a parameter of their own, so both have to be set
    // together.
    masterAudioMixer->SetFloat(kVideoParameter, LevelToDecibels(vol));
}

void AudioManager::SetVolumeMusic(float vol) {
    masterAudioMixer->SetFloat(kMusicParameter, LevelToDecibels(vol));
}

// The mute is not remembered anywhere: a later SetVolumeSound with a level above 0 ends it.
void AudioManager::SetMuteSound(bool m) {
    SetVolumeSound(m ? 0 : GameStats::SoundVolume());
}

void AudioManager::SetMuteMusic(bool m) {
    SetVolumeMusic(m ? 0 : GameStats::MusicVolume());
}

// Works on a parameter of its own, so the sound and music levels are untouched and apply again
// afterwards. Videos stay audible.
void AudioManager::MasterVolumeMute(bool mute) {
    masterAudioMixer->SetFloat(kMasterParameter, mute ? kSilentDecibels : 0);
}

void AudioManager::Play(Ref<AudioClip> audioClip) {
    Play(AudioClipSettings{audioClip});
}

void AudioManager::Play(const AudioClipSettings& audioClipSettings) {
    // A clip with volume 0.8 at a stored level of 0.5 is played at 0.4. A one-shot does not cut
    // off what the source is already playing.
    sourceSFX->PlayOneShot(audioClipSettings.clip, audioClipSettings.volume * GameStats::SoundVolume());
}

// Unlike a one-shot, this replaces the source's clip and leaves the new volume on the source.
void AudioManager::Play(const AudioClipSettings& audioClipSettings, AudioSource& source) {
    source.SetClip(audioClipSettings.clip);
    source.SetVolume(audioClipSettings.volume * GameStats::SoundVolume());
    source.Play();
}

void AudioManager::PlayRandom(const Clips& clips) {
    // The braces make settings with the default volume of 1, so the source's volume becomes the
    // stored level itself.
    Play({DrawEntry(clips)}, *sourceSFX);
}

void AudioManager::PlayRandomKeepingVolume(const Clips& clips) {
    sourceSFX->SetClip(DrawEntry(clips));
    sourceSFX->Play();
}

void AudioManager::Stop() {
    // The loop flag would otherwise outlast the stop and make the next clip set on this source
    // repeat.
    sourceSFX->SetLoop(false);
    sourceSFX->Stop();
}

void AudioManager::ApplySnapShot(MusicID musicID) {
    for (const Ref<MusicSnapshoter>& track : Music) {
        if (track->musicID == musicID) {
            // Set before the fade, and only on a match, so an ID without a track leaves the
            // current one standing.
            currentID = musicID;
            track->ApplySnapshot();
        }
    }
}

void AudioListenerSettings::OnEnable() {
    pause = AudioListener::HoldPause();
}

void AudioListenerSettings::OnDisable() {
    // Assigning an empty hold gives up this component's share of the pause.
    pause = {};
}

namespace {
const Registration<Sound2D, AudioManager, AudioListenerSettings> registration;
}

}  // namespace game
