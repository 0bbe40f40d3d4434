/*
 * Enters the three moves over low obstacles and sets the window in which each looks for its ledge.
 * Each entry test calls HasFoundLedge first, because the tests for room and thickness read the
 * hits it stores. Entering then starts the base's move into place and switches the collider off,
 * and the base's exit switches it on again.
 */
#include "game/controller/climbing/low_ledges.h"

namespace game {
namespace {

constexpr float kHeightProbeDistance = 1;
constexpr float kHeightProbeRadius = 0.3f;
constexpr float kBackingAway = -0.1f;
constexpr float kFarSideGap = 0.1f;
constexpr float kFarSideProbeRadius = 0.09f;

}  // namespace

void LowLedgeAbility::OnEnterAbility() {
    ThirdPersonAbstractClimbing::OnEnterAbility();
    m_Engine->m_Capsule->SetEnabled(false);
}

LowerClimbAbility::LowerClimbAbility() {
    m_EnterState = "Climb.Lower Climb";
    m_UseVerticalRootMotion = true;
    m_CastCapsuleRadius = 0.2f;
    m_VerticalLinecastStartPoint = 1.1f;
    m_VerticalLinecastEndPoint = 0.4f;
    m_VerticalDeltaFromLedge = 0.75f;
    m_ForwardDeltaFromLedge = 0.45f;
}

// On the ground the jump press decides and the height is not tested; in the air it is the other
// way round.
bool LowerClimbAbility::TryEnterAbility() {
    return HasFoundLedge(frontHit, true) && FreeAboveLedge() &&
           (m_Engine->IsGrounded ? m_Engine->InputManager()->jumpButton().WasPressed() : HeightTest());
}

bool LowerClimbAbility::HeightTest() const {
    // With the default reach of 1 the sphere covers heights from 0.7 to 1.3, one unit ahead.
    // Anything climbable there counts as too high.
    const Vec3 above = Owner().Position() + Owner().Forward() * kHeightProbeDistance + kUp * m_MaxDistanceToFindLedge;
    return Physics::OverlapSphere(above, kHeightProbeRadius, m_ClimbableMask).empty();
}

StepUpAbility::StepUpAbility() {
    m_EnterState = "Climb.Step Up";
    m_UseVerticalRootMotion = true;
    m_UseLaunchMath = false;
    m_CastCapsuleRadius = 0.15f;
    m_VerticalLinecastStartPoint = 0.6f;
    m_VerticalLinecastEndPoint = 0.15f;
    m_MaxDistanceToFindLedge = 0.5f;
    m_VerticalDeltaFromLedge = 0.55f;
}

bool StepUpAbility::TryEnterAbility() {
    // Standing still passes, as 0 is above -0.1.
    return m_Engine->IsGrounded && HasFoundLedge(frontHit, true) && m_Engine->FreeMoveDirection().z >= kBackingAway &&
           FreeAboveLedge();
}

VaultAbility::VaultAbility() {
    m_EnterState = "Climb.Vault";
    m_RootMotionMultiplier = {1, 0.5f, 1};
    m_UseLaunchMath = false;
    // Over a reach of 2, 30 iterations put the downward rays about 0.07 apart instead of 0.2, so a
    // thin top does not slip between them.
    m_Iterations = 30;
    m_VerticalLinecastStartPoint = 1.3f;
    m_VerticalLinecastEndPoint = 0.35f;
    m_MaxDistanceToFindLedge = 2;
    m_ForwardDeltaFromLedge = 0.7f;
}

void VaultAbility::Describe(Schema<VaultAbility>& schema) {
    schema.Inherit<LowLedgeAbility>();
    schema.Field("m_MaxVaultThickness", &VaultAbility::m_MaxVaultThickness);
}

bool VaultAbility::TryEnterAbility() {
    return !m_Engine->IsGrounded && HasFoundLedge(frontHit, true) && IsVault();
}

bool VaultAbility::IsVault() const {
    // The sphere's centre lies 0.3 + 0.1 = 0.4 behind the face and covers depths from 0.31 to
    // 0.49. An obstacle 0.3 thick leaves it empty, one of 0.35 does not.
    const Vec3 farSide = frontHit.point - frontHit.normal * (m_MaxVaultThickness + kFarSideGap);
    return Physics::OverlapSphere(farSide, kFarSideProbeRadius, m_ClimbableMask).empty();
}

namespace {

const Registration<LowerClimbAbility, StepUpAbility, VaultAbility> registration;

}  // namespace
}  // namespace game
