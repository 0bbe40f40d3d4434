/*
 * Reads pose libraries and animation clips from data and turns a clip's keys into a BodyMotion. A
 * clip looks up its poses and skeleton through its library, which searches itself and then the
 * libraries it extends. The work happens in OnLoaded: it checks the fields, ReadKeys builds the
 * timed keys, adding a mirrored second half for alternating clips, and the body is made from them.
 * Mistakes in the data are thrown as errors.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kHalf = 0.5f;

}  // namespace

void PoseLibrary::Describe(Schema<PoseLibrary>& schema) {
    schema.Field("skeleton", &PoseLibrary::skeleton);
    schema.Field("extends", &PoseLibrary::extends);
    schema.Field("poses", &PoseLibrary::poses);
}

Ref<Skeleton> PoseLibrary::GetSkeleton() const {
    for (const PoseLibrary* library : Lineage()) {
        if (library->skeleton) {
            return library->skeleton;
        }
    }
    throw DataError("the poses have no skeleton");
}

// The nearest library wins, so a library can replace an inherited pose by defining the same name.
const Json* PoseLibrary::Find(std::string_view name) const {
    for (const PoseLibrary* library : Lineage()) {
        if (const Json* pose = library->poses.Find(name)) {
            return pose;
        }
    }
    return nullptr;
}

void PoseLibrary::OnLoaded() {
    // Finds the mistakes in poses that no clip uses yet.
    for (const auto& [name, pose] : poses.AsObject()) {
        // The result is dropped; the reading matters for the errors it raises.
        ReadBodyKey(pose, [this](std::string_view other) { return Find(other); });
    }
}

// Walks breadth first: if A extends B and C, and both extend D, the order is A, B, C, D. The check
// for repeats also ends the walk when libraries extend each other in a circle.
std::vector<const PoseLibrary*> PoseLibrary::Lineage() const {
    std::vector<const PoseLibrary*> lineage{this};
    // Goes by index, because push_back may move the elements and would invalidate iterators.
    for (std::size_t index = 0; index < lineage.size(); ++index) {
        for (const Ref<PoseLibrary>& base : lineage[index]->extends) {
            if (std::ranges::count(lineage, &*base) == 0) {
                lineage.push_back(&*base);
            }
        }
    }
    return lineage;
}

void AnimationEvent::Describe(Schema<AnimationEvent>& schema) {
    schema.Field("t", &AnimationEvent::moment);
    schema.Field("call", &AnimationEvent::call);
    schema.Field("value", &AnimationEvent::value);
}

void AnimationClip::Describe(Schema<AnimationClip>& schema) {
    schema.Field("length", &AnimationClip::length);
    schema.Field("loop", &AnimationClip::loop);
    schema.Field("alternate", &AnimationClip::alternate);
    schema.Field("travel", &AnimationClip::travel);
    schema.Field("poses", &AnimationClip::poses);
    schema.Field("keys", &AnimationClip::keys);
    schema.Field("tracks", &AnimationClip::tracks);
    schema.Field("curves", &AnimationClip::curves);
    schema.Field("events", &AnimationClip::events);
}

void AnimationClip::AddEvent(float seconds, std::string call, Json value) {
    // Events are kept as fractions: 0.5 s into a 2 s clip is stored as 0.25. Times outside the
    // clip are clamped to its start or end.
    events.push_back({Clamp01(seconds / length), std::move(call), std::move(value)});
}

void AnimationClip::OnLoaded() {
    // Written as a negation so that NaN is refused too.
    if (!(length > 0)) {
        throw DataError("\"length\" must be above 0");
    }
    // Alternating sides imply a loop. This has to be settled before ReadKeys, which checks times
    // against it, and before the body is made.
    loop = loop || alternate;
    // A clip may consist of tracks, curves or events alone; Body() then stays null.
    if (keys.empty()) {
        return;
    }
    if (!poses) {
        throw DataError(R"("keys" need "poses")");
    }
    body.emplace(*poses->GetSkeleton(), ReadKeys(), length, loop);
}

BodyMotion::Keys AnimationClip::ReadKeys() const {
    const BodyKey rest = BodyKey::Rest(poses->GetSkeleton()->Offset(Bone::Hips));
    BodyMotion::Keys read;
    // Gives the start a root and a yaw even when no key is written at 0.
    read[0].root = Vec3(0);
    read[0].yaw = 0;
    for (const Json& key : keys) {
        const float time = key.At("t").AsFloat();
        // The end of a loop is the start of the next round, so no key may sit there. With
        // alternating sides the second half is generated, so keys must stay below 0.5.
        if (time < 0 || time > 1 || (loop && time >= (alternate ? kHalf : 1))) {
            key.Fail("\"t\" runs from 0 to 1; in a loop it stays below 1, and below 0.5 if the sides alternate");
        }
        // A key that names a pose starts from the rest position, with its own values merged
        // afterwards. A key without one adds only what it states.
        if (key.Find("pose")) {
            read[time].Merge(rest);
        }
        read[time].Merge(ReadBodyKey(key, [this](std::string_view name) { return poses->Find(name); }));
    }
    if (std::ranges::none_of(keys, [](const Json& key) { return key.Find("pose") != nullptr; })) {
        throw DataError("at least one key must name a \"pose\"");
    }
    // Must follow the reading of all keys and precede the root at 1, which would otherwise be
    // mirrored to 1.5.
    if (alternate) {
        AddMirroredHalf(read);
    }
    if (loop || travel != Vec3(0)) {
        read[1].root = travel;
    }
    return read;
}

void AnimationClip::AddMirroredHalf(BodyMotion::Keys& half) const {
    // Runs over a copy, since the loop adds keys to `half` itself. With a travel of 2 m, a key at
    // 0.1 gets its mirror image at 0.6, its root 1 m further on.
    for (const auto& [time, original] : BodyMotion::Keys(half)) {
        BodyKey& key = half[time + kHalf] = original.Mirrored();
        if (key.root) {
            *key.root += travel * kHalf;
        }
        for (std::optional<LimbKey>& limb : key.limbs) {
            // Pinned positions are shifted by the same half of the travel as the root; limbs in
            // other modes stay as Mirrored gave them.
            if (limb && limb->mode == LimbKey::Mode::Pinned) {
                limb->position += travel * kHalf;
            }
        }
    }
}

const Registration<PoseLibrary, AnimationClip> registration;

}  // namespace engine
