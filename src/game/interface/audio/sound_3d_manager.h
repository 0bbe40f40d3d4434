#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

enum class Sound3DID { sound1 };

/// A source and the clips of which it plays one.
class Sound3DPlay final : public Component {
public:
    static void Describe(Schema<Sound3DPlay>& schema);

    /// Does nothing while the source plays. Without clips it plays the one that the source has.
    void Play();
    void Stop() { source->Stop(); }

    Sound3DID soundID = Sound3DID::sound1;

private:
    std::vector<Ref<AudioClip>> clips;
    Ref<AudioSource> source;
};

/// Plays its entries by id.
class Sound3DManager final : public Component {
public:
    static void Describe(Schema<Sound3DManager>& schema);

    /// Stops every entry first.
    void Play(Sound3DID soundID);
    void PlayWithoutStop(Sound3DID soundID);
    void PlayJump() { Play(Sound3DID::sound1); }

private:
    std::vector<Ref<Sound3DPlay>> sound3DPlay;
};

/// Passes an animation's event on to a Sound3DManager on another object.
class PlayerSound final : public Component {
public:
    static void Describe(Schema<PlayerSound>& schema);

    void ApplySnapShot(Sound3DID soundID);

private:
    Ref<Sound3DManager> sound3DManager;
};

}  // namespace game
