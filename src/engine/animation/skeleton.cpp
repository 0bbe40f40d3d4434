/*
 * Loads the bone offsets of a figure, fills in the left side by reflection and chains a pose's
 * rotations into places relative to the root. PlaceOf climbs to the hips on every call.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

namespace engine {

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Field("bones", &Skeleton::bones);
    schema.Field("ball", &Skeleton::ball);
}

Place Skeleton::PlaceOf(const Pose& pose, Bone bone) const {
    if (bone == Bone::Hips) {
        return {pose.hips, pose.rotations[bone]};
    }
    return PlaceOf(pose, ParentOf(bone)) * Place{offsets[bone], pose.rotations[bone]};
}

void Skeleton::OnLoaded() {
    for (const Bone bone : kBones) {
        // Right bones have the higher enumerators and middle bones are their own opposites, so
        // this picks the side that content gives.
        const Bone authored = std::max(bone, Opposite(bone));
        const auto offset = bones.find(EnumName(authored));
        if (offset == bones.end()) {
            throw DataError(fmt::format("the bone {} is missing", EnumName(authored)));
        }
        offsets[bone] = bone == authored ? offset->second : Mirrored(offset->second);
    }
    // The limb solver bends each bone from straight down. Reflection changes only x, so the left
    // side passes whenever the right does.
    for (const Bone bone : {Bone::RightForearm, Bone::RightHand, Bone::RightShin, Bone::RightFoot}) {
        if (Horizontal(offsets[bone]) != Vec3(0) || offsets[bone].y >= 0) {
            throw DataError(fmt::format("the bone {} must hang straight below its parent", EnumName(bone)));
        }
    }
}

const Registration<Skeleton> registration;

}  // namespace engine
