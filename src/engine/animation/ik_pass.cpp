/*
 * Bends a finished pose towards goals given in world space, converting them into the figure's
 * space. Construction sets each goal to where the limb's end is at that moment; callers then
 * change goals and weights, and the pose moves only in Solve. The skeleton, figure and pose are
 * held by reference and must outlive the pass.
 */
#include "engine/animation/ik_pass.h"

#include "engine/animation/limb.h"

namespace engine {
namespace {

constexpr float kFurthestHeadTurn = 80;

}  // namespace

IkPass::IkPass(const Skeleton& skeleton, const SceneObject& figure, Pose& pose, int layer)
    : skeleton(skeleton), figure(figure), pose(pose), layer(layer) {
    for (const IkGoal goal : kLimbs) {
        const Place end = Limb(skeleton, goal).EndPlace(pose);
        goals[goal] = {figure.TransformPoint(end.position), figure.Rotation() * end.rotation};
    }
}

void IkPass::LookAt(Vec3 point, float weight) {
    lookPoint = point;
    lookWeight = weight;
}

void IkPass::Solve() {
    for (const IkGoal name : kLimbs) {
        const Goal& goal = goals[name];
        if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) {
            continue;
        }
        const Limb limb(skeleton, name);
        // Taken before Reach, which may turn the end along with the limb. With a rotation weight
        // of 0 the end thus keeps its animated rotation.
        const Place end = limb.EndPlace(pose);
        limb.Reach(pose, Lerp(end.position, figure.InverseTransformPoint(goal.position), goal.positionWeight));
        const Quat wanted = glm::conjugate(figure.Rotation()) * glm::normalize(goal.rotation);
        limb.SetEndRotation(pose, Slerp(end.rotation, wanted, goal.rotationWeight));
    }
    if (lookWeight > 0) {
        SolveLookAt();
    }
}

void IkPass::SolveLookAt() {
    const Vec3 offset = figure.InverseTransformPoint(lookPoint) - skeleton.PlaceOf(pose, Bone::Head).position;
    const Quat wanted = LookRotation(glm::conjugate(skeleton.PlaceOf(pose, Bone::Chest).rotation) * offset);
    // The turn is limited relative to the chest and split between neck and head: a point 120
    // degrees to the side is cut to 80, so each bone turns 40.
    const Quat half = Slerp(Quat(), RotateTowards(Quat(), wanted, kFurthestHeadTurn), 0.5f);
    for (const Bone bone : {Bone::Neck, Bone::Head}) {
        pose.rotations[bone] = Slerp(pose.rotations[bone], half, lookWeight);
    }
}

}  // namespace engine
