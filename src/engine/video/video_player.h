#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

struct Voice;
class PictureDecoder;

/// An ".ogv" file: Theora pictures, with or without Vorbis sound. It is taken apart only when it is played.
class VideoClip final : public DataAsset {
public:
    static void Describe(Schema<VideoClip>& schema);

    std::string_view Bytes() const { return bytes; }

private:
    void Import(std::string fileBytes, std::string_view) override { bytes = std::move(fileBytes); }

    std::string bytes;
};

/// The picture that a VideoPlayer shows its frames in; black while none plays.
class VideoTexture final : public Picture {
public:
    static void Describe(Schema<VideoTexture>& schema);

    Vec2 Size() const override;
    std::shared_ptr<const Texture> TextureAt(float scale) override;

private:
    friend class VideoPlayer;

    /// Owned by the player. Its frames are turned into pixels only when somebody asks for them.
    std::weak_ptr<const PictureDecoder> decoder;
    bool stale = true;
    std::shared_ptr<Texture> texture;
};

/// Plays a clip in real time, so also while the game or the audio listener is paused, and then holds its last frame.
/// A damaged clip is logged and shows black. Disabling the player stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    Ref<VideoClip> Clip() const { return clip; }
    /// Another clip stops the present one.
    void SetClip(Ref<VideoClip> value);
    bool Muted() const { return muted; }
    void SetMuted(bool value);

    /// From the start, unless it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// The time of the frame that shows, in seconds.
    float PlaybackPosition() const;

private:
    void OnAfterFrame() override;
    void OnDisable() override { Stop(); }
    void Open();
    void Advance();
    void StopOnDamage(void (VideoPlayer::*action)());

    Ref<VideoClip> clip;
    Ref<VideoTexture> target;
    Ref<AudioMixerGroup> output;
    bool loop = false;
    bool muted = false;

    std::shared_ptr<PictureDecoder> decoder;
    std::shared_ptr<Voice> voice;
    double startTime = 0;
    int frame = 0;
};

}  // namespace engine
