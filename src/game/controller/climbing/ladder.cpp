/*
 * Holds a character on a ladder, from the grab in the air to the way off. FoundLadder probes with
 * one box at the head and one below the feet, and its result steers the entry, the pull to the
 * ladder's middle, the climbing directions and the exit. FixedUpdateAbility refreshes that result
 * for UpdateAbility and TryExitAbility. ChooseWayOff only records a hop in m_JumpDirection and
 * starts its animation; OnExitAbility hands it to m_ClimbJump.
 */
#include "game/controller/climbing/ladder.h"

namespace game {
namespace {

constexpr float kGrabShare = 0.8f;  // Of a climb jump's flight.
constexpr float kFirmPush = 0.5f;
constexpr float kFastestClimb = 1.3f;
constexpr float kClimbDampTime = 0.05f;

}  // namespace

LadderAbility::LadderAbility() {
    m_EnterState = "Climb.Ladder";
    m_UseRotationRootMotion = true;
}

void LadderAbility::Describe(Schema<LadderAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_ClimbUp", &LadderAbility::m_ClimbUp);
    schema.Field("m_HopUpStart", &LadderAbility::m_HopUpStart);
    schema.Field("m_HopRightStart", &LadderAbility::m_HopRightStart);
    schema.Field("m_HopLeftStart", &LadderAbility::m_HopLeftStart);
    schema.Field("m_UseLaunchMath", &LadderAbility::m_UseLaunchMath);
    schema.Field("m_LadderMask", &LadderAbility::m_LadderMask);
    schema.Field("m_OffsetFromLadder", &LadderAbility::m_OffsetFromLadder);
    schema.Field("m_BoxCastSize", &LadderAbility::m_BoxCastSize);
    schema.Field("transitionTimeToPosition", &LadderAbility::transitionTimeToPosition);
}

Vec3 LadderAbility::GrabPosition() const {
    return Owner().Position() + kUp * m_Engine->m_Capsule->Height();
}

Vec3 LadderAbility::TargetPosition() const {
    const SceneObject& ladder = m_CurrentLadderCollider->Owner();
    const Vec3 centre = m_CurrentLadderCollider->WorldBounds().center;
    // The query point lies one unit from the centre against the ladder's forward, which picks the
    // side to climb on; the offset then moves the place further out on that side.
    Vec3 place =
        m_CurrentLadderCollider->ClosestPoint(centre - ladder.Forward()) - ladder.Forward() * m_OffsetFromLadder;
    place.y = Owner().Position().y;
    // A local x of 0 centres the climber on the ladder's own axis, while height and distance from
    // it stay.
    return ladder.TransformPoint(ladder.InverseTransformPoint(place) * Vec3(0, 1, 1));
}

// The result names the box that touches, not the end of the ladder: Bottom means that only the box
// below the feet finds it, so the climber is at the top. A hit also replaces
// m_CurrentLadderCollider, with the upper box's find preferred; Noone leaves the old one in place.
LadderAbility::LadderCastResult LadderAbility::FoundLadder() {
    const Vec3 half = m_BoxCastSize / 2.0f;
    const auto upper = Physics::OverlapBox(GrabPosition(), half, Owner().Rotation(), m_LadderMask);
    const auto lower = Physics::OverlapBox(Owner().Position() + kDown * half.y, half, Owner().Rotation(), m_LadderMask);
    if (upper.empty() && lower.empty()) {
        return LadderCastResult::Noone;
    }
    m_CurrentLadderCollider = (upper.empty() ? lower : upper).front();
    if (upper.empty()) {
        return LadderCastResult::Bottom;
    }
    return lower.empty() ? LadderCastResult::Top : LadderCastResult::Both;
}

bool LadderAbility::TryEnterAbility() {
    if (m_Engine->IsGrounded) {
        ResetLadder();
        return false;
    }
    // FoundLadder has to run first, as it sets the collider that the last test compares. That test
    // refuses the ladder just left, and IsBefore refuses the first 0.8 s of a climb jump planned
    // for 1 s.
    return FoundLadder() == LadderCastResult::Both && !m_ClimbJump->IsBefore(kGrabShare) &&
           m_CurrentLadderCollider != m_LastLadderCollider;
}

void LadderAbility::OnEnterAbility() {
    VerticalClimbAbility::OnEnterAbility();
    updatingPosition = true;
    EnterTargetPosition = TargetPosition();
    // Keeps a climber who grabs low from being placed beneath the ladder's lower end.
    EnterTargetPosition.y = std::max(EnterTargetPosition.y, m_CurrentLadderCollider->WorldBounds().Min().y);
    EnterTargetRotation = LadderFacing();
    deltaPos = glm::distance(Owner().Position(), EnterTargetPosition) / transitionTimeToPosition;
    time = 0;
    // No probe runs during the slide to the ladder, so a Noone left from the last climb would let
    // TryExitAbility end this one at once.
    CurrentCastResult = LadderCastResult::Both;
    m_JumpDirection = ClimbJumpType::Noone;
}

void LadderAbility::FixedUpdateAbility() {
    if (updatingPosition) {
        Owner().SetPosition(MoveTowards(Owner().Position(), EnterTargetPosition, deltaPos * Time::Step()));
        TurnTowards(EnterTargetRotation);
        time += Time::Step();
        updatingPosition = time <= transitionTimeToPosition &&
                           !Approximately(glm::distance(Owner().Position(), EnterTargetPosition), 0);
        return;
    }
    CurrentCastResult = FoundLadder();
    if (CurrentCastResult == LadderCastResult::Both) {
        // TargetPosition keeps the current height, so this corrects only the sideways place and
        // the distance and does not hold back the climb.
        Owner().SetPosition(TargetPosition());
    }
    // Also at the ends: one who steps off a roof grabs the ladder there, facing away from it.
    if (CurrentCastResult != LadderCastResult::Noone) {
        TurnTowards(LadderFacing());
    }
}

void LadderAbility::UpdateAbility() {
    if (!IsLeaving() && m_JumpDirection == ClimbJumpType::Noone) {
        ChooseWayOff();
    }
    // Stops the climb at either end: with Bottom an upward push of 1 becomes 0, while a downward
    // one still passes.
    const float lowest = CurrentCastResult == LadderCastResult::Top ? 0 : -kFastestClimb;
    const float highest = CurrentCastResult == LadderCastResult::Bottom ? 0 : kFastestClimb;
    m_AnimatorManager->SetForwardParameter(glm::clamp(m_Engine->InputManager()->Move().y, lowest, highest),
                                           kClimbDampTime);
}

// The first match wins. A jump press with a push of (0.7, 0.7) hops up at the top when the space
// above is taken, but hops right lower down. Without a jump press hop stays zero, so pushing alone
// starts no hop, whereas the climb over the top needs no button.
void LadderAbility::ChooseWayOff() {
    const ControllerInputManager& input = *m_Engine->InputManager();
    const bool atTop = CurrentCastResult == LadderCastResult::Bottom;
    const Vec3 hop = input.jumpButton().WasPressed() ? input.Move() : Vec3(0);
    if (atTop && FreeAbove()) {
        ClimbOver(m_ClimbUp);
    } else if (atTop && hop.y > kFirmPush) {
        WindUp(m_HopUpStart, ClimbJumpType::Up);
    } else if (hop.x > kFirmPush) {
        WindUp(m_HopRightStart, ClimbJumpType::Right);
    } else if (hop.x < -kFirmPush) {
        WindUp(m_HopLeftStart, ClimbJumpType::Left);
    } else if (input.rollButton().WasPressed()) {
        m_JumpDirection = ClimbJumpType::Drop;
    }
}

void LadderAbility::WindUp(const std::string& state, ClimbJumpType hop) {
    SetState(state);
    // Also keeps UpdateAbility from choosing again; OnExitAbility reads it to launch the hop.
    m_JumpDirection = hop;
}

bool LadderAbility::TryExitAbility() {
    // Leaving in the middle of the climb over the top would give the collider back inside the wall.
    if (IsLeaving()) {
        return false;
    }
    // Touching the ground is not enough to let go: the move input must also point down past 0.5,
    // so a climber at the foot can start up again.
    return m_JumpDirection == ClimbJumpType::Drop || CurrentCastResult == LadderCastResult::Noone ||
           (m_Engine->IsGrounded && m_Engine->InputManager()->Move().y < -kFirmPush);
}

void LadderAbility::OnExitAbility() {
    VerticalClimbAbility::OnExitAbility();
    // Stored ahead of the early return, so TryEnterAbility also knows this ladder after a
    // knock-down.
    m_LastLadderCollider = m_CurrentLadderCollider;
    if (!m_Engine->Enabled()) {
        return;  // Knocked down: the hop would wait, armed, for the respawn.
    }
    const CapsuleCollider& capsule = *m_Engine->m_Capsule;
    if (m_JumpDirection == ClimbJumpType::Up) {
        m_ClimbJump->StartHopUp(GrabPosition() + kDown * capsule.Radius(),
                                GrabPosition() + Owner().Forward() * m_OffsetFromLadder, m_UseLaunchMath);
        ResetLadder();
    } else if (m_JumpDirection == ClimbJumpType::Right || m_JumpDirection == ClimbJumpType::Left) {
        // Sideways follows the character's own facing. A Drop matches neither branch, so it plans
        // no flight.
        const Vec3 direction = m_JumpDirection == ClimbJumpType::Right ? Owner().Right() : -Owner().Right();
        m_ClimbJump->StartClimbJump(m_JumpDirection, direction, GrabPosition(), capsule.Height(), m_UseLaunchMath);
    }
}

namespace {

const Registration<LadderAbility> registration;

}  // namespace
}  // namespace game
