/*
 * Poses an arm or leg so that its wrist or ankle lands on a target. Reach turns the target into an
 * offset from the shoulder or hip and picks an aim, either the present one swung round or the
 * natural one plus a swivel; Extend then writes both joint rotations. The limb's parents must be
 * posed first, since the offset is taken in their frame.
 */
#include "engine/animation/limb.h"

#include <cmath>

namespace engine {
namespace {

// Every natural aim is the shortest swing from these, which lie in the middle of each right limb's range. The one
// direction where that swing is undefined is then one that the limb cannot take.
const Quat kMiddleArmAim = AngleAxis(35, kUp) * AngleAxis(-80, kRight) * AngleAxis(-45, kUp);
const Quat kMiddleLegAim = AngleAxis(-45, kRight);

const Quat kFlatRightHand = AngleAxis(90, kForward) * AngleAxis(-90, kRight);
constexpr float kShortestReach = 0.05f;

/// The angle between sides `a` and `b` of a triangle.
float CornerAngle(float a, float b, float opposite) {
    // Lengths that form no triangle would give NaN without the clamp: sides 0.4 and 0.05 opposite
    // 0.3 give a cosine near 1.81, which becomes 1, so 0 degrees.
    return glm::degrees(std::acos(glm::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

}  // namespace

Limb::Limb(const Skeleton& skeleton, IkGoal goal)
    : skeleton(skeleton),
      arm(goal == IkGoal::LeftHand || goal == IkGoal::RightHand),
      left(goal == IkGoal::LeftHand || goal == IkGoal::LeftFoot),
      upper(arm ? Bone::RightUpperArm : Bone::RightThigh) {
    if (left) {
        upper = Opposite(upper);
    }
}

Place Limb::EndPlace(const Pose& pose) const {
    const Place end = skeleton.PlaceOf(pose, End());
    return {end.position, end.rotation * glm::conjugate(FlatEnd())};
}

void Limb::SetEndRotation(Pose& pose, Quat rotation) const {
    // Depends on the upper and lower rotations, so call it after Reach, which moves those two and
    // leaves this one as it was.
    pose.rotations[End()] = glm::conjugate(skeleton.PlaceOf(pose, Lower()).rotation) * rotation * FlatEnd();
}

void Limb::Reach(Pose& pose, Vec3 target) const {
    const Vec3 offset = OffsetTo(pose, target);
    const Quat aim = PresentAim(pose);
    Extend(pose, FromToRotation(aim * kDown, offset) * aim, glm::length(offset));
}

void Limb::Reach(Pose& pose, Vec3 target, float swivel) const {
    const Vec3 offset = OffsetTo(pose, target);
    Extend(pose, NaturalAim(offset) * Sided(AngleAxis(arm ? -swivel : swivel, kUp)), glm::length(offset));
}

float Limb::Swivel(const Pose& pose) const {
    const Quat aim = PresentAim(pose);
    // Both aims send down the same way, so they differ by a pure turn about the up axis, which y
    // and w hold completely.
    const Quat turn = Sided(glm::conjugate(NaturalAim(aim * kDown)) * aim);
    const float degrees = DeltaAngle(0, glm::degrees(2 * std::atan2(turn.y, turn.w)));
    return arm ? -degrees : degrees;
}

Quat Limb::PresentAim(const Pose& pose) const {
    const Vec3 end = skeleton.Offset(Lower()) + pose.rotations[Lower()] * skeleton.Offset(End());
    return pose.rotations[upper] * FromToRotation(kDown, end);
}

Quat Limb::NaturalAim(Vec3 direction) const {
    const Quat middle = Sided(arm ? kMiddleArmAim : kMiddleLegAim);
    return FromToRotation(middle * kDown, direction) * middle;
}

Vec3 Limb::OffsetTo(const Pose& pose, Vec3 target) const {
    const Place parent = skeleton.PlaceOf(pose, ParentOf(upper));
    return glm::conjugate(parent.rotation) * (target - parent.position) - skeleton.Offset(upper);
}

void Limb::Extend(Pose& pose, Quat aim, float distance) const {
    const float upperLength = glm::length(skeleton.Offset(Lower()));
    const float lowerLength = glm::length(skeleton.Offset(End()));
    const float reach = glm::clamp(distance, kShortestReach, upperLength + lowerLength);
    // With both bones 0.3 long and a target 0.3 away, each corner is 60 degrees: the upper bone
    // turns back by 60 and the lower one bends by 120. At full length the corners are 0 and 180,
    // which leaves the limb straight.
    pose.rotations[upper] = aim * Bend(-CornerAngle(upperLength, reach, lowerLength));
    pose.rotations[Lower()] = Bend(180 - CornerAngle(upperLength, lowerLength, reach));
}

Quat Limb::FlatEnd() const {
    return arm ? Sided(kFlatRightHand) : Quat();
}

}  // namespace engine
