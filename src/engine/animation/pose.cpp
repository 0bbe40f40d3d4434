/*
 * Finds parents and opposites by arithmetic on the enumerations, and blends, tips and mirrors
 * whole poses with them. Reordering Bone or IkGoal therefore breaks these functions, and the limb
 * solver that counts along the same order.
 */
#include "engine/animation/pose.h"

#include <utility>

namespace engine {
namespace {

constexpr int kBonesPerSide = static_cast<int>(Bone::RightUpperArm) - static_cast<int>(Bone::LeftUpperArm);

}  // namespace

Bone ParentOf(Bone bone) {
    switch (bone) {
        case Bone::Hips:
        case Bone::LeftThigh:
        case Bone::RightThigh:
            return Bone::Hips;
        case Bone::LeftUpperArm:
        case Bone::RightUpperArm:
            return Bone::Chest;
        default:
            // Relies on each remaining bone directly following its parent in the enumeration, as
            // the forearm follows the upper arm.
            return static_cast<Bone>(static_cast<int>(bone) - 1);
    }
}

Bone Opposite(Bone bone) {
    if (bone < Bone::LeftUpperArm) {
        return bone;
    }
    return static_cast<Bone>(static_cast<int>(bone) + (bone < Bone::RightUpperArm ? kBonesPerSide : -kBonesPerSide));
}

IkGoal Opposite(IkGoal limb) {
    return static_cast<IkGoal>(static_cast<int>(limb) ^ 1);
}

void Pose::Blend(const Pose& other, float fraction, const BoneMask& mask) {
    if (mask[static_cast<std::size_t>(Bone::Hips)]) {
        hips = Lerp(hips, other.hips, fraction);
    }
    for (const Bone bone : kBones) {
        if (mask[static_cast<std::size_t>(bone)]) {
            rotations[bone] = Lerp(rotations[bone], other.rotations[bone], fraction);
        }
    }
}

void Pose::Lean(float degrees) {
    const Quat tilt = AngleAxis(degrees, kForward);
    hips = tilt * hips;
    rotations[Bone::Hips] = tilt * rotations[Bone::Hips];
}

void Pose::Mirror() {
    hips = Mirrored(hips);
    for (const Bone bone : kBones) {
        // Only the left bone of a pair swaps, or the right one would swap them back; each bone is
        // then reflected once, on its own turn.
        if (bone < Opposite(bone)) {
            std::swap(rotations[bone], rotations[Opposite(bone)]);
        }
        rotations[bone] = Mirrored(rotations[bone]);
    }
}

}  // namespace engine
