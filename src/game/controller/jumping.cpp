/*
 * Implements the jump, the roll and the fall. Jump and roll share StaminaAbility, which spends
 * stamina on entry and offers DriveForward to hold a horizontal speed. A jump decides on entry
 * between an arc driven by velocity and one on the spot driven by root motion, and m_UseRootMotion
 * keeps that decision for its exit test. A fall notes its starting height and, on the ground, uses
 * the drop to choose between leaving at once and a hard landing, which may raise "Damage" for
 * HealthManager.
 */
#include "game/controller/jumping.h"

#include "game/controller/global_events.h"

namespace game {
namespace {

constexpr float kRightFootAhead = 0.3f;
constexpr float kHardLandingFade = 0.05f;
constexpr float kLethalDamage = 100;

}  // namespace

StaminaAbility::StaminaAbility(std::string state, InputReference button) {
    m_EnterState = std::move(state);
    m_FinishOnAnimationEnd = true;
    m_UseInputStateToEnter = InputEnterType::ButtonDown;
    InputButton = button;
}

void StaminaAbility::OnWake() {
    ThirdPersonAbility::OnWake();
    stamina = Owner().Require<Stamina>();
}

void StaminaAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    // The result can be ignored because TryEnterAbility has already asked for the same amount.
    stamina->TryUse(Stamina::USED_VALUE);
}

void StaminaAbility::DriveForward(float speed) {
    // The present vertical speed is carried over, so gravity keeps shaping the arc.
    const Vec3 velocity = Horizontal(Owner().Forward() * speed) + kUp * m_Engine->m_Rigidbody->Velocity().y;
    if (FreeOnMove(velocity)) {
        m_Engine->m_Rigidbody->SetVelocity(velocity);
    }
}

JumpAbility::JumpAbility() : StaminaAbility("Air.Jump", InputReference::Jump) {
    m_UseRootMotion = false;
}

void JumpAbility::Describe(Schema<JumpAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_MaxJumpHeight", &JumpAbility::m_MaxJumpHeight);
    schema.Field("m_MaxHorSpeed", &JumpAbility::m_MaxHorSpeed);
    schema.Field("m_StationaryJumpState", &JumpAbility::m_StationaryJumpState);
}

std::string JumpAbility::GetEnterState() {
    if (!m_Engine->InputManager()->HasMoveInput()) {
        return m_StationaryJumpState;
    }
    const bool m_MirrorJump = m_Engine->m_Animator->GetFloat("RightFoot") > kRightFootAhead;
    // Set only for the moving jump; the one on the spot leaves "Mirror" as it was.
    m_Engine->m_Animator->SetBool("Mirror", m_MirrorJump);
    return m_EnterState;
}

void JumpAbility::OnEnterAbility() {
    StaminaAbility::OnEnterAbility();
    m_UseVerticalRootMotion = false;
    m_UseRootMotion = !m_Engine->InputManager()->HasMoveInput();
    if (!m_UseRootMotion) {
        // With gravity at -9.81 and a height of 1, the take-off speed is the root of 19.62, about
        // 4.43 metres a second.
        DoJump(VerticalSpeed());
    }
}

void JumpAbility::DoJump(float power) {
    m_Engine->GroundCheckDistance = ThirdPersonSystem::kTakeOffCheckDistance;
    // Cleared by hand, since TryExitAbility would end the jump at once if the flag were still set
    // from the ground.
    m_Engine->IsGrounded = false;
    // The input gives only the direction. Being normalized, a half-tilted stick still jumps at the
    // full m_MaxHorSpeed.
    m_Engine->m_Rigidbody->SetVelocity(Normalized(m_Engine->InputManager()->RelativeInput()) * m_MaxHorSpeed +
                                       kUp * power);
    FaceMoveInput();
}

void JumpAbility::OnExitAbility() {
    StaminaAbility::OnExitAbility();
    m_UseRootMotion = false;
    m_UseVerticalRootMotion = false;
}

RollAbility::RollAbility() : StaminaAbility("Roll", InputReference::Roll) {
    m_RootMotionMultiplier = {0, 1, 1.1f};
}

void RollAbility::Describe(Schema<RollAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("speedOnRolling", &RollAbility::speedOnRolling);
    schema.Field("m_CapsuleHeight", &RollAbility::m_CapsuleHeight);
}

void RollAbility::OnEnterAbility() {
    StaminaAbility::OnEnterAbility();
    m_Engine->ChangeCapsuleSize(m_CapsuleHeight);
    // The turn is made on entry because DriveForward follows the character's facing, not the
    // input.
    FaceMoveInput();
}

void RollAbility::FixedUpdateAbility() {
    if (!m_UseRootMotion) {
        DriveForward(speedOnRolling);
    }
}

FallAbility::FallAbility() {
    m_EnterState = "Air.Falling";
    m_TransitionDuration = 0.3f;
    m_FinishOnAnimationEnd = true;
    m_UseRootMotion = false;
}

void FallAbility::Describe(Schema<FallAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_HeightToHardLand", &FallAbility::m_HeightToHardLand);
    schema.Field("m_MinHeightToCauseDamagee", &FallAbility::m_MinHeightToCauseDamagee);
    schema.Field("m_HeightToDie", &FallAbility::m_HeightToDie);
    schema.Field("m_HardLandState", &FallAbility::m_HardLandState);
}

void FallAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    // The drop is measured from where this ability takes over, not from where the character left
    // the ground.
    initialHeight = Owner().Position().y;
}

// In the air the fall goes on, and after a short drop it ends on landing. After a long one this
// keeps returning false, which leaves the end to the landing animation.
bool FallAbility::TryExitAbility() {
    if (!m_Engine->IsGrounded) {
        return false;
    }
    const float drop = initialHeight - Owner().Position().y;
    if (drop < m_HeightToHardLand) {
        return true;
    }
    // This is asked repeatedly while the landing plays; the flag keeps the damage from being dealt
    // more than once.
    if (!isHardLand) {
        LandHard(drop);
    }
    return false;
}

void FallAbility::LandHard(float drop) {
    SetState(m_HardLandState, kHardLandingFade);
    isHardLand = true;
    m_UseRootMotion = true;
    m_FinishOnAnimationEnd = true;
    // Damage grows in a straight line from 0 at the lower height to 100 at the upper. With 5 and
    // 10, a drop of 7.5 costs 50, while one of 4.5 gives -10, a hard landing without harm.
    const float damage =
        (drop - m_MinHeightToCauseDamagee) / (m_HeightToDie - m_MinHeightToCauseDamagee) * kLethalDamage;
    if (damage > 0) {
        GlobalEvents::ExecuteEvent("Damage", Owner(), damage);
    }
}

void FallAbility::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    // Reset so that the next long fall can land hard again.
    isHardLand = false;
    m_UseRootMotion = false;
}

namespace {

const Registration<JumpAbility, RollAbility, FallAbility> registration;

}  // namespace
}  // namespace game
