#pragma once

#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "game/foundation/animation_helpers.h"
#include "game/foundation/pool.h"
#include "game/foundation/singleton.h"
#include "game/interface/audio/audio_manager.h"

namespace game {

/// The table of a character's sounds: variants of steps and rungs, and one sound for each move.
class Sound3D final : public DataAsset {
public:
    using Variants = std::vector<AudioClipSettings>;

    static void Describe(Schema<Sound3D>& schema);

    Variants sand;
    Variants concrete;
    Variants wood;
    Variants metal;
    Variants climbStairs;
    Variants climbGrid;

    AudioClipSettings cartwheel;
    AudioClipSettings jump1;
    AudioClipSettings jump2;
    AudioClipSettings bigJump;
    AudioClipSettings butterflyTwirl;
    AudioClipSettings frontFlip;
    AudioClipSettings frontTwistFlip;
    AudioClipSettings spinFlipKick;
    AudioClipSettings flip1;
    AudioClipSettings flip2;
    AudioClipSettings halfClimb1;
    AudioClipSettings halfClimb2;
    AudioClipSettings slide1;
    AudioClipSettings slide2;
    AudioClipSettings roll;
    AudioClipSettings jogJump1;
    AudioClipSettings jogJump2;
    AudioClipSettings runJump;
    AudioClipSettings jumpRoll;
    AudioClipSettings jumpTwirl;
};

/// Answers the sound events of the animator on its object, each through a pooled source of its own. Beside the two
/// operations below it has one for each move of the table, named after it: "Roll", "Jump1".
class Sound3DPlayer final : public Component {
public:
    static void Describe(Schema<Sound3DPlayer>& schema);

    /// A step on what lies below, by its tag.
    void PlaySteps(const std::string& key);
    /// A rung of the ladder or mesh in front, by its tag.
    void PlayClimbLadder(const std::string& key);
    /// Does nothing without an AudioManager.
    void SoundCall(const AudioClipSettings& audioClipSetting);

private:
    template <AudioClipSettings Sound3D::*move>
    void PlayMove(const std::string& /*key*/) {
        SoundCall((*sound3D).*move);
    }

    Ref<Sound3D> sound3D;
    Ref<Pool> soundPool;
    Ref<SceneObject> soundPrefab;
    LayerMask ladderLayer;
    LayerMask groundLayer;
    Ref<SceneObject> sound;
};

/// Sound events for a clip that does not carry its own.
class AnimationSoundData final : public DataAsset {
public:
    static void Describe(Schema<AnimationSoundData>& schema);

    Ref<AnimationClip> clip;
    std::vector<EventOnAnimation> eventOnAnimation;
};

/// Adds the authored events to their clips, for the rest of the run, each time it is enabled.
class AnimationSoundController final : public GenericSingletonClass<AnimationSoundController> {
public:
    static void Describe(Schema<AnimationSoundController>& schema);
    void Init();

private:
    void OnEnable() override { Init(); }

    std::vector<Ref<AnimationSoundData>> animationSoundData;
};

}  // namespace game
