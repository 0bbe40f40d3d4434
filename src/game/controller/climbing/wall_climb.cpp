/*
 * Holds a character against a wall found by one ray at foot height and one at head height, and
 * sets the rate of the climbing animation from the input. TryEnterAbility stores a target pose in
 * front of the wall, OnEnterAbility turns the distance to it into a speed, and FixedUpdateAbility
 * first slides there and only then follows the wall. The engine's IsCoroutinePlaying flag marks
 * that slide. CurrentCollider remembers the wall last held, so that it is not grabbed again before
 * ResetCollider runs.
 */
#include "game/controller/climbing/wall_climb.h"

#include "game/controller/climbing/ledge_detection.h"

namespace game {
namespace {

constexpr float kWidestSearch = 100;
constexpr float kFlatnessSpread = 0.5f;
constexpr float kFlatnessDot = 0.75f;
constexpr float kArrivalSeconds = 0.05f;
constexpr float kArrivalDistance = 0.05f;
constexpr float kPush = 0.2f;
constexpr float kClimbRate = 1.5f;
constexpr float kMiddleRestTolerance = 0.1f;
constexpr float kFirstRestTolerance = 0.05f;

}  // namespace

void WallClimb::Describe(Schema<WallClimb>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_ClimbableMask", &WallClimb::m_ClimbableMask);
    schema.Field("m_MaxDistanceToFindWall", &WallClimb::m_MaxDistanceToFindWall);
    schema.Field("m_HorizontalOfssetFromWall", &WallClimb::m_HorizontalOfssetFromWall);
    schema.Field("m_NormalizedTimeToStop", &WallClimb::m_NormalizedTimeToStop);
    schema.Field("m_ClimbUpState", &WallClimb::m_ClimbUpState);
    schema.Field("wallReference", &WallClimb::wallReference);
}

void WallClimb::OnWake() {
    VerticalClimbAbility::OnWake();
    if (!wallReference) {
        wallReference = SceneObject::Create("Wall Climb Reference Object");
    }
}

// On the wall FollowWall already keeps the character facing it, so the facing is enough. Before
// that, the walls around the head are searched, so one that stands at an angle to the character
// can be grabbed too.
Vec3 WallClimb::SearchDirection() const {
    const Vec3 forward = Owner().Forward();
    if (Active() && !IsLeaving()) {
        return forward;
    }
    const float radius = m_Engine->m_Capsule->Radius();
    const Vec3 head = Owner().Position() + kUp * (m_Engine->m_Capsule->Height() - radius);
    const Physics::Colliders walls = Physics::OverlapSphere(head, 2 * radius, m_ClimbableMask);
    if (walls.empty()) {
        return forward;
    }
    const Vec3 towardsWall = Horizontal(NearestPointBelow(walls, head) - head);
    // A wall more than 100 degrees off the facing counts as behind the character and is not turned
    // to.
    return Angle(towardsWall, forward) > kWidestSearch ? forward : towardsWall;
}

bool WallClimb::FoundWall(Physics::Hit& hitFromBottom, Physics::Hit& hitTop) {
    const Vec3 direction = SearchDirection();
    // Both rays start one radius behind the character, so that one pressed to the wall does not
    // start its rays inside it. That costs reach: straight ahead, with a radius of 0.3, a distance
    // of 1.5 ends 1.2 in front of the character.
    const Vec3 bottom = Owner().Position() - Owner().Forward() * m_Engine->m_Capsule->Radius();
    const Vec3 top = bottom + kUp * m_Engine->m_Capsule->Height();
    // Both hits are written even when the answer is false, because FollowWall reads them to tell
    // the top edge from the bottom one.
    hitTop = Physics::Raycast(top, direction, m_MaxDistanceToFindWall, m_ClimbableMask);
    hitFromBottom = Physics::Raycast(bottom, direction, m_MaxDistanceToFindWall, m_ClimbableMask);
    if (!hitFromBottom) {
        return false;
    }
    wallReference->SetPosition(hitFromBottom->point);
    wallReference->SetRotation(LookRotation(hitFromBottom->normal));
    const auto isFlatAt = [&](float offset) {
        // The side rays are unlimited in length, so only the normals are compared, not the depth.
        // A dot product of 0.75 lets them differ by about 41 degrees.
        const auto side =
            Physics::Raycast(bottom + wallReference->Right() * offset, direction, kInfinity, m_ClimbableMask);
        return side && glm::dot(side->normal, hitFromBottom->normal) >= kFlatnessDot;
    };
    return hitTop && isFlatAt(kFlatnessSpread) && isFlatAt(-kFlatnessSpread);
}

void WallClimb::SetCharacterPosition(const RaycastHit& bottomHit, bool setToTarget) {
    targetPosition = bottomHit.point + bottomHit.normal * m_HorizontalOfssetFromWall;
    // The height stays the character's own, so keeping to the wall does not undo the climb.
    targetPosition.y = Owner().Position().y;
    targetRotation = GetRotationFromDirection(-bottomHit.normal);
    if (setToTarget) {
        Owner().SetPosition(targetPosition);
        Owner().SetRotation(targetRotation);
    }
}

bool WallClimb::TryEnterAbility() {
    if (m_Engine->IsGrounded) {
        // Touching the ground makes the last wall available again.
        ResetCollider();
        return false;
    }
    Physics::Hit bottom;
    Physics::Hit top;
    if (!FoundWall(bottom, top)) {
        return false;
    }
    SetCharacterPosition(*bottom, false);
    return bottom->collider != CurrentCollider;
}

void WallClimb::OnEnterAbility() {
    VerticalClimbAbility::OnEnterAbility();
    m_Engine->IsCoroutinePlaying = true;
    // The speed is fixed once, so the slide takes about 0.05 seconds from any distance: 0.5 away
    // gives a speed of 10.
    step = glm::distance(Owner().Position(), targetPosition) / kArrivalSeconds;
    m_AnimatorManager->SetAnimationMultiplierParameter(0, 0);
}

void WallClimb::FixedUpdateAbility() {
    if (m_Engine->IsCoroutinePlaying) {
        Owner().SetPosition(MoveTowards(Owner().Position(), targetPosition, step * Time::Step()));
        TurnTowards(targetRotation);
        // The slide ends within 0.05 of the target. FollowWall closes the rest in the next step,
        // if it finds the wall.
        m_Engine->IsCoroutinePlaying = glm::distance(Owner().Position(), targetPosition) >= kArrivalDistance;
        return;
    }
    if (IsLeaving()) {
        return;
    }
    const float climb = FollowWall(WantedClimb());
    m_AnimatorManager->SetAnimationMultiplierParameter(kClimbRate * climb, 0);
    // Leaving is tested again because FollowWall may just have started a climb over the top or a
    // hop.
    if (climb == 0 && !IsLeaving()) {
        HopSideways();
    }
}

// Without input the last direction goes on until the animation reaches a pose fit for resting: a
// phase up to 0.05, or within 0.1 of m_NormalizedTimeToStop. Released at 0.2 on the way up, with a
// stop at 0.4, it returns 1 until about 0.3 and then 0.
float WallClimb::WantedClimb() const {
    const float push = m_Engine->InputManager()->Move().y;
    if (std::abs(push) > kPush) {
        return glm::sign(push);
    }
    const float phase = m_AnimatorManager->GetNormalizedTime();
    const bool atRest =
        std::abs(phase - m_NormalizedTimeToStop) <= kMiddleRestTolerance || phase <= kFirstRestTolerance;
    return atRest ? 0 : glm::sign(m_AnimatorManager->GetAnimationMultiplierParameter());
}

float WallClimb::FollowWall(float climb) {
    Physics::Hit bottom;
    Physics::Hit top;
    if (FoundWall(bottom, top)) {
        SetCharacterPosition(*bottom, true);
        CurrentCollider = bottom->collider;
        return climb;
    }
    // A hop grabs the wall at its very edge, where it is not found again, before the turn towards it is complete.
    TurnTowards(targetRotation);
    // The wall has ended at head height. The climb stops here whether or not there is room to get
    // over the edge.
    if (climb > 0 && !top) {
        if (FreeAbove()) {
            ClimbOver(m_ClimbUpState);
        } else if (m_Engine->InputManager()->jumpButton().WasPressed()) {
            m_ClimbJump->StartHopUp(GrabPosition(), GrabPosition(), true);
        }
        return 0;
    }
    // Only a downward climb with no wall at the feet is stopped. A wall that merely fails the
    // flatness test lets the climb go on.
    return climb < 0 && !bottom ? 0 : climb;
}

void WallClimb::HopSideways() {
    const ControllerInputManager& input = *m_Engine->InputManager();
    if (const float side = input.Move().x; input.jumpButton().WasPressed() && std::abs(side) > kPush) {
        m_ClimbJump->StartClimbJump(side > 0 ? ClimbJumpType::Right : ClimbJumpType::Left,
                                    Owner().Right() * glm::sign(side), GrabPosition(),
                                    m_Engine->CapsuleOriginalHeight(), true);
    }
}

bool WallClimb::TryExitAbility() {
    if (IsLeaving()) {
        return false;
    }
    // A jump from the foot of the wall grabs it within reach of the ground test, so one who pushes up stays on.
    const ControllerInputManager& input = *m_Engine->InputManager();
    return (m_Engine->IsGrounded && input.Move().y <= kPush) ||
           (input.rollButton().WasPressed() && !m_Engine->IsCoroutinePlaying);
}

void WallClimb::OnExitAbility() {
    // An exit in the middle of the slide would otherwise leave the engine's flag set.
    m_Engine->IsCoroutinePlaying = false;
    VerticalClimbAbility::OnExitAbility();
}

namespace {

const Registration<WallClimb> registration;

}  // namespace
}  // namespace game
