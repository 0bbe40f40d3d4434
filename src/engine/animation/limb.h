#pragma once

#include "engine/animation/pose.h"
#include "engine/animation/skeleton.h"

namespace engine {

/// The two-bone solver: an arm or a leg of a skeleton. All places are relative to the figure's root.
///
/// The end's rotation means the same for hands and feet: with none, the palm or sole faces down and the fingers or
/// toes point forward.
class Limb {
public:
    Limb(const Skeleton& skeleton, IkGoal goal);

    bool IsArm() const { return arm; }
    bool IsLeft() const { return left; }
    Bone Upper() const { return upper; }
    Bone Lower() const { return Along(1); }
    Bone End() const { return Along(2); }
    /// The toes or the fingers.
    Bone Digits() const { return Along(3); }

    /// The wrist or ankle.
    Place EndPlace(const Pose& pose) const;
    void SetEndRotation(Pose& pose, Quat rotation) const;

    /// Brings the wrist or ankle to `target`, or as near as it gets, with the elbow or knee bending the way it did.
    void Reach(Pose& pose, Vec3 target) const;
    /// The same, with the elbow or knee turned `swivel` degrees outwards from its natural direction.
    void Reach(Pose& pose, Vec3 target, float swivel) const;
    /// The swivel at which Reach would give the limb its present shape.
    float Swivel(const Pose& pose) const;

    /// A rotation given for the right side, as it applies to this one.
    Quat Sided(Quat rotation) const { return left ? Mirrored(rotation) : rotation; }
    /// The turn about the hinge that bends the elbow or knee by `degrees`.
    Quat Bend(float degrees) const { return AngleAxis(arm ? -degrees : degrees, kRight); }

private:
    // An "aim" is a rotation, relative to the limb's parent, whose down axis runs from the shoulder or hip to the end
    // and whose right axis is the hinge.
    Quat PresentAim(const Pose& pose) const;
    Quat NaturalAim(Vec3 direction) const;
    Vec3 OffsetTo(const Pose& pose, Vec3 target) const;
    void Extend(Pose& pose, Quat aim, float distance) const;
    Quat FlatEnd() const;
    Bone Along(int bones) const { return static_cast<Bone>(static_cast<int>(upper) + bones); }

    const Skeleton& skeleton;
    bool arm;
    bool left;
    Bone upper;
};

}  // namespace engine
