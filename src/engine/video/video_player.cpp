/*
 * Plays video clips by the real clock. VideoPlayer::Play opens the clip, starts its sound and
 * notes the time; after each frame Advance works out which picture is due and decodes up to it.
 * The player owns the decoder and lends it weakly to the target VideoTexture, marking it stale,
 * and the texture fetches pixels only when TextureAt is called. Opening and advancing run under
 * StopOnDamage, which logs a DataError and stops.
 */
#include "engine/video/video_player.h"

#include <fmt/format.h>

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/video/ogg_video.h"

namespace engine {

void VideoClip::Describe(Schema<VideoClip>& schema) {
    schema.Imports(".ogv");
}

void VideoTexture::Describe(Schema<VideoTexture>&) {}

Vec2 VideoTexture::Size() const {
    const auto source = decoder.lock();
    return source ? Vec2(source->Size()) : Vec2(1);
}

std::shared_ptr<const Texture> VideoTexture::TextureAt(float) {
    constexpr std::array<std::uint8_t, Texture::kBytesPerPixel> kBlack = {0, 0, 0, 255};
    const glm::ivec2 extent(Size());
    // When the player drops its decoder, Size falls back to 1 by 1. The mismatch then brings a
    // new, stale texture, which is filled with black, so Stop needn't tell the texture.
    if (!texture || texture->Size() != extent) {
        texture = std::make_shared<Texture>(extent);
        stale = true;
    }
    if (std::exchange(stale, false)) {
        const auto source = decoder.lock();
        texture->Write({0, 0}, extent, source ? source->Pixels() : std::vector(kBlack.begin(), kBlack.end()));
    }
    return texture;
}

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Field("clip", &VideoPlayer::clip);
    schema.Field("target", &VideoPlayer::target);
    schema.Field("output", &VideoPlayer::output);
    schema.Field("loop", &VideoPlayer::loop);
    schema.Field("muted", &VideoPlayer::muted);
    schema.Operation("Play", &VideoPlayer::Play);
    schema.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(Ref<VideoClip> value) {
    if (clip != value) {
        clip = value;
        Stop();
    }
}

void VideoPlayer::SetMuted(bool value) {
    // A muted voice goes on at volume 0, so unmuting joins the sound at its present position.
    muted = value;
    if (voice) {
        voice->volume = muted ? 0 : 1;
    }
}

void VideoPlayer::Play() {
    if (clip && !IsPlaying() && Enabled() && Owner().ActiveInHierarchy()) {
        StopOnDamage(&VideoPlayer::Open);
    }
}

void VideoPlayer::Stop() {
    decoder.reset();
    voice.reset();
    frame = 0;
}

bool VideoPlayer::IsPlaying() const {
    // Without loop, 300 frames at 30 per second play until 10 seconds have passed. The decoder
    // stays after that to hold the last picture, and Play may start afresh.
    return decoder && (loop || (Time::RealNow() - startTime) * decoder->FramesPerSecond() < decoder->FrameCount());
}

float VideoPlayer::PlaybackPosition() const {
    return decoder ? static_cast<float>(frame / decoder->FramesPerSecond()) : 0;
}

void VideoPlayer::OnAfterFrame() {
    if (decoder) {
        StopOnDamage(&VideoPlayer::Advance);
    }
}

void VideoPlayer::Open() {
    Stop();
    OggVideo video = ReadOggVideo(clip->Bytes());
    decoder = std::make_shared<PictureDecoder>(std::move(video.pictures));
    if (!video.sound.empty()) {
        voice = Service<AudioSystem>().Start({.name = clip->Name(),
                                              .samples = std::make_shared<Samples>(DecodeSoundtrack(video.sound)),
                                              .output = output,
                                              .ignoresListenerPause = true});
        // Gives the new voice the volume that the muted flag asks for.
        SetMuted(muted);
    }
    // Taken after the reading and decoding, so that their duration doesn't skip the first
    // pictures.
    startTime = Time::RealNow();
    Advance();
}

void VideoPlayer::Advance() {
    const auto due = static_cast<int>((Time::RealNow() - startTime) * decoder->FramesPerSecond());
    if (loop && due >= decoder->FrameCount()) {
        // The decoder can't go back, so a loop opens the clip anew. Open has already called
        // Advance for the new round, hence the return.
        Open();
        return;
    }
    // Past the end the last frame stays due: 350 of 300 gives 299, and AdvanceTo then reports no
    // change.
    frame = std::min(due, decoder->FrameCount() - 1);
    if (decoder->AdvanceTo(frame) && target) {
        target->decoder = decoder;
        target->stale = true;
    }
}

void VideoPlayer::StopOnDamage(void (VideoPlayer::*action)()) {
    try {
        (this->*action)();
    } catch (const DataError& error) {
        Log::Error(fmt::format("{}: {}", clip->Path(), error.what()), this);
        // Drops a half-opened or broken decoder, so that OnAfterFrame doesn't run into the same
        // damage again.
        Stop();
    }
}

namespace {
const Registration<VideoClip, VideoTexture, VideoPlayer> registration;
}

}  // namespace engine
