/*
 * Finds a ledge near the character and moves the character into place at it. A capsule sweep
 * gathers climbable faces, rays from above look for a flat top on the same object, and the lowest
 * pair of face and top wins. The room test and the place at the ledge are worked out from the
 * stored hits, so they mean something only after a successful search. Entering freezes the body;
 * the update then carries it to a target fixed on its first call and hands it back to physics,
 * with gravity off until the exit.
 */
#include "game/controller/climbing/ledge_detection.h"

#include <algorithm>

#include "game/controller/climbing/ladder.h"

namespace game {
namespace {

constexpr float kFaceNormalLimit =
    0.3f;  // A face's normal points up or down by less, a top's up by more than the next.
// A normal's y above 0.8 allows a top to slope by up to about 37 degrees; the limit of 0.3 lets a
// face lean about 17 degrees from upright.
constexpr float kTopNormalLimit = 0.8f;
constexpr float kFallLookAhead = 0.1f;  // Seconds.
constexpr float kWidestLean = 100;
constexpr float kCornerAngle = 45;
constexpr float kHoldWidth = 1.5f;  // In radii of the character's capsule.
constexpr float kObstacleProbeGap = 0.06f;
constexpr float kObstacleProbeRadius = 0.04f;
constexpr float kFaceProbeHalfHeight = 0.5f;
constexpr float kSideProbeRadius = 0.05f;
constexpr float kWidthProbeRadius = 0.02f;
constexpr float kWidthProbeReach = 1.5f;  // In forward deltas.
constexpr float kLadderProbeRadius = 0.05f;
constexpr float kFloorProbeHeight = 1;
constexpr float kFloorProbeLength = 1.5f;
constexpr float kRoomProbeClearance = 0.1f;
constexpr float kPositioningTurnShare = 0.1f;

}  // namespace

void ThirdPersonAbstractClimbing::Describe(Schema<ThirdPersonAbstractClimbing>& schema) {
    using Self = ThirdPersonAbstractClimbing;
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_ClimbableMask", &Self::m_ClimbableMask);
    schema.Field("m_ObstacleMask", &Self::m_ObstacleMask);
    schema.Field("m_LadderMask", &Self::m_LadderMask);
    schema.Field("m_UseLaunchMath", &Self::m_UseLaunchMath);
    schema.Field("m_CastCapsuleRadius", &Self::m_CastCapsuleRadius);
    schema.Field("m_Iterations", &Self::m_Iterations);
    schema.Field("m_VerticalLinecastStartPoint", &Self::m_VerticalLinecastStartPoint);
    schema.Field("m_VerticalLinecastEndPoint", &Self::m_VerticalLinecastEndPoint);
    schema.Field("m_UpdateCastByVerticalSpeed", &Self::m_UpdateCastByVerticalSpeed);
    schema.Field("m_MaxDistanceToFindLedge", &Self::m_MaxDistanceToFindLedge);
    schema.Field("m_VerticalDeltaFromLedge", &Self::m_VerticalDeltaFromLedge);
    schema.Field("m_ForwardDeltaFromLedge", &Self::m_ForwardDeltaFromLedge);
    schema.Field("m_PositioningSmoothnessTime", &Self::m_PositioningSmoothnessTime);
}

void ThirdPersonAbstractClimbing::OnWake() {
    ThirdPersonAbility::OnWake();
    // A ladder ability on the same object has the last word on the mask, whatever the field was
    // set to.
    if (const Ref<LadderAbility> ladder = Owner().Get<LadderAbility>()) {
        m_LadderMask = ladder->LadderMask();
    }
}

void ThirdPersonAbstractClimbing::OnEnterAbility() {
    // A kinematic body is not pushed by forces or contacts, so physics does not work against the
    // positions set during the move into place.
    m_Engine->m_Rigidbody->SetKinematic(true);
    m_Engine->m_Rigidbody->SetUseGravity(false);
    m_UpdatePosition = true;
    ThirdPersonAbility::OnEnterAbility();
}

void ThirdPersonAbstractClimbing::OnExitAbility() {
    // An exit during the move must undo what EndPositioning would have undone, or the body would
    // stay kinematic and IsCoroutinePlaying would stay set.
    if (m_UpdatePosition) {
        EndPositioning();
    }
    m_Engine->m_Capsule->SetEnabled(true);
    m_Engine->m_Rigidbody->SetUseGravity(true);
    ThirdPersonAbility::OnExitAbility();
}

Vec3 ThirdPersonAbstractClimbing::GrabPosition() const {
    return Owner().Position() + kUp * ((m_VerticalLinecastStartPoint + m_VerticalLinecastEndPoint) / 2);
}

// With the end point at 1.5, falling at 5 per second lowers the bottom to 1.5 - 0.5 = 1, so a
// ledge is caught before the character drops past it. Rising leaves it at 1.5, and a very fast
// fall stops at the feet.
float ThirdPersonAbstractClimbing::WindowBottom() const {
    if (!m_UpdateCastByVerticalSpeed) {
        return m_VerticalLinecastEndPoint;
    }
    const float lowered = m_VerticalLinecastEndPoint + m_Engine->m_Rigidbody->Velocity().y * kFallLookAhead;
    return glm::clamp(lowered, 0.0f, m_VerticalLinecastEndPoint);
}

SceneObject& ThirdPersonAbstractClimbing::HitReference() {
    if (!hitReference) {
        hitReference = SceneObject::Create("Climbing Ledge Reference");
    }
    return *hitReference;
}

bool ThirdPersonAbstractClimbing::HasFoundLedge(RaycastHit& capsuleHit, bool isAlreadyClimbing) {
    capsuleHit = {};
    const float radius = m_CastCapsuleRadius;
    // Abilities that finish with their animation sweep with the lean even when they pass true for
    // isAlreadyClimbing; for them the argument only skips the hold tests.
    const Vec3 direction = isAlreadyClimbing && !m_FinishOnAnimationEnd ? Owner().Forward() : SweepDirection();
    // Starting two radii back keeps a face that touches the character from lying inside the
    // capsule at the start. Straight ahead with radius 0.3 and reach 1, the centre goes from -0.6
    // to 0.7, so the capsule's front ends at 1.
    const Vec3 behind = Owner().Position() - direction * (2 * radius);
    const Vec3 upper = behind + kUp * (m_VerticalLinecastStartPoint - radius);
    const Vec3 lower = behind + kUp * (WindowBottom() + radius);

    std::vector<Ledge> ledges;
    // The hit is a copy because OffersHold may move its point to the middle of a narrow face
    // before it is stored.
    for (RaycastHit hit :
         Physics::CapsuleCastAll(upper, lower, radius, direction, radius + m_MaxDistanceToFindLedge, m_ClimbableMask)) {
        // A collider that the sweep began in has no point, and so no face.
        if (hit.distance > 0 && (isAlreadyClimbing || OffersHold(hit))) {
            AddHitsToList(hit, ledges);
        }
    }
    if (ledges.empty()) {
        return false;
    }
    const Ledge& lowest = *std::ranges::min_element(ledges, {}, [](const Ledge& ledge) { return ledge.top.point.y; });
    capsuleHit = lowest.front;
    topHit = lowest.top;
    // OffersHold leaves the reference turned to the last face it examined, which need not be the
    // chosen one. If no hold test has made the reference yet, none is made here.
    if (hitReference) {
        hitReference->SetRotation(LookRotation(-capsuleHit.normal));
    }
    return true;
}

/// Forward, leaning halfway towards the nearest climbable thing beside the character.
Vec3 ThirdPersonAbstractClimbing::SweepDirection() const {
    const Vec3 forward = Owner().Forward();
    const Vec3 windowTop = Owner().Position() + kUp * m_VerticalLinecastStartPoint;
    const auto colliders = Physics::OverlapCapsule(windowTop, Owner().Position() + kUp * WindowBottom(),
                                                   2 * m_Engine->m_Capsule->Radius(), m_ClimbableMask);
    if (colliders.empty()) {
        return forward;
    }
    // Something 0.5 straight to the right gives half of (0.5 right + 1 forward), a lean of about
    // 27 degrees. Something 2 behind gives a vector pointing backwards, and the limit below then
    // falls back to plain forward.
    const Vec3 leaning = (Horizontal(NearestPointBelow(colliders, windowTop) - windowTop) + forward) / 2.0f;
    return Angle(leaning, forward) > kWidestLean ? forward : leaning;
}

bool ThirdPersonAbstractClimbing::OffersHold(RaycastHit& hit) {
    HitReference().SetRotation(LookRotation(-hit.normal));
    const Vec3 along = hitReference->Right();
    // The obstacle capsule lies along the ledge, 0.06 out with a radius of 0.04, so it stays 0.02
    // clear of the face itself.
    const Vec3 outside = hit.point + hit.normal * kObstacleProbeGap;
    if (!Physics::OverlapCapsule(outside + along * m_CastCapsuleRadius, outside - along * m_CastCapsuleRadius,
                                 kObstacleProbeRadius, m_ObstacleMask, Triggers::Ignore)
             .empty()) {
        return false;
    }
    const Vec3 toSide = along * (kHoldWidth * m_Engine->m_Capsule->Radius());
    const std::optional<float> right = FoundSide(hit.point + toSide, hit);
    const std::optional<float> left = FoundSide(hit.point - toSide, hit);
    // Both sides must be found for a corner. Bends of 30 and 20 degrees add up to 50 and are
    // accepted as they are, without the width test or any centring.
    const bool isCorner = right && left && *right + *left >= kCornerAngle;
    return isCorner || CentreOnWidth(hit, along);
}

// Samples the face from one width left of the hit to almost one width right, and accepts it if the
// outermost matches lie at least a width apart. With a width of 0.6 and 10 iterations the step is
// 0.06; matches from -0.18 to 0.48 span 0.66, and the hit moves by 0.15. Gaps between the
// outermost matches do not count against it.
bool ThirdPersonAbstractClimbing::CentreOnWidth(RaycastHit& hit, Vec3 along) const {
    const float width = kHoldWidth * m_Engine->m_Capsule->Radius();
    const float step = width / static_cast<float>(m_Iterations);
    std::optional<float> first;
    float last = 0;
    for (int index = 0; index < 2 * m_Iterations; ++index) {
        const float offset = step * static_cast<float>(index) - width;
        const Physics::Hit sample =
            ProbeFace(hit.point + along * offset, hit, kWidthProbeRadius, kWidthProbeReach * m_ForwardDeltaFromLedge);
        if (sample && Angle(hit.normal, sample->normal) < kCornerAngle) {
            first = first.value_or(offset);
            last = offset;
        }
    }
    if (!first || last - *first < width) {
        return false;
    }
    hit.point += along * ((*first + last) / 2);
    return true;
}

// Looks back at the face from in front of it. Another collider in the way counts as no face, since
// only the nearest hit is taken. A width probe starts 0.3 out by default and reaches 0.45, so a
// part set back much more than 0.15 is missed.
Physics::Hit ThirdPersonAbstractClimbing::ProbeFace(Vec3 originPoint, const RaycastHit& hit, float radius,
                                                    float distance) const {
    const Vec3 centre = originPoint + hit.normal * m_ForwardDeltaFromLedge;
    const Vec3 half = kUp * kFaceProbeHalfHeight;
    const auto probe =
        Physics::CapsuleCast(centre + half, centre - half, radius, -hit.normal, distance, m_ClimbableMask);
    return probe && probe->collider == hit.collider ? probe : std::nullopt;
}

std::optional<float> ThirdPersonAbstractClimbing::FoundSide(Vec3 originPoint, const RaycastHit& hit) const {
    // The unlimited reach finds a face that falls far back at a corner, so its angle can still be
    // measured.
    const Physics::Hit side = ProbeFace(originPoint, hit, kSideProbeRadius, kInfinity);
    return side ? std::optional(Angle(hit.normal, side->normal)) : std::nullopt;
}

void ThirdPersonAbstractClimbing::AddHitsToList(const RaycastHit& hit, std::vector<Ledge>& ledges) const {
    if (std::abs(hit.normal.y) >= kFaceNormalLimit || hit.point.y <= Owner().Position().y ||
        !Physics::OverlapSphere(hit.point, kLadderProbeRadius, m_LadderMask).empty()) {
        return;
    }
    if (const Physics::Hit top = CastLedgeFromTop(hit)) {
        ledges.push_back({hit, *top});
    }
}

// Rays drop from the window's top at growing distances towards the face, by default at 0, 0.1 and
// so on to 0.9, and the first fitting top is taken. As they start at the window's top and end at
// its bottom, a ledge outside that range is not found.
Physics::Hit ThirdPersonAbstractClimbing::CastLedgeFromTop(const RaycastHit& front) const {
    const Vec3 start = Owner().Position() + kUp * m_VerticalLinecastStartPoint;
    const Vec3 towardsFace = Normalized(Horizontal(front.point - start));
    const float length = m_VerticalLinecastStartPoint - WindowBottom();
    for (int index = 0; index < m_Iterations; ++index) {
        const float reach = m_MaxDistanceToFindLedge * static_cast<float>(index) / static_cast<float>(m_Iterations);
        // All hits are examined so that a different object above the ledge does not hide its top.
        for (const RaycastHit& hit : Physics::RaycastAll(start + towardsFace * reach, kDown, length, m_ClimbableMask)) {
            if (hit.distance > 0 && hit.object == front.object && hit.normal.y > kTopNormalLimit) {
                return hit;
            }
        }
    }
    return std::nullopt;
}

bool ThirdPersonAbstractClimbing::FreeAboveLedge() const {
    const Vec3 forward = Owner().Forward();
    // The ray starts 1 above the top and is 1.5 long, so the ground may lie up to 0.5 below the
    // ledge's edge. Two capsule radii ahead is where it must be found.
    const Vec3 aboveFloor = topHit.point + kUp * kFloorProbeHeight + forward * (2 * m_Engine->m_Capsule->Radius());
    if (!Physics::Raycast(aboveFloor, kDown, kFloorProbeLength, LayerMaskManager::IgnoreOnlyPlayer, Triggers::Ignore)) {
        return false;
    }
    const float radius = m_CastCapsuleRadius;
    // The room is tested from 0.1 above the top over half the capsule's height. For a height of
    // 1.8 and a radius of 0.3 the sphere centres are at 0.4 and 0.7, which covers 0.1 to 1.
    const Vec3 lower = topHit.point + kUp * (radius + kRoomProbeClearance) - forward * (2 * radius);
    const Vec3 upper = lower + kUp * (m_Engine->m_Capsule->Height() / 2 - 2 * radius);
    return !Physics::CapsuleCast(lower, upper, radius, -frontHit.normal, 4 * radius, m_ObstacleMask, Triggers::Ignore);
}

Vec3 ThirdPersonAbstractClimbing::CalculatePositionOnLedge() const {
    Vec3 place = CalculatePositionOnLedge(frontHit);
    place.y = topHit.point.y - m_VerticalDeltaFromLedge;
    return place;
}

Vec3 ThirdPersonAbstractClimbing::CalculatePositionOnLedge(const RaycastHit& desiredFrontHit) const {
    // One step's worth of horizontal speed is added to the gap: at 5 per second and a step of 0.02
    // the place lies 0.1 farther out.
    const float travel = glm::length(Horizontal(m_Engine->m_Rigidbody->Velocity())) * Time::Step();
    const Vec3 place = desiredFrontHit.point + desiredFrontHit.normal * (m_ForwardDeltaFromLedge + travel);
    return {place.x, Owner().Position().y, place.z};
}

// Puts the character there at once, where UpdateCharPosition spreads the way over several steps.
void ThirdPersonAbstractClimbing::SetCharacterPositionOnLedge(bool setPosition, bool setRotation) {
    if (setPosition) {
        Owner().SetPosition(CalculatePositionOnLedge());
    }
    if (setRotation) {
        Owner().SetRotation(CalculateRotation());
    }
}

void ThirdPersonAbstractClimbing::UpdateCharPosition() {
    if (!m_UpdatePosition) {
        return;
    }
    // The target and speed are fixed on the first step, because the character's own position feeds
    // into both. A way of 0.5 in 0.1 seconds gives a speed of 5, or 0.1 per step of 0.02.
    if (!m_IsPositionating) {
        desiredPosition = CalculatePositionOnLedge();
        desiredRot = CalculateRotation();
        timeCounter = 0;
        positionStep = glm::distance(Owner().Position(), desiredPosition) / m_PositioningSmoothnessTime;
        m_IsPositionating = true;
    }
    m_Engine->IsCoroutinePlaying = true;
    Owner().SetPosition(MoveTowards(Owner().Position(), desiredPosition, positionStep * Time::Step()));
    Owner().SetRotation(Lerp(Owner().Rotation(), desiredRot, kPositioningTurnShare));
    timeCounter += Time::Step();
    // Arrival is judged by position alone, and the time limit ends the move even if the place was
    // not reached.
    if (Approximately(glm::distance(Owner().Position(), desiredPosition), 0) ||
        timeCounter > m_PositioningSmoothnessTime) {
        EndPositioning();
    }
}

void ThirdPersonAbstractClimbing::EndPositioning() {
    m_UpdatePosition = false;
    m_IsPositionating = false;
    m_Engine->m_Rigidbody->SetKinematic(false);
    m_Engine->IsCoroutinePlaying = false;
}

Vec3 NearestPointBelow(const Physics::Colliders& colliders, Vec3 point) {
    Vec3 nearest = colliders.front()->ClosestPoint(point);
    for (const Ref<Collider>& collider : colliders) {
        const Vec3 candidate = collider->ClosestPoint(point);
        if (collider->Owner().Position().y <= point.y &&
            glm::distance(candidate, point) < glm::distance(nearest, point)) {
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace game
