/*
 * Eases two weights towards their targets on every IK pass and writes hand and head goals with
 * them. Other code moves the marker object and sets the public targets; the pass handler reads
 * both. The second type only holds names and clips as data.
 */
#include "game/controller/animation/hand_control.h"

namespace game {
namespace {

// Applied to either side of the marker, so the hands end up 0.6 apart.
constexpr float kHandOffset = 0.3f;

}  // namespace

void IKControl::Describe(Schema<IKControl>& schema) {
    schema.Field("ikActive", &IKControl::ikActive);
    schema.Field("smoothBooster", &IKControl::smoothBooster);
    schema.Field("lookPos", &IKControl::lookPos);
    schema.Field("NeedIK", &IKControl::NeedIK);
    schema.Field("isLook", &IKControl::isLook);
}

// Only the targets return to 0. The eased weights keep their values and fade from there, which
// avoids a jump.
void IKControl::OnEnable() {
    Smooth = 0;
    HeadSmooth = 0;
    HandsPositionObject = SceneObject::Create("HandsPosition_" + Owner().Name());
    if (const Ref<Animator> animator = Owner().Get<Animator>()) {
        Listen(animator->onIkPass, &IKControl::PlaceGoals);
    }
}

void IKControl::PlaceGoals(IkPass* pass) {
    // Closes a share of the remaining gap: with a booster of 3 and a frame of 1/60 s that is 5%,
    // so 0 goes to 0.05 and then 0.0975 on the way to 1. The easing runs before the check below,
    // so it goes on while IK is off.
    CurrentSmooth = Lerp(CurrentSmooth, Smooth, Time::Delta() * smoothBooster);
    CurrentHeadSmooth = Lerp(CurrentHeadSmooth, HeadSmooth, Time::Delta() * smoothBooster);
    IkPass::Goal& right = (*pass)[IkGoal::RightHand];
    if (!ikActive) {
        right.positionWeight = 0;
        right.rotationWeight = 0;
        pass->LookAt(lookPos, 0);
        return;
    }
    IkPass::Goal& left = (*pass)[IkGoal::LeftHand];
    // The side is taken from the marker's own right axis, so turning the marker turns the line
    // between the hands.
    right.position = HandsPositionObject->Position() + HandsPositionObject->Right() * kHandOffset;
    left.position = HandsPositionObject->Position() - HandsPositionObject->Right() * kHandOffset;
    right.positionWeight = CurrentSmooth;
    left.positionWeight = CurrentSmooth;
    pass->LookAt(lookPos, CurrentHeadSmooth);
}

void BaseAnimations::Describe(Schema<BaseAnimations>& schema) {
    schema.Field("animatorLayerName", &BaseAnimations::animatorLayerName);
    schema.Field("animatorStateName", &BaseAnimations::animatorStateName);
    schema.Field("animationName", &BaseAnimations::animationName);
    schema.Field("animationParameter", &BaseAnimations::animationParameter);
    schema.Field("animationClips", &BaseAnimations::animationClips);
}

namespace {

const Registration<IKControl, BaseAnimations> registration;

}  // namespace
}  // namespace game
