#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One inverse-kinematics pass: goals that bend the animated pose, in world space. Each starts where the animation
/// has it, with a weight of 0.
///
/// A goal is a wrist or an ankle. Its forward axis runs along the fingers or toes, and its up axis out of the back of
/// the hand or foot.
class IkPass {
public:
    struct Goal {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    /// `figure` is the object that the pose is relative to.
    IkPass(const Skeleton& skeleton, const SceneObject& figure, Pose& pose, int layer);

    int Layer() const { return layer; }
    Goal& operator[](IkGoal goal) { return goals[goal]; }
    /// Turns the head towards a point, as far as a neck can.
    void LookAt(Vec3 point, float weight);

    /// For the animator: bends the pose towards the goals.
    void Solve();

private:
    void SolveLookAt();

    const Skeleton& skeleton;
    const SceneObject& figure;
    Pose& pose;
    int layer;
    PerLimb<Goal> goals;
    Vec3 lookPoint{0};
    float lookWeight = 0;
};

}  // namespace engine
