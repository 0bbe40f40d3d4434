#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "engine/core/maths.h"

namespace engine {

/// The bones of a human figure, parents first. At rest none is rotated: the figure faces forward with its limbs
/// hanging straight down and its palms turned in.
// clang-format off
enum class Bone {
    Hips, Spine, Chest, Neck, Head,
    LeftUpperArm, LeftForearm, LeftHand, LeftFingers, LeftFingertips, LeftThigh, LeftShin, LeftFoot, LeftToes,
    RightUpperArm, RightForearm, RightHand, RightFingers, RightFingertips, RightThigh, RightShin, RightFoot, RightToes,
};
// clang-format on

inline constexpr std::size_t kBoneCount = static_cast<std::size_t>(Bone::RightToes) + 1;

/// A limb, named by its end.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr std::array kLimbs{IkGoal::LeftFoot, IkGoal::RightFoot, IkGoal::LeftHand, IkGoal::RightHand};

/// An array with an element for each member of an enumeration.
template <class Key, class Value, std::size_t Count>
struct EnumArray : std::array<Value, Count> {
    Value& operator[](Key key) { return this->data()[static_cast<std::size_t>(key)]; }
    const Value& operator[](Key key) const { return this->data()[static_cast<std::size_t>(key)]; }
};

template <class Value>
using PerBone = EnumArray<Bone, Value, kBoneCount>;
template <class Value>
using PerLimb = EnumArray<IkGoal, Value, kLimbs.size()>;
using BoneMask = std::bitset<kBoneCount>;

inline constexpr auto kBones = [] {
    std::array<Bone, kBoneCount> bones{};
    for (std::size_t index = 0; index < kBoneCount; ++index) {
        bones[index] = static_cast<Bone>(index);
    }
    return bones;
}();

/// The hips are their own parent.
Bone ParentOf(Bone bone);
/// The same bone or limb on the other side.
Bone Opposite(Bone bone);
IkGoal Opposite(IkGoal limb);

/// Reflected from left to right.
inline Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

inline Quat Mirrored(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

/// One posture of the whole figure.
struct Pose {
    Vec3 hips{};                ///< Relative to the root.
    PerBone<Quat> rotations{};  ///< Each relative to its parent.

    /// Moves the bones of `mask` a fraction of the way to `other`.
    void Blend(const Pose& other, float fraction, const BoneMask& mask = BoneMask().set());
    void Mirror();
    /// Tips the whole figure to its left, about the root.
    void Lean(float degrees);
};

}  // namespace engine
