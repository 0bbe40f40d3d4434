/*
 * Couples audio sources to mixer state. Applying a snapshot starts the source if it rests and
 * blends to the snapshot, while a routine begun at start polls one mixer parameter and pauses or
 * resumes the source by it. The random variant holds no source: it draws one id from its list and
 * hands it to the AudioManager.
 */
#include "game/interface/audio/music.h"

#include "game/interface/audio/audio_manager.h"

namespace game {

void Snapshoter::Describe(Schema<Snapshoter>& schema) {
    schema.Field("mixer", &Snapshoter::mixer);
    schema.Field("snapshotForApply", &Snapshoter::snapshotForApply);
    schema.Field("source", &Snapshoter::source);
    schema.Field("loop", &Snapshoter::loop);
    schema.Field("speedSnapshotApply", &Snapshoter::speedSnapshotApply);
    schema.Field("checkTime", &Snapshoter::checkTime);
    schema.Field("stringNameExposedParameter", &Snapshoter::stringNameExposedParameter);
    schema.Operation("ApplySnapshot", &Snapshoter::ApplySnapshot);
}

void Snapshoter::ApplySnapshot() {
    if (!source->IsPlaying()) {
        source->Play();
    }
    if (snapshotForApply) {
        snapshotForApply->TransitionTo(speedSnapshotApply);
    }
}

Routine Snapshoter::WatchMute() {
    while (true) {
        FollowMute();
        co_await RealSeconds(checkTime);
    }
}

void Snapshoter::FollowMute() {
    if (mixer) {
        // When the read yields no value the previous level stands, which is 0 before the first
        // success.
        vol = mixer->GetFloat(stringNameExposedParameter).value_or(vol);
    }
    // The comparison is exact, so a level slightly above the silent one still counts as audible.
    if (vol == kSilentDecibels) {
        source->Pause();
    } else if (loop && !source->IsPlaying()) {
        source->Play();
    }
}

void MusicSnapshoter::Describe(Schema<MusicSnapshoter>& schema) {
    schema.Inherit<Snapshoter>();
    schema.Field("musicID", &MusicSnapshoter::musicID);
}

void RandomMusicSnapShot::Describe(Schema<RandomMusicSnapShot>& schema) {
    schema.Field("musicID", &RandomMusicSnapShot::musicID);
    schema.Operation("MusicActivate", &RandomMusicSnapShot::MusicActivate);
}

void RandomMusicSnapShot::MusicActivate() {
    if (AudioManager::Instance() && !musicID.empty()) {
        AudioManager::Instance()->ApplySnapShot(DrawEntry(musicID));
    }
}

namespace {
const Registration<Snapshoter, MusicSnapshoter, RandomMusicSnapShot> registration;
}

}  // namespace game
