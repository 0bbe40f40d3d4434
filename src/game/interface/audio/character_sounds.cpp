/*
 * Answers animation events with sounds placed at the character. Steps and rungs cast a ray and
 * choose a list of variants by the tag of what it hits, while every other move has one fixed entry
 * in the table. Both ways end in SoundCall, which borrows a source from the pool, plays through
 * the AudioManager and has the source disabled when the clip is over. A separate controller adds
 * authored events to animation clips.
 */
#include "game/interface/audio/character_sounds.h"

#include "engine/physics/physics.h"

namespace game {
namespace {

/// A ray ignores what it starts in, and the feet rest on the ground or a hair within it.
constexpr float kAboveTheFeet = 0.1f;

// Tags must match exactly, including case. Whatever has another tag or none sounds like concrete.
// The result refers into the table and is not a copy.
const Sound3D::Variants& StepsOn(const Sound3D& table, const std::string& tag) {
    if (tag == "Sand") {
        return table.sand;
    }
    if (tag == "Wood") {
        return table.wood;
    }
    return tag == "Metal" ? table.metal : table.concrete;
}

}  // namespace

void Sound3D::Describe(Schema<Sound3D>& schema) {
    schema.Field("sand", &Sound3D::sand);
    schema.Field("concrete", &Sound3D::concrete);
    schema.Field("wood", &Sound3D::wood);
    schema.Field("metal", &Sound3D::metal);
    schema.Field("climbStairs", &Sound3D::climbStairs);
    schema.Field("climbGrid", &Sound3D::climbGrid);
    schema.Field("cartwheel", &Sound3D::cartwheel);
    schema.Field("jump1", &Sound3D::jump1);
    schema.Field("jump2", &Sound3D::jump2);
    schema.Field("bigJump", &Sound3D::bigJump);
    schema.Field("butterflyTwirl", &Sound3D::butterflyTwirl);
    schema.Field("frontFlip", &Sound3D::frontFlip);
    schema.Field("frontTwistFlip", &Sound3D::frontTwistFlip);
    schema.Field("spinFlipKick", &Sound3D::spinFlipKick);
    schema.Field("flip1", &Sound3D::flip1);
    schema.Field("flip2", &Sound3D::flip2);
    schema.Field("halfClimb1", &Sound3D::halfClimb1);
    schema.Field("halfClimb2", &Sound3D::halfClimb2);
    schema.Field("slide1", &Sound3D::slide1);
    schema.Field("slide2", &Sound3D::slide2);
    schema.Field("roll", &Sound3D::roll);
    schema.Field("jogJump1", &Sound3D::jogJump1);
    schema.Field("jogJump2", &Sound3D::jogJump2);
    schema.Field("runJump", &Sound3D::runJump);
    schema.Field("jumpRoll", &Sound3D::jumpRoll);
    schema.Field("jumpTwirl", &Sound3D::jumpTwirl);
}

// The operation names are what the animation events call, so renaming one here cuts off the events
// that use the old name.
void Sound3DPlayer::Describe(Schema<Sound3DPlayer>& schema) {
    schema.Field("sound3D", &Sound3DPlayer::sound3D);
    schema.Field("soundPool", &Sound3DPlayer::soundPool);
    schema.Field("soundPrefab", &Sound3DPlayer::soundPrefab);
    schema.Field("ladderLayer", &Sound3DPlayer::ladderLayer);
    schema.Field("groundLayer", &Sound3DPlayer::groundLayer);
    schema.Operation("PlaySteps", &Sound3DPlayer::PlaySteps);
    schema.Operation("PlayClimbLadder", &Sound3DPlayer::PlayClimbLadder);
    // PlayMove is instantiated once for each table entry. A new move needs a field in Sound3D, its
    // line in that schema and an operation here.
    schema.Operation("Cartwheel", &Sound3DPlayer::PlayMove<&Sound3D::cartwheel>);
    schema.Operation("Jump1", &Sound3DPlayer::PlayMove<&Sound3D::jump1>);
    schema.Operation("Jump2", &Sound3DPlayer::PlayMove<&Sound3D::jump2>);
    schema.Operation("BigJump", &Sound3DPlayer::PlayMove<&Sound3D::bigJump>);
    schema.Operation("ButterflyTwirl", &Sound3DPlayer::PlayMove<&Sound3D::butterflyTwirl>);
    schema.Operation("FrontFlip", &Sound3DPlayer::PlayMove<&Sound3D::frontFlip>);
    schema.Operation("FrontTwistFlip", &Sound3DPlayer::PlayMove<&Sound3D::frontTwistFlip>);
    schema.Operation("SpinFlipKick", &Sound3DPlayer::PlayMove<&Sound3D::spinFlipKick>);
    schema.Operation("Flip1", &Sound3DPlayer::PlayMove<&Sound3D::flip1>);
    schema.Operation("Flip2", &Sound3DPlayer::PlayMove<&Sound3D::flip2>);
    schema.Operation("HalfClimb1", &Sound3DPlayer::PlayMove<&Sound3D::halfClimb1>);
    schema.Operation("HalfClimb2", &Sound3DPlayer::PlayMove<&Sound3D::halfClimb2>);
    schema.Operation("Slide1", &Sound3DPlayer::PlayMove<&Sound3D::slide1>);
    schema.Operation("Slide2", &Sound3DPlayer::PlayMove<&Sound3D::slide2>);
    schema.Operation("Roll", &Sound3DPlayer::PlayMove<&Sound3D::roll>);
    schema.Operation("JogJump1", &Sound3DPlayer::PlayMove<&Sound3D::jogJump1>);
    schema.Operation("JogJump2", &Sound3DPlayer::PlayMove<&Sound3D::jogJump2>);
    schema.Operation("RunJump", &Sound3DPlayer::PlayMove<&Sound3D::runJump>);
    schema.Operation("JumpRoll", &Sound3DPlayer::PlayMove<&Sound3D::jumpRoll>);
    schema.Operation("JumpTwirl", &Sound3DPlayer::PlayMove<&Sound3D::jumpTwirl>);
}

// The event's string is ignored. The ray has no length limit, so a step event in mid-air still
// sounds, using whatever ground lies below. With no ground at all there is no sound.
void Sound3DPlayer::PlaySteps(const std::string&) {
    const Vec3 up = Owner().Up();
    // Starting 0.1 above the feet along the character's own up keeps the ground outside the ray's
    // start. With the feet at height 2 it starts at 2.1 and still meets ground at 2.
    if (const auto hit = Physics::Raycast(Owner().Position() + up * kAboveTheFeet, -up, kInfinity, groundLayer)) {
        // An empty list of variants draws settings without a clip, which SoundCall drops.
        SoundCall(DrawEntry(StepsOn(*sound3D, hit->object->Tag())));
    }
}

void Sound3DPlayer::PlayClimbLadder(const std::string&) {
    // Cast forward from the object's position, also without a limit, so the nearest thing on the
    // ladder layer decides however far it is.
    if (const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), kInfinity, ladderLayer)) {
        // Only the exact tag "Ladder" gives the stairs sounds. Anything else on that layer counts
        // as a grid.
        SoundCall(DrawEntry(hit->object->Tag() == "Ladder" ? sound3D->climbStairs : sound3D->climbGrid));
    }
}

