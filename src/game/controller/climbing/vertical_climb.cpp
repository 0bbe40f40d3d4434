/*
 * Holds the body still for a climb and gives it back at the end. Entering stops gravity and any
 * speed left from the jump or fall, climbing over the top switches the collider off, and leaving
 * restores both gravity and collider.
 */
#include "game/controller/climbing/vertical_climb.h"

namespace game {
namespace {

constexpr float kRoomProbeHeight = 0.5f;  // Above the head.
constexpr float kRoomProbeRadius = 0.25f;
constexpr float kTurnShare = 0.2f;

}  // namespace

VerticalClimbAbility::VerticalClimbAbility() {
    m_TransitionDuration = 0.2f;
    m_FinishOnAnimationEnd = true;
    m_UseVerticalRootMotion = true;
}

void VerticalClimbAbility::OnWake() {
    ThirdPersonAbility::OnWake();
    m_ClimbJump = Owner().Require<ClimbJump>();
}

void VerticalClimbAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    m_Engine->m_Rigidbody->SetUseGravity(false);
    m_Engine->m_Rigidbody->SetVelocity(Vec3(0));
}

void VerticalClimbAbility::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    m_Engine->m_Rigidbody->SetUseGravity(true);
    m_Engine->m_Capsule->SetEnabled(true);
}

bool VerticalClimbAbility::HasRoomAbove(float distance) const {
    // The sphere covers 0.25 to 0.75 above the capsule's height.
    const Vec3 origin = Owner().Position() + kUp * (m_Engine->m_Capsule->Height() + kRoomProbeHeight);
    return !Physics::SphereCast(origin, kRoomProbeRadius, Owner().Forward(), distance,
                                LayerMaskManager::IgnoreOnlyPlayer, Triggers::Ignore);
}

void VerticalClimbAbility::ClimbOver(const std::string& state) {
    SetState(state);
    m_Engine->m_Capsule->SetEnabled(false);
}

void VerticalClimbAbility::TurnTowards(Quat facing) {
    // Each call covers a fifth of the remaining turn, so it must be repeated; about a third is
    // left after five.
    Owner().SetRotation(Lerp(Owner().Rotation(), facing, kTurnShare));
}

}  // namespace game
