/*
 * Plays clips through sources that are picked by id. A request goes from PlayerSound, if its
 * manager is set, to that manager, which stops its entries and then starts the matching ones. An
 * entry with clips draws one just before it plays.
 */
#include "game/interface/audio/sound_3d_manager.h"

#include "game/interface/audio/audio_manager.h"

namespace game {

void Sound3DPlay::Describe(Schema<Sound3DPlay>& schema) {
    schema.Field("soundID", &Sound3DPlay::soundID);
    schema.Field("clips", &Sound3DPlay::clips);
    schema.Field("source", &Sound3DPlay::source);
    schema.Operation("Play", &Sound3DPlay::Play);
    schema.Operation("Stop", &Sound3DPlay::Stop);
}

void Sound3DPlay::Play() {
    if (source->IsPlaying()) {
        return;
    }
    if (!clips.empty()) {
        source->SetClip(DrawEntry(clips));
    }
    source->Play();
}

void Sound3DManager::Describe(Schema<Sound3DManager>& schema) {
    schema.Field("sound3DPlay", &Sound3DManager::sound3DPlay);
    schema.Operation("Play", &Sound3DManager::Play);
    schema.Operation("PlayWithoutStop", &Sound3DManager::PlayWithoutStop);
    schema.Operation("PlayJump", &Sound3DManager::PlayJump);
}

void Sound3DManager::Play(Sound3DID soundID) {
    for (const Ref<Sound3DPlay>& entry : sound3DPlay) {
        // Stopping also lets the requested entry start afresh, since Sound3DPlay::Play returns at
        // once while its source is playing.
        entry->Stop();
    }
    PlayWithoutStop(soundID);
}

void Sound3DManager::PlayWithoutStop(Sound3DID soundID) {
    for (const Ref<Sound3DPlay>& entry : sound3DPlay) {
        // The loop goes on after a match, so entries that share an id sound together, and an id
        // without an entry is silent.
        if (entry->soundID == soundID) {
            entry->Play();
        }
    }
}

void PlayerSound::Describe(Schema<PlayerSound>& schema) {
    schema.Field("sound3DManager", &PlayerSound::sound3DManager);
    schema.Operation("ApplySnapShot", &PlayerSound::ApplySnapShot);
}

void PlayerSound::ApplySnapShot(Sound3DID soundID) {
    if (sound3DManager) {
        sound3DManager->Play(soundID);
    }
}

namespace {
const Registration<Sound3DPlay, Sound3DManager, PlayerSound> registration;
}

}  // namespace game
