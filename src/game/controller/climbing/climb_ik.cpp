/*
 * Finds where hands and feet meet the climbed wall and moves the animator's goals there. RunIK
 * casts, stores the places and raises a flag; the next pass on layer 0 takes the flag down and
 * writes the goals. It therefore has to be called again before each pass that should keep the
 * grip, or the hand weight starts to fade. Corrections are made in the character's local space,
 * where x is sideways, y is up and z points at the wall.
 */
#include "game/controller/climbing/climb_ik.h"

namespace game {
namespace {

// Steps 0 to 19 search from the hand's own place to 0.38 nearer the middle.
constexpr int kHandSearchSteps = 20;
constexpr float kHandSearchStep = 0.02f;
constexpr float kHandDeltaShare = 0.2f;
constexpr float kTopProbeRadiusShare = 0.1f;
constexpr float kTopProbeReach = 1.5f;  // In cast distances.
constexpr float kFootProbeRadius = 0.1f;
constexpr float kHandReleaseShare = 0.05f;

}  // namespace

void ClimbIK::Describe(Schema<ClimbIK>& schema) {
    schema.Field("m_RunHandIK", &ClimbIK::m_RunHandIK);
    schema.Field("m_RunFootIK", &ClimbIK::m_RunFootIK);
    schema.Field("m_DistanceToCast", &ClimbIK::m_DistanceToCast);
    schema.Field("m_HandHorOffset", &ClimbIK::m_HandHorOffset);
    schema.Field("m_HandVertOffset", &ClimbIK::m_HandVertOffset);
    schema.Field("m_HandCenterOffset", &ClimbIK::m_HandCenterOffset);
    schema.Field("m_HandCapsuleRadius", &ClimbIK::m_HandCapsuleRadius);
    schema.Field("m_HandCapsuleHeight", &ClimbIK::m_HandCapsuleHeight);
    schema.Field("m_HandDistanceFromFeet", &ClimbIK::m_HandDistanceFromFeet);
    schema.Field("m_HandIKSmooth", &ClimbIK::m_HandIKSmooth);
    schema.Field("m_FeetLayers", &ClimbIK::m_FeetLayers);
    schema.Field("m_RightFootWallOfsset", &ClimbIK::m_RightFootWallOfsset);
    schema.Field("m_LeftFootWallOfsset", &ClimbIK::m_LeftFootWallOfsset);
}

void ClimbIK::OnWake() {
    m_Animator = Owner().Require<Animator>();
}

void ClimbIK::OnEnable() {
    Listen(m_Animator->onIkPass, &ClimbIK::OnAnimatorIK);
}

// Of the hit only the height is used; each hand looks for its own place along the ledge at that
// height.
void ClimbIK::RunIK(const RaycastHit& topHit, LayerMask climbingMask, Ref<SceneObject> currentLedge) {
    canRunIk = true;
    m_HandLayers = climbingMask;
    CastHand(rightHand, Bone::RightHand, topHit.point.y, currentLedge);
    CastHand(leftHand, Bone::LeftHand, topHit.point.y, currentLedge);
    CastFeet();
}

void ClimbIK::CastFeet() {
    rFootIKPos = CastFoot(Bone::RightFoot, m_RightFootWallOfsset);
    lFootIKPos = CastFoot(Bone::LeftFoot, m_LeftFootWallOfsset);
}

Vec3 ClimbIK::ReferenceOf(Bone bone) const {
    const Vec3 local = Owner().InverseTransformPoint(m_Animator->BoneObject(bone)->Position());
    return Owner().TransformPoint({local.x, local.y, 0});
}

// Tries the hand's own side position first and then moves inwards, so near the end of a ledge the
// hand takes the outermost grip found.
void ClimbIK::CastHand(Hand& hand, Bone bone, float topHeight, Ref<SceneObject> currentLedge) {
    Vec3 reference = ReferenceOf(bone);
    reference.y = topHeight;
    // A hand at a local x of -0.3 moves right, and its fifth step inwards tries -0.2.
    const Vec3 inwards = Owner().InverseTransformPoint(reference).x <= 0 ? Owner().Right() : -Owner().Right();
    for (int step = 0; step < kHandSearchSteps; ++step) {
        const float shift = kHandSearchStep * static_cast<float>(step);
        if (FindGrip(hand, reference + inwards * shift, currentLedge)) {
            // Eased, so that a grip found one step further along does not make the hand jump: from
            // 0, a shift of 0.1 gives 0.02 at first.
            hand.delta = Lerp(hand.delta, shift, kHandDeltaShare);
            return;
        }
    }
    // Only the position is dropped; the rotation and the eased shift keep their last values.
    hand.position.reset();
}

// Needs two hits on the same ledge: an upright capsule cast forward finds the face, then a thin
// one lying along the forward axis is cast down for the top. The face gives the grip its place
// along the wall and the top gives its height.
bool ClimbIK::FindGrip(Hand& hand, Vec3 reference, Ref<SceneObject> currentLedge) const {
    const Vec3 forward = Owner().Forward();
    const float half = m_HandCapsuleHeight / 2;
    for (const RaycastHit& face :
         Physics::CapsuleCastAll(reference - kUp * half, reference + kUp * half, m_HandCapsuleRadius, forward,
                                 m_DistanceToCast, m_HandLayers)) {
        // Other objects on the climbing layers must not take the hand, even where they are nearer
        // than the current ledge.
        if (face.distance <= 0 || face.object != currentLedge) {
            continue;
        }
        // With a cast distance of 1 the probe starts 1 above the point on the face and can travel
        // 1.5 down, so it also finds a top up to 0.5 below that point.
        const Vec3 above = face.point + kUp * m_DistanceToCast;
        for (const RaycastHit& top : Physics::CapsuleCastAll(above - forward * half, above + forward * half,
                                                             m_HandCapsuleRadius * kTopProbeRadiusShare, kDown,
                                                             kTopProbeReach * m_DistanceToCast, m_HandLayers)) {
            if (top.distance <= 0 || top.object != currentLedge) {
                continue;
            }
            hand.position = face.point - forward * m_HandHorOffset;
            hand.position->y = top.point.y + m_HandVertOffset;
            const Quat byFace = FromToRotation(kUp, face.normal) * Owner().Rotation();
            const Quat byTop = FromToRotation(forward, top.normal) * Owner().Rotation();
            hand.rotation = Quat(byFace.w, byTop.x, byFace.y, byTop.z);
            return true;
        }
    }
    return false;
}

std::optional<Vec3> ClimbIK::CastFoot(Bone bone, float wallOffset) const {
    // The direction is flattened, so a character that leans still probes level with the foot.
    const auto wall = Physics::SphereCast(ReferenceOf(bone), kFootProbeRadius, Horizontal(Owner().Forward()),
                                          m_DistanceToCast, m_FeetLayers);
    return wall ? std::optional(wall->point + wall->normal * wallOffset) : std::nullopt;
}

void ClimbIK::OnAnimatorIK(IkPass* pass) {
    // This test must precede the one below, or a pass of another layer would use up the flag.
    if (pass->Layer() != 0) {
        return;
    }
    if (!std::exchange(canRunIk, false)) {
        // The weight falls by a twentieth in each pass without a grip, from 1 to 0.95 to 0.9025,
        // and a new grip carries on from what is left.
        handWeight = Lerp(handWeight, 0.0f, kHandReleaseShare);
        return;
    }
    if (m_RunHandIK) {
        // At the default share of 0.01 the weight is about half after 69 passes in a row.
        handWeight = Lerp(handWeight, 1.0f, m_HandIKSmooth);
        if (ApplyRightHandIK) {
            SetIK((*pass)[IkGoal::RightHand], rightHand, -1);
        }
        if (ApplyLeftHandIK) {
            SetIK((*pass)[IkGoal::LeftHand], leftHand, 1);
        }
    }
    if (m_RunFootIK && !onHang) {
        SetFootIKPos((*pass)[IkGoal::RightFoot], rFootIKPos);
        SetFootIKPos((*pass)[IkGoal::LeftFoot], lFootIKPos);
    }
}

// Without a grip the hand keeps its animated height and depth, and only the shift towards the
// middle applies.
void ClimbIK::SetIK(IkPass::Goal& goal, const Hand& hand, float inwards) const {
    Vec3 local = Owner().InverseTransformPoint(goal.position);
    local.x += inwards * (m_HandCenterOffset + hand.delta);
    if (hand.position) {
        // The animation may lift a hand or draw it back, but not sink it into the ledge.
        const Vec3 grip = Owner().InverseTransformPoint(*hand.position);
        // The animated height is taken relative to m_HandDistanceFromFeet. With that at 1.5 and a
        // grip at 1.8, an animated 1.6 becomes 1.9, while 1.4 would give 1.7 and is raised to 1.8.
        local.y = std::max(local.y + grip.y - m_HandDistanceFromFeet, grip.y);
        local.z = std::min(std::max(local.z, 0.0f), grip.z);
    }
    goal = {Owner().TransformPoint(local), hand.rotation, handWeight, handWeight};
}

// Only the depth is corrected; height and side stay animated. With the wall place at 0.4, a foot
// drawn back to -0.1 ends at 0.3, and one at 0.2 ends at 0.4. Without a wall the animated place is
// kept at full weight.
void ClimbIK::SetFootIKPos(IkPass::Goal& goal, const std::optional<Vec3>& footIKPos) const {
    goal.positionWeight = 1;
    if (footIKPos) {
        Vec3 local = Owner().InverseTransformPoint(goal.position);
        local.z = Owner().InverseTransformPoint(*footIKPos).z + std::min(local.z, 0.0f);
        goal.position = Owner().TransformPoint(local);
    }
}

namespace {

const Registration<ClimbIK> registration;

}  // namespace
}  // namespace game
