// What ClimbingAbility does at a ledge's ends and corners.

#include <algorithm>

#include "game/controller/climbing/ledge_climbing.h"

namespace game {
namespace {

constexpr LayerMask kSideProbeLayers{21};  // Besides the climbable ones.
constexpr float kSideProbeLead = 0.2f;
constexpr float kSideProbeHeight = 1.5f;
constexpr float kCorrectionSeconds = 0.05f;
constexpr float kLeastBodyRoom = 0.15f;

constexpr float kInsideTurnDelay = 1;
constexpr float kInsideTurnReach = 0.6f;
constexpr float kInsideTurnRate = 0.1f;
constexpr float kInsideMoveShare = 0.25f;
constexpr float kInsideMoveTolerance = 0.05f;

}  // namespace

// Besides answering, this can start routines: the shift that lines the character up with the
// ledge's end, and the turn round an outside corner. With canTurn false no turn starts, but the
// shift still may.
bool ClimbingAbility::CanClimbSide(float horizontalDirection, bool canTurn) {
    if (Approximately(horizontalDirection, 0)) {
        return true;
    }
    const float side = horizontalDirection > 0 ? 1.0f : -1.0f;
    const Vec3 half = kUp * (m_SideCapsuleHeight / 2);
    const Vec3 probe = SideProbeCentre(side, canTurn);
    // The capsule looks into the face just beyond the character's side. Meeting the object that
    // bears the held top means that the ledge goes on there.
    const auto ahead = Physics::CapsuleCast(probe - half, probe + half, m_SideCapsuleRadius, -frontHit.normal,
                                            m_SideMaxDistanceToCast, m_ClimbableMask | kSideProbeLayers);
    if (ahead && ahead->object == topHit.object) {
        return true;
    }

    // The second sweep starts beyond the end, moved forward into the ledge's depth, and comes back
    // towards the character, so it meets the end face that the first one passed by.
    const Vec3 pastEnd = probe + Owner().Forward() * m_ForwardDeltaFromLedge;
    const Vec3 back = Owner().Right() * -side;
    const Physics::Hits hits = Physics::CapsuleCastAll(pastEnd - half, pastEnd + half, m_SideCapsuleRadius, back,
                                                       m_SideMaxDistanceToCast, m_ClimbableMask);
    const auto end = std::ranges::find(hits, topHit.object, &RaycastHit::object);
    if (end != hits.end()) {
        // At distance zero the sweep began inside the ledge's object, so the hit's point marks no
        // end to line up with.
        if (end->distance <= 0) {
            return false;
        }
        // This also comes before a corner, whose animation counts on beginning there.
        const float shift = Owner().InverseTransformPoint(end->point).x - side * m_CharacterOffsetOnSide;
        // With the end 0.3 to the right and a side offset of 0.4, the shift is 0.3 - 0.4 = -0.1, a
        // move back to the left. On the left side it mirrors: -0.3 + 0.4 = 0.1.
        StartRoutine(FixCharacterPosition(Owner().TransformPoint(kRight * shift)));
    }
    if (canTurn && IsOutsideCorner(pastEnd, back)) {
        StartRoutine(TurnCharacterOnLedge(side));
        return true;
    }
    return false;
}

// With a side offset of 0.3 the probe stands 0.3 + 0.2 = 0.5 to the right, or -0.5 for the left.
// Its height goes by the character in both cases, even where the rest goes by the ledge.
Vec3 ClimbingAbility::SideProbeCentre(float side, bool canTurn) const {
    const float distance = side * (m_CharacterOffsetOnSide + kSideProbeLead);
    // At a grab the character is not in place yet, so the probe goes by the ledge.
    const Vec3 base = canTurn ? Owner().Position() + Owner().Right() * distance
                              : topHit.point + LookRotation(-frontHit.normal) * kRight * distance +
                                    frontHit.normal * (m_SideMaxDistanceToCast / 2);
    return {base.x, Owner().Position().y + kSideProbeHeight, base.z};
}

// A corner needs free space beyond the end for the body, and then another face of the same object
// when looking back from that space. The vector `back` must point from the end towards the ledge.
bool ClimbingAbility::IsOutsideCorner(Vec3 pastEnd, Vec3 back) const {
    const Vec3 half = kUp * (m_SideCapsuleHeight / 2);
    const Vec3 round = pastEnd + Owner().Forward() * (m_SideCapsuleRadius + m_Engine->m_Capsule->Radius());
    if (!Physics::OverlapCapsule(round - half, round + half, m_SideCapsuleRadius, LayerMaskManager::IgnoreOnlyPlayer)
             .empty()) {
        return false;
    }
    const auto nextFace = Physics::CapsuleCast(round - half, round + half, m_SideCapsuleRadius, back,
                                               m_SideMaxDistanceToCast, m_ClimbableMask);
    return nextFace && nextFace->object == topHit.object;
}

Routine ClimbingAbility::FixCharacterPosition(Vec3 target) {
    // On the narrow end of a lip, keeping a distance from the edge would take the body into the wall that bears it.
    const Vec3 body = target + m_Engine->m_Capsule->Center();
    // The flag keeps a second shift from adding to one that is still running, as CanClimbSide may
    // ask again meanwhile.
    if (m_FinishOnAnimationEnd || correcting ||
        !Physics::OverlapSphere(body, kLeastBodyRoom, m_Engine->GroundMask(), Triggers::Ignore).empty()) {
        co_return;
    }
    // It adds to whatever else moves the character meanwhile: a moving ledge, or the way round a corner.
    correcting = true;
    // The speed is set once, from the whole way. With steps of 0.02 the moves are 0.4, 0.4 and 0.2
    // of it: ClampLength cuts the last one, so the shift does not overshoot.
    Vec3 remaining = target - Owner().Position();
    const float speed = glm::length(remaining) / kCorrectionSeconds;
    for (float time = 0; time < kCorrectionSeconds; time += Time::Step()) {
        const Vec3 move = ClampLength(remaining, speed * Time::Step());
        Owner().SetPosition(Owner().Position() + move);
        remaining -= move;
        co_await NextStep();
    }
    correcting = false;
}

Routine ClimbingAbility::TurnCharacterOnLedge(float direction) {
    m_SideAdjustment = true;
    co_await PlayOut(GetSideState(direction, bWallOnFoot ? m_BraceCornerOutState : m_HangCornerOutState));
    SetIdleState();
    m_SideAdjustment = false;
    // The face that was held lies round the corner now.
    frontHit = {};
}

// Looks for an inside corner: a wall on the side that the input points to, with something
// climbable inside the detection window. The move into place and InternalTurn both set
// IsCoroutinePlaying, so no turn starts during either.
void ClimbingAbility::CheckToTurn() {
    if (m_Engine->IsCoroutinePlaying || Time::Now() - AbilityEnterFixedTime < kInsideTurnDelay) {
        return;
    }
    const Vec3 feet = Owner().Position();
    const Vec3 windowTop = feet + kUp * m_VerticalLinecastStartPoint;
    const float radius = m_CastCapsuleRadius;
    const auto wall = Physics::CapsuleCast(windowTop - kUp * radius, feet + kUp * (m_VerticalLinecastEndPoint + radius),
                                           radius, Owner().Right() * InputMove().x, kInsideTurnReach, m_ClimbableMask);
    if (!wall) {
        return;
    }
    const Vec3 towardsWall = Normalized(Horizontal(wall->point - feet));
    // Rays drop from the window's top in steps towards the wall: with 10 iterations at 0, 0.06 and
    // so on up to 0.54. The first hit starts the turn, and returning there keeps later rays from
    // starting more.
    for (int index = 0; index < m_Iterations; ++index) {
        const float reach = kInsideTurnReach * static_cast<float>(index) / static_cast<float>(m_Iterations);
        if (Physics::Raycast(windowTop + towardsWall * reach, kDown, m_VerticalLinecastStartPoint - WindowBottom(),
                             m_ClimbableMask)) {
            StartRoutine(InternalTurn(SignedAngle(Owner().Forward(), Horizontal(-wall->normal), kUp),
                                      GetSideState(bWallOnFoot ? m_BraceCornerInState : m_HangCornerInState),
                                      CalculatePositionOnLedge(*wall)));
            return;
        }
    }
}

// The state is taken by value because the routine outlives the caller's temporary string; a
// reference would dangle after the first wait.
Routine ClimbingAbility::InternalTurn(float angleDelta, std::string state, Vec3 targetPosition) {
    m_Engine->IsCoroutinePlaying = true;
    SetState(state);
    // A longer animation turns by less per step: 0.1 / 0.5 = 0.2 for half a second, 0.05 for two
    // seconds.
    const float turnShare = kInsideTurnRate / m_Engine->m_Animator->CurrentState().length;
    // This is worked out before the loop because it starts from the present facing, which the loop
    // changes.
    const Quat desired = GetRotationFromDirection(Owner().Forward(), angleDelta);
    // Only a hanging character is drawn to the target. Each step covers a quarter of what is left,
    // so 0.4 becomes 0.3, then 0.225, and falls below 0.05 on the eighth step.
    bool updatePosition = !bWallOnFoot;
    while (IsPlayingOut(state)) {
        Owner().SetRotation(Lerp(Owner().Rotation(), desired, turnShare));
        if (updatePosition) {
            Owner().SetPosition(Lerp(Owner().Position(), targetPosition, kInsideMoveShare));
            updatePosition = glm::distance(Owner().Position(), targetPosition) >= kInsideMoveTolerance;
        }
        co_await NextStep();
    }
    SetIdleState();
    m_Engine->IsCoroutinePlaying = false;
}

}  // namespace game
