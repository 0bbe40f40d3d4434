#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

enum class MusicID { Menu, Game1, Game2, LastGame1, LastGame2, Win, Lose, Pause, None, Game3, Game4, Offer1, Offer2 };

/// A source with the snapshot that makes it the audible one. It rests the source while a mixer parameter is muted.
class Snapshoter : public Component {
public:
    static void Describe(Schema<Snapshoter>& schema);

    virtual void ApplySnapshot();

private:
    void OnStart() override { StartRoutine(WatchMute()); }
    Routine WatchMute();
    void FollowMute();

    Ref<AudioMixer> mixer;
    Ref<AudioMixerSnapshot> snapshotForApply;
    Ref<AudioSource> source;
    bool loop = false;             ///< Whether the source goes on once the mute is lifted.
    float speedSnapshotApply = 2;  ///< Seconds.
    float checkTime = 5;           ///< Real seconds between looks at the parameter.
    std::string stringNameExposedParameter;
    float vol = 0;  ///< As last read, in decibels.
};

/// One of the AudioManager's tracks.
class MusicSnapshoter final : public Snapshoter {
public:
    static void Describe(Schema<MusicSnapshoter>& schema);

    MusicID musicID = MusicID::Menu;
};

/// Switches to one of its tracks each time it is enabled.
class RandomMusicSnapShot final : public Component {
public:
    static void Describe(Schema<RandomMusicSnapShot>& schema);

    void MusicActivate();

private:
    void OnEnable() override { MusicActivate(); }

    std::vector<MusicID> musicID;
};

}  // namespace game