// The settings may be a temporary drawn by the caller, so they are used up within this call and no
// reference to them is kept.
void Sound3DPlayer::SoundCall(const AudioClipSettings& audioClipSetting) {
    const Ref<AudioManager> manager = AudioManager::Instance();
    // Tested before the pool is asked, so that no element is taken for a sound that cannot play.
    if (!manager || !audioClipSetting.clip) {
        return;
    }
    // Each sound takes an element of its own, so a new step does not cut off the last one. The
    // member only remembers the latest.
    sound = soundPool->GetPoolElement(soundPrefab, "");
    // A pooled element may still carry the offset and scale of an earlier use, so both are reset
    // relative to its parent.
    sound->SetLocalPosition(Vec3(0));
    sound->SetLocalScale(Vec3(1));
    if (const Ref<AudioSource> source = sound->Get<AudioSource>()) {
        // This comes before the length is read, because Play is what puts the clip on the source.
        // A clip of 0.4 seconds then keeps its element for 0.4 seconds.
        manager->Play(audioClipSetting, *source);
        soundPool->DisablePoolElement(sound, source->Clip()->Length());
    }
}

void AnimationSoundData::Describe(Schema<AnimationSoundData>& schema) {
    schema.Field("clip", &AnimationSoundData::clip);
    schema.Field("eventOnAnimation", &AnimationSoundData::eventOnAnimation);
}

void AnimationSoundController::Describe(Schema<AnimationSoundController>& schema) {
    schema.Field("animationSoundData", &AnimationSoundController::animationSoundData);
}

// Each entry pairs one clip with any number of events, and each event is added at its own moment
// under its own name. Entries are read without a test, so the list must have no empty slots.
void AnimationSoundController::Init() {
    for (const Ref<AnimationSoundData>& data : animationSoundData) {
        for (const EventOnAnimation& event : data->eventOnAnimation) {
            // The event goes onto the clip itself and not onto this component, so disabling the
            // controller does not take it back.
            EventCreatorOnAnimation::AddEvent(nullptr, data->clip, event.MomentOfEvent(), event.NameEvent());
        }
    }
}

namespace {
const Registration<Sound3D, Sound3DPlayer, AnimationSoundData, AnimationSoundController> registration;
}

}  // namespace game
