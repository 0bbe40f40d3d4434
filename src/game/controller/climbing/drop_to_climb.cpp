/*
 * Starts a descent over an edge. TryEnterAbility finds a steep face just ahead through CastBellow,
 * stores a spot set back from it and turns the character outward. OnEnterAbility then starts
 * SetPos, which slides the character to that spot while capsule and gravity are off; OnExitAbility
 * turns both on again. The slide reads m_PositionFromLedge, so a successful TryEnterAbility has to
 * come first.
 */
#include "game/controller/climbing/drop_to_climb.h"

namespace game {
namespace {

constexpr float kTransitionSeconds = 0.2f;
constexpr float kOpenSpaceGap = 0.1f;
constexpr float kOpenSpaceRadius = 0.05f;
constexpr float kFaceNormalLimit = 0.1f;
constexpr float kMoveSeconds = 0.1f;

}  // namespace

DropToClimbAbility::DropToClimbAbility() {
    m_EnterState = "Climb.Drop to Ledge Bellow";
    m_TransitionDuration = kTransitionSeconds;
    m_FinishOnAnimationEnd = true;
    m_UseRotationRootMotion = true;
    m_UseVerticalRootMotion = true;
}

void DropToClimbAbility::Describe(Schema<DropToClimbAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_DroppableLayer", &DropToClimbAbility::m_DroppableLayer);
    schema.Field("m_DistanceToCast", &DropToClimbAbility::m_DistanceToCast);
    schema.Field("m_MaxHeightBellow", &DropToClimbAbility::m_MaxHeightBellow);
    schema.Field("m_OffseFromLedge", &DropToClimbAbility::m_OffseFromLedge);
    schema.Field("m_AutomaticDrop", &DropToClimbAbility::m_AutomaticDrop);
    schema.Field("m_MaxAllowedDropSpeed", &DropToClimbAbility::m_MaxAllowedDropSpeed);
}

bool DropToClimbAbility::TryEnterAbility() {
    const bool wanted = m_AutomaticDrop || m_Engine->InputManager()->rollButton().IsPressed();
    if (!wanted || glm::length(m_Engine->m_Rigidbody->Velocity()) > m_MaxAllowedDropSpeed) {
        return false;
    }
    const Physics::Hit edge = CastBellow();
    if (!edge) {
        return false;
    }
    // The normal points out of the wall, so subtracting it puts the spot 0.2 behind the edge by
    // default.
    m_PositionFromLedge = edge->point - edge->normal * m_OffseFromLedge;
    m_PositionFromLedge.y = Owner().Position().y;
    m_RotationOnLedge = FromToRotation(Horizontal(Owner().Forward()), Horizontal(edge->normal));
    Owner().SetRotation(Owner().Rotation() * m_RotationOnLedge);
    return true;
}

// Casts back towards the character, since the face looks away from it. By default the ray starts
// 0.3 ahead and 0.1 below the character's position.
Physics::Hit DropToClimbAbility::CastBellow() const {
    const Vec3 forward = Owner().Forward();
    const Vec3 beyond = Owner().Position() + forward * m_DistanceToCast + kDown * m_MaxHeightBellow;
    const Physics::Hit face = Physics::Raycast(beyond, -forward, m_DistanceToCast, m_DroppableLayer);
    // A normal with a y of 0.1 or more belongs to ground or a slope. The sphere spans 0.05 to 0.15
    // out from the face, so it misses a flat face and finds only what blocks the space before it.
    if (!face || face->normal.y >= kFaceNormalLimit ||
        !Physics::OverlapSphere(face->point + face->normal * kOpenSpaceGap, kOpenSpaceRadius,
                                LayerMaskManager::IgnoreOnlyPlayer, Triggers::Ignore)
             .empty()) {
        return std::nullopt;
    }
    return face;
}

void DropToClimbAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    StartRoutine(SetPos());
    m_Engine->m_Capsule->SetEnabled(false);
    m_Engine->m_Rigidbody->SetUseGravity(false);
}

void DropToClimbAbility::OnExitAbility() {
    // A slide cut short must not go on moving the character after the ability ends.
    StopAllRoutines();
    ThirdPersonAbility::OnExitAbility();
    m_Engine->m_Capsule->SetEnabled(true);
    m_Engine->m_Rigidbody->SetUseGravity(true);
}

Routine DropToClimbAbility::SetPos() {
    // A distance of 0.2 gives a speed of 2, which is 0.04 in a step of 0.02 s.
    const float speed = glm::distance(Owner().Position(), m_PositionFromLedge) / kMoveSeconds;
    for (float time = 0; time < kMoveSeconds; time += Time::Step()) {
        Owner().SetPosition(MoveTowards(Owner().Position(), m_PositionFromLedge, speed * Time::Step()));
        co_await NextStep();
    }
    // Makes up for whatever the steps leave over through rounding.
    Owner().SetPosition(m_PositionFromLedge);
}

namespace {

const Registration<DropToClimbAbility> registration;

}  // namespace
}  // namespace game
