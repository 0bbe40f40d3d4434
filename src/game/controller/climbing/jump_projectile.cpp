/*
 * Launches a jump from the ground and bends it towards a ledge that an ordinary jump would miss.
 * GetLaunchData gathers the ledges in reach, tries an arc to their edge points through
 * CalculateLaunchData and picks one. OnEnterAbility weighs that plan against a plain jump and sets
 * the velocity once; after that FixedUpdateAbility only turns the body. OnWake must have run
 * first, since the search takes its layer mask from m_Climbing.
 */
#include "game/controller/climbing/jump_projectile.h"

#include "game/controller/climbing/ledge_climbing.h"

namespace game {
namespace {

constexpr float kLowestApex = 0.5f;
constexpr float kLowArcSpeedFactor = 1.5f;
constexpr float kTurnShare = 0.2f;

}  // namespace

void JumpProjectile::Describe(Schema<JumpProjectile>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_StationaryJumpState", &JumpProjectile::m_StationaryJumpState);
    schema.Field("m_Gravity", &JumpProjectile::m_Gravity);
    schema.Field("m_MaxJumpHeight", &JumpProjectile::m_MaxJumpHeight);
    schema.Field("m_MaxHorSpeed", &JumpProjectile::m_MaxHorSpeed);
    schema.Field("m_MaxDegreeToPredictPojectile", &JumpProjectile::m_MaxDegreeToPredictPojectile);
    schema.Field("debugTrajectory", &JumpProjectile::debugTrajectory);
    schema.Field("m_Resolution", &JumpProjectile::m_Resolution);
    schema.Field("GrabPosition", &JumpProjectile::GrabPosition);
}

void JumpProjectile::OnWake() {
    ThirdPersonAbility::OnWake();
    // Sets gravity for the whole world, so that bodies fall along the arcs solved with m_Gravity.
    Physics::SetGravity(kUp * m_Gravity);
    m_Climbing = Owner().Require<ClimbingAbility>();
}

void JumpProjectile::OnStep() {
    ThirdPersonAbility::OnStep();
    if (debugTrajectory) {
        DrawArc(Owner().TransformPoint(GrabPosition), GetLaunchData(), m_Gravity, m_Resolution, 0);
    }
}

Vec3 JumpProjectile::MoveDirection() const {
    const ControllerInputManager& input = *m_Engine->InputManager();
    return input.HasMoveInput() ? input.RelativeInput() : Owner().Forward();
}

bool JumpProjectile::TryEnterAbility() {
    return m_Engine->InputManager()->jumpButton().WasPressed() && m_Engine->IsGrounded;
}

std::string JumpProjectile::GetEnterState() {
    return m_Engine->InputManager()->HasMoveInput() ? m_EnterState : m_StationaryJumpState;
}

void JumpProjectile::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    m_Engine->GroundCheckDistance = ThirdPersonSystem::kTakeOffCheckDistance;
    // TryExitAbility ends the jump whenever this is true, so a value left from standing would end
    // it at once.
    m_Engine->IsGrounded = false;
    Vec3 velocity = kUp * VerticalSpeed();
    if (m_Engine->InputManager()->HasMoveInput()) {
        const Vec3 direction = MoveDirection();
        const LaunchData data = GetLaunchData();
        // The plan starts at GrabPosition, this second test at the character's position. If an arc
        // from there also reaches the target, the plain jump is kept.
        const bool needsPlan =
            data.foundSolution && !CalculateLaunchData(Owner().Position(), data.target, direction).foundSolution;
        velocity = needsPlan ? data.initialVelocity : velocity + direction * m_MaxHorSpeed;
        // Without move input targetRot keeps its value from an earlier jump, which is why
        // FixedUpdateAbility leaves the stationary state alone.
        targetRot = GetRotationFromDirection(velocity);
    }
    m_Engine->m_Rigidbody->SetVelocity(velocity);
}

void JumpProjectile::FixedUpdateAbility() {
    if (m_CurrentStatePlaying != m_StationaryJumpState) {
        // Each step closes about a fifth of the turn that is left, so after five steps roughly a
        // third remains (0.8^5 = 0.33).
        Owner().SetRotation(Lerp(Owner().Rotation(), targetRot, kTurnShare));
    }
}

LaunchData JumpProjectile::CalculateLaunchData(Vec3 startPoint, Vec3 targetPoint, Vec3 direction) const {
    // At 80 degrees the dot product must reach about 0.17. The angle is taken in three dimensions,
    // so a point almost straight overhead is refused just like one off to the side.
    if (glm::dot(Normalized(targetPoint - startPoint), direction) <
        std::cos(glm::radians(m_MaxDegreeToPredictPojectile))) {
        return {.target = targetPoint, .timeToTarget = -1};
    }
    return SolveArc(startPoint, targetPoint,
                    {m_Gravity, kLowestApex, m_MaxJumpHeight, m_MaxHorSpeed, kLowArcSpeedFactor * m_MaxHorSpeed});
}

Physics::Colliders JumpProjectile::FoundLedgeToGrab() const {
    const float radius = MaxHorizontalDistance();
    Physics::Colliders ledges = CollidersInJumpReach(Owner().Position() + (kUp + Owner().Forward()) * radius, radius,
                                                     m_Climbing->ClimbingMask());
    // Otherwise the ledge the character is standing on could become its own target.
    std::erase(ledges, m_Engine->GroundHitInfo.collider);
    return ledges;
}

LaunchData JumpProjectile::GetLaunchData() const {
    const Vec3 origin = Owner().TransformPoint(GrabPosition);
    const Vec3 direction = MoveDirection();
    std::vector<LaunchData> solutions;
    for (const Ref<Collider>& ledge : FoundLedgeToGrab()) {
        for (const Vec3& point :
             EdgePoints(*ledge, Owner().Position(), direction, LayerMaskManager::IgnoreOnlyPlayer)) {
            const LaunchData data = CalculateLaunchData(origin, point, direction);
            if (data.foundSolution && Angle(direction, point - origin) < m_MaxDegreeToPredictPojectile) {
                solutions.push_back(data);
            }
        }
    }
    // The list is empty when no arc fits, so OnEnterAbility checks foundSolution before it uses
    // the result.
    return ChooseBestLaunchData(origin, solutions, direction);
}

namespace {

const Registration<JumpProjectile> registration;

}  // namespace
}  // namespace game
