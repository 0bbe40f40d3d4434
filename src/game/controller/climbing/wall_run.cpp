/*
 * Carries a character along a wall at its side while the run animation lasts. FoundWall looks for
 * the wall and TakeWall stores the hit and its side, which the choice of animation, the fixed
 * steps and the exit all read. Each fixed step searches again on the run's own side, then corrects
 * the distance to the wall and turns the character along it. Entry needs a character off the
 * ground that rises at 1 metre a second or more.
 */
#include "game/controller/climbing/wall_run.h"

namespace game {
namespace {

constexpr float kProbeRadius = 0.1f;
constexpr float kProbeSpread = 0.5f;
constexpr float kFlatnessDot = 0.8f;
constexpr float kLeastRise = 1;  // Metres a second.
constexpr float kQuarterTurn = 90;
constexpr float kTurnShare = 0.1f;
constexpr float kPartingForce = 10;

}  // namespace

WallRun::WallRun() {
    m_EnterState = "Wall Run Left";
    m_FinishOnAnimationEnd = true;
    m_UseVerticalRootMotion = true;
    m_RootMotionMultiplier = {0, 1.25f, 2.25f};
}

void WallRun::Describe(Schema<WallRun>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_WallMask", &WallRun::m_WallMask);
    schema.Field("m_MaxDistanceToRunOnWall", &WallRun::m_MaxDistanceToRunOnWall);
    schema.Field("m_CharOffsetOnWal", &WallRun::m_CharOffsetOnWal);
    schema.Field("m_WallRunRightState", &WallRun::m_WallRunRightState);
    schema.Field("pullImpulse", &WallRun::pullImpulse);
    schema.Field("wallReference", &WallRun::wallReference);
}

void WallRun::OnWake() {
    ThirdPersonAbility::OnWake();
    m_ClimbJump = Owner().Require<ClimbJump>();
    if (!wallReference) {
        wallReference = SceneObject::Create("Wall Reference Object");
    }
}

Physics::Hit WallRun::CastSide(Vec3 direction, Vec3 aidDirection) const {
    const auto probe = [&](float offset) {
        return Physics::SphereCast(Owner().Position() + aidDirection * offset, kProbeRadius, direction,
                                   m_MaxDistanceToRunOnWall, m_WallMask);
    };
    const Physics::Hit middle = probe(0);
    const auto agrees = [&](const Physics::Hit& hit) {
        // The dot product must exceed 0.8, so the outer normals may differ from the middle one by
        // up to about 37 degrees.
        return hit && glm::dot(hit->normal, middle->normal) > kFlatnessDot;
    };
    // The middle hit is tested first, since `agrees` reads its normal without a check.
    return middle && agrees(probe(kProbeSpread)) && agrees(probe(-kProbeSpread)) ? middle : std::nullopt;
}

// A miss leaves the last wall and side untouched, so the run continues along the last known
// surface when a fixed step finds nothing.
bool WallRun::TakeWall(const Physics::Hit& hit, WallDirection side) {
    if (hit) {
        wallHit = *hit;
        wallDirection = side;
    }
    return hit.has_value();
}

bool WallRun::FoundWall() {
    const Vec3 forward = Owner().Forward();
    const Vec3 right = Owner().Right();
    if (Active()) {
        // Only the run's own side: a wall across an alley would turn the character round.
        return TakeWall(CastSide(wallDirection == WallDirection::Left ? -right : right, forward), wallDirection);
    }
    if (m_ClimbJump->Active()) {
        if (!m_ClimbJump->IsSideHop()) {
            return false;
        }
        // A hopping character still faces the wall, so the cast goes forward. Once it turns to run
        // to the right, the wall is on its left, hence the swapped sides.
        const bool toRight = m_ClimbJump->JumpType() == ClimbJumpType::Right;
        if (TakeWall(CastSide(forward, right), toRight ? WallDirection::Left : WallDirection::Right)) {
            return true;
        }
    }
    // Between two walls the left one wins, as it is tried first.
    return TakeWall(CastSide(-right, forward), WallDirection::Left) ||
           TakeWall(CastSide(right, forward), WallDirection::Right);
}

bool WallRun::TryEnterAbility() {
    // FoundWall comes last because it overwrites the stored wall and side, which should happen
    // only when the other conditions hold.
    return !m_Engine->IsGrounded && m_Engine->m_Rigidbody->Velocity().y >= kLeastRise && FoundWall();
}

std::string WallRun::GetEnterState() {
    return wallDirection == WallDirection::Right ? m_WallRunRightState : m_EnterState;
}

void WallRun::FixedUpdateAbility() {
    FoundWall();
    wallReference->SetPosition(wallHit.point);
    wallReference->SetRotation(LookRotation(wallHit.normal));
    const Vec3 local = wallReference->InverseTransformPoint(Owner().Position());
    // The reference's z axis is the wall's normal, so local.z is the distance from the wall. With
    // an offset of 0.65, a character at 0.9 is pulled in, and one at 0.5 is set out to 0.65 with
    // its place along the wall unchanged.
    if (local.z > m_CharOffsetOnWal) {
        m_Engine->m_Rigidbody->AddImpulse(-wallHit.normal * pullImpulse);
    } else {
        Owner().SetPosition(wallReference->TransformPoint({local.x, local.y, m_CharOffsetOnWal}));
    }
    const Quat along =
        GetRotationFromDirection(wallHit.normal, wallDirection == WallDirection::Left ? -kQuarterTurn : kQuarterTurn);
    // A tenth of the remaining turn is made in each step, so the character swings round smoothly
    // instead of snapping.
    Owner().SetRotation(Lerp(Owner().Rotation(), along, kTurnShare));
}

void WallRun::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    m_Engine->m_Rigidbody->AddForce(-wallHit.normal * kPartingForce);
}

namespace {

const Registration<WallRun> registration;

}  // namespace
}  // namespace game
