#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "game/interface/audio/music.h"
#include "game/prelude.h"

namespace game {

/// A clip and its own volume factor.
struct AudioClipSettings {
    static void Describe(Schema<AudioClipSettings>& schema);

    Ref<AudioClip> clip;
    float volume = 1;
};

/// The table of interface sounds.
class Sound2D final : public DataAsset {
public:
    static void Describe(Schema<Sound2D>& schema);

    AudioClipSettings click;
    AudioClipSettings counter;
    AudioClipSettings drumRollFinish;
    AudioClipSettings lvlup;
    AudioClipSettings menuBuy;
    AudioClipSettings menuBuyFail;
    AudioClipSettings checkPoint;
};

/// One of the entries, each as likely as the others; an empty value if there are none.
template <class T>
T DrawEntry(const std::vector<T>& entries) {
    return entries.empty() ? T()
                           : entries[static_cast<std::size_t>(Random().Range(0, static_cast<int>(entries.size())))];
}

/// Plays the interface's sounds, applies the player's levels to the mixer and switches the music. The first one serves
/// the whole run; any later one fades the music out and removes itself.
class AudioManager final : public Component {
public:
    using Clips = std::vector<Ref<AudioClip>>;

    static void Describe(Schema<AudioManager>& schema);
    /// Empty until one has woken: callers then skip their sound.
    static Ref<AudioManager> Instance() { return *instance; }
    /// False while a manager wakes, true once one has applied the stored levels.
    static inline RunLocal<bool> isInit;

    /// Levels from 0 to 1.
    void SetVolumeSound(float vol);
    void SetVolumeMusic(float vol);
    /// Lifting the mute applies the stored level.
    void SetMuteSound(bool m);
    void SetMuteMusic(bool m);
    void MasterVolumeMute(bool mute);
    void MuteSoundOnShowBannerHandler() { MasterVolumeMute(true); }
    void UnMuteSoundOnShowBannerHandler() { MasterVolumeMute(false); }

    /// These scale the sound by the stored level, on top of what the mixer does with it.
    void Play(Ref<AudioClip> audioClip);
    void Play(const AudioClipSettings& audioClipSettings);
    void Play(const AudioClipSettings& audioClipSettings, AudioSource& source);
    /// These do not.
    void PlayShotSingleSFX(Ref<AudioClip> clip) { sourceSFX->PlayOneShot(clip); }
    void PlayShotSingleSFXRandomClip(const Clips& clips) { PlayShotSingleSFX(DrawEntry(clips)); }
    void PlayShotShortMusic(Ref<AudioClip> clip) { sourceMusic->PlayOneShot(clip); }
    /// Makes one of the clips that of the effects source and plays it. The first also sets the source's volume to the
    /// stored level.
    void PlayRandom(const Clips& clips);
    void PlayRandomKeepingVolume(const Clips& clips);
    /// Stops the effects source.
    void Stop();

    void PlayTap() { Play(sound2D->click); }
    void PlayCounter() { Play(sound2D->counter); }
    void PlayLvlUp() { Play(sound2D->lvlup); }
    void PlayDrumAndRoll() { Play(sound2D->drumRollFinish); }
    void PlayBuy() { Play(sound2D->menuBuy); }
    void PlayBuyFail() { Play(sound2D->menuBuyFail); }
    void PlayCheckPoint() { Play(sound2D->checkPoint); }

    /// Fades over to that music. Nothing changes if it has no track.
    void ApplySnapShot(MusicID musicID);
    MusicID CurrentID() const { return currentID; }

private:
    void OnWake() override;
    void OnStart() override;

    static inline RunLocal<Ref<AudioManager>> instance;

    MusicID currentID = MusicID::None;
    Ref<AudioSource> sourceSFX;
    Ref<AudioSource> sourceMusic;
    Ref<AudioMixer> masterAudioMixer;
    Ref<Sound2D> sound2D;
    std::vector<Ref<MusicSnapshoter>> Music;
    Ref<AudioMixerSnapshot> snapshotDefault;
};

/// Halts all sound while it is enabled. Being disabled brings sound back unless something else holds the pause.
class AudioListenerSettings final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    AudioListener::PauseHold pause;
};

}  // namespace game
