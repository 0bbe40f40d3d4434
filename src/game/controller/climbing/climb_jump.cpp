/*
 * Plans jumps to ledges and ladders, then launches the body along the plan. A press near the
 * ground makes TryEnterAbility look for a target itself, whereas climbing code calls
 * StartClimbJump or StartHopUp, which arm a forced entry. All of them store a velocity, a facing,
 * a kind of jump and a flight time, so the plan must be complete before OnEnterAbility applies it.
 * The search gathers colliders in reach, takes points on them that are free to grab, solves an arc
 * to each and picks one by direction.
 */
#include "game/controller/climbing/climb_jump.h"

#include "game/controller/climbing/ladder.h"
#include "game/controller/climbing/ledge_detection.h"

namespace game {
namespace {

constexpr float kRisingCheckDistance = 0.05f;  // The ground cast is shorter than this only just after a take-off.
constexpr float kTurnShare = 0.2f;
// The dot of two rotations is the cosine of half the angle between them, so 0.9 allows a turn of
// up to about 52 degrees.
constexpr float kSameFacingDot = 0.9f;
constexpr float kDebugSeconds = 3;
constexpr float kHopMaxAngle = 45;
constexpr float kSearchRadiusShare = 0.1f;  // Of the range of a jump.

constexpr float kWallProbeRadius = 0.1f;
constexpr float kWallProbeLength = 3;
constexpr float kWallFacingDot = 0.5f;

constexpr float kSightMargin = 0.05f;
constexpr float kHangRoomRadius = 0.3f;
constexpr float kStandingGap = 0.01f;

constexpr float kHopUpProbeMargin = 0.3f;
constexpr float kHopUpProbeHalfSize = 0.25f;
constexpr float kHopUpSameHoldHeight = 0.1f;
constexpr float kHopUpLowestShare = 0.2f;
constexpr float kHopUpStretch = 0.5f;

LaunchData GetLaunchFromParameters(const JumpParameters& parameters, Vec3 horizontalDirection) {
    return {.initialVelocity = horizontalDirection * parameters.HorizontalSpeed + kUp * parameters.VerticalSpeed()};
}

bool HasRoomToHang(Vec3 hands) {
    return Physics::OverlapCapsule(hands, hands + kDown, kHangRoomRadius, LayerMaskManager::IgnoreOnlyPlayer,
                                   Triggers::Ignore)
        .empty();
}

}  // namespace

ClimbJump::ClimbJump() {
    // The flight comes from the velocity given to the rigid body at entry, so the animation must
    // not move the body as well.
    m_UseRootMotion = false;
    m_UseInputStateToEnter = InputEnterType::ButtonDown;
}

void ClimbJump::Describe(Schema<ClimbJump>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_JumpToHang", &ClimbJump::m_JumpToHang);
    schema.Field("jumpHangClipDuration", &ClimbJump::jumpHangClipDuration);
    schema.Field("m_JumpToLowerClimb", &ClimbJump::m_JumpToLowerClimb);
    schema.Field("jumpLowerClipDuration", &ClimbJump::jumpLowerClipDuration);
    schema.Field("m_UseLaunchMath", &ClimbJump::m_UseLaunchMath);
    schema.Field("m_ClimbablesLayers", &ClimbJump::m_ClimbablesLayers);
    schema.Field("m_MaxAngle", &ClimbJump::m_MaxAngle);
    schema.Field("debugTrajectory", &ClimbJump::debugTrajectory);
    schema.Field("m_Resolution", &ClimbJump::m_Resolution);
    schema.Field("m_JumpTimeToTarget", &ClimbJump::m_JumpTimeToTarget);
    schema.Field("NormalJumpParameters", &ClimbJump::NormalJumpParameters);
    schema.Field("HopRightParameters", &ClimbJump::HopRightParameters);
    schema.Field("HopLeftParameters", &ClimbJump::HopLeftParameters);
    schema.Field("HopUpParameters", &ClimbJump::HopUpParameters);
    schema.Field("JumpBackParameters", &ClimbJump::JumpBackParameters);
}

void ClimbJump::OnStart() {
    ledgeAbilities = Owner().GetAll<ThirdPersonAbstractClimbing>();
    ladderAbility = Owner().Get<LadderAbility>();
    // Keyed by state name, so kinds that share a state also share one duration, the last one
    // written. Each state that GetEnterState can return needs an entry here, because
    // OnEnterAbility looks it up with at(), which throws on a missing key.
    statesDuration[m_JumpToHang] = jumpHangClipDuration;
    statesDuration[m_JumpToLowerClimb] = jumpLowerClipDuration;
    for (const JumpParameters* kind :
         {&JumpBackParameters, &HopRightParameters, &HopLeftParameters, &HopUpParameters}) {
        statesDuration[kind->m_AnimationState] = kind->clipDuration;
    }
}

// With a flight time of 0.8 and a share of 0.5 this holds for the first 0.4 seconds after entry. A
// flight time of 0 makes it false at once.
bool ClimbJump::IsBefore(float shareOfFlight) const {
    return Active() && Time::Now() < AbilityEnterFixedTime + m_JumpTimeToTarget * shareOfFlight;
}

float ClimbJump::MaxHorizontalDistance() const {
    return FlatRange(NormalJumpParameters.HorizontalSpeed, NormalJumpParameters.m_MaxJumpHeight, m_Gravity());
}

Vec3 ClimbJump::MoveDirection() const {
    const ControllerInputManager& input = *m_Engine->InputManager();
    return input.HasMoveInput() ? input.RelativeInput() : Owner().Forward();
}

// The first ability with a usable plan wins, in the order in which the components were gathered,
// and the ladder is asked last. A true result means that the launch is already stored.
bool ClimbJump::TryEnterAbility() {
    // A plan replaces the stored launch, so none is made without a press, nor over one that a hold has armed.
    const bool nearGround = m_Engine->IsGrounded || m_Engine->GroundCheckDistance < kRisingCheckDistance;
    if (!ButtonSeen() || m_ForceEnterAbility || !nearGround || !m_UseLaunchMath ||
        !m_Engine->InputManager()->HasMoveInput()) {
        return false;
    }
    const Vec3 direction = Normalized(MoveDirection());
    for (const Ref<ThirdPersonAbstractClimbing>& ability : ledgeAbilities) {
        const Search search{ability->GrabPosition(), ability->LinecastStartPoint(), direction, m_MaxAngle,
                            ability->ClimbingMask()};
        if (ability->UseLaunchMath() && PlanFromGround(search, ability->LaunchKind())) {
            return true;
        }
    }
    // The ladder may be absent. Its search starts at the height of the capsule, and the kUp at the
    // end is the search offset, which lifts the grab point on the ladder by 1.
    return ladderAbility && ladderAbility->CalculateLaunchParameters() &&
           PlanFromGround({ladderAbility->GrabPosition(), m_Engine->m_Capsule->Height(), direction, m_MaxAngle,
                           ladderAbility->LadderMask(), kUp},
                          ClimbJumpType::FromGroundToHang);
}

bool ClimbJump::PlanFromGround(const Search& search, ClimbJumpType type) {
    const LaunchData data = GetLaunchData(search, NormalJumpParameters);
    // Nothing is stored for a rejected plan, so the next ability starts from an unchanged state.
    if (!IsLaunchDataOnlyWay(data, search.direction)) {
        return false;
    }
    SetLaunchParameters(data, type);
    return true;
}

void ClimbJump::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    // A short ground cast and a cleared flag take the character off the ground at once, before the
    // body has moved.
    m_Engine->GroundCheckDistance = ThirdPersonSystem::kTakeOffCheckDistance;
    m_Engine->IsGrounded = false;
    m_Engine->m_Rigidbody->SetVelocity(m_CharacterDesiredVelocity);
    // Cleared once used, so that one armed jump is entered once.
    m_ForceEnterAbility = false;
    m_FinishOnAnimationEnd = true;
    // Fits the clip to the flight: a clip of 1 second over a flight of 0.5 plays at double speed.
    // Without a flight time it plays at its own speed.
    m_AnimatorManager->SetAnimationMultiplierParameter(
        m_JumpTimeToTarget > 0 ? statesDuration.at(m_CurrentStatePlaying) / m_JumpTimeToTarget : 1, 0);
}

void ClimbJump::FixedUpdateAbility() {
    // A fifth of the remaining turn goes in each step, so about a third of it is left after five.
    Owner().SetRotation(Lerp(Owner().Rotation(), m_CharacterDesiredRotation, kTurnShare));
}

void ClimbJump::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    OnExitEvent();
}

std::string ClimbJump::GetEnterState() {
    // A side hop has its own animation only while the character keeps roughly its facing; with a
    // larger turn it plays the jump to a hang instead.
    if (m_JumpType == ClimbJumpType::Up || m_JumpType == ClimbJumpType::Back ||
        (IsSideHop() && m_DotResult > kSameFacingDot)) {
        return ParametersOf(m_JumpType).m_AnimationState;
    }
    return m_JumpType == ClimbJumpType::FromGroundToLower ? m_JumpToLowerClimb : m_JumpToHang;
}

JumpParameters ClimbJump::ParametersOf(ClimbJumpType type) const {
    switch (type) {
        case ClimbJumpType::Up:
            return HopUpParameters;
        case ClimbJumpType::Right:
            return HopRightParameters;
        case ClimbJumpType::Left:
            return HopLeftParameters;
        case ClimbJumpType::Back:
            return JumpBackParameters;
        default:
            return {};
    }
}

// Called while climbing, to store a launch and arm the entry; the jump itself begins when the
// ability is entered. With launch maths it searches for a target, and otherwise it uses the fixed
// speeds of the kind.
float ClimbJump::StartClimbJump(ClimbJumpType jumpType, Vec3 directionVector, Vec3 grabPosition,
                                float linecastStartHeight, bool abilityUseMath, Ref<Collider> ignoreCollider) {
    m_JumpType = jumpType;
    if (m_UseLaunchMath && abilityUseMath) {
        LaunchCharacter(directionVector, grabPosition, linecastStartHeight, ignoreCollider);
    } else {
        const JumpParameters parameters = jumpType == ClimbJumpType::Up ? JumpParameters() : ParametersOf(jumpType);
        SetLaunchParameters(GetLaunchFromParameters(parameters, directionVector), jumpType);
        // SetLaunchParameters has just turned the facing along the flight. That suits a jump back,
        // but a character hopping along the wall must go on facing it.
        if (jumpType != ClimbJumpType::Back) {
            m_CharacterDesiredRotation = Owner().Rotation();
        }
    }
    m_ForceEnterAbility = true;
    // A rotation and its negative are the same facing.
    m_DotResult = std::abs(glm::dot(Owner().Rotation(), m_CharacterDesiredRotation));
    return m_JumpTimeToTarget;
}

// The facing is not compared here, since GetEnterState picks the state of an upward hop without
// it.
float ClimbJump::StartHopUp(Vec3 grabPosition, Vec3 topHitPoint, bool abilityUseMath) {
    SetLaunchParameters(m_UseLaunchMath && abilityUseMath ? GetLaunchHopUp(topHitPoint, grabPosition)
                                                          : GetLaunchFromParameters(HopUpParameters, Vec3(0)),
                        ClimbJumpType::Up);
    m_ForceEnterAbility = true;
    return m_JumpTimeToTarget;
}

void ClimbJump::LaunchCharacter(Vec3 direction, Vec3 grabPosition, float linecastStart, Ref<Collider> ignoreCollider) {
    const JumpParameters parameters = ParametersOf(m_JumpType);
    // These two are the fallback for a search that finds nothing: the character still jumps in the
    // asked direction, with the speeds of its kind. A plan replaces both.
    m_CharacterDesiredRotation = GetRotationFromDirection(direction);
    m_CharacterDesiredVelocity = GetLaunchFromParameters(parameters, direction).initialVelocity;

    Search search{grabPosition, linecastStart, direction, kHopMaxAngle, m_ClimbablesLayers};
    search.ignoreCollider = ignoreCollider;
    if (IsSideHop()) {
        const float side = m_JumpType == ClimbJumpType::Right ? 1.0f : -1.0f;
        // Moves the target one capsule radius further along the hop, to the right or to the left.
        search.offset = Owner().Right() * (side * m_Engine->m_Capsule->Radius());
    }
    const LaunchData data = GetLaunchData(search, parameters);
    if (!IsLaunchDataOnlyWay(data, direction)) {
        return;
    }
    SetLaunchParameters(data, m_JumpType);
    // If the wall goes on at the target, the body keeps its facing; around a corner it turns along
    // the flight.
    if (IsSideHop() && FacesWallAt(data.target)) {
        m_CharacterDesiredRotation = Owner().Rotation();
    }
}

// The probe starts 1 before the target and travels 3, so it finds a wall up to about 2 beyond it.
// A dot above 0.5 accepts walls turned less than 60 degrees from facing the character.
bool ClimbJump::FacesWallAt(Vec3 target) const {
    const Vec3 forward = Owner().Forward();
    const auto wall =
        Physics::SphereCast(target - forward, kWallProbeRadius, forward, kWallProbeLength, m_ClimbablesLayers);
    return wall && glm::dot(-wall->normal, forward) > kWallFacingDot;
}

void ClimbJump::SetLaunchParameters(const LaunchData& data, ClimbJumpType targetJumpType) {
    m_CharacterDesiredVelocity = data.initialVelocity;
    // An upward launch has no horizontal part to take a facing from, so the current one stays.
    m_CharacterDesiredRotation =
        targetJumpType == ClimbJumpType::Up ? Owner().Rotation() : GetRotationFromDirection(data.initialVelocity);
    m_JumpType = targetJumpType;
    m_JumpTimeToTarget = data.timeToTarget;
}

LaunchData ClimbJump::CalculateLaunchData(Vec3 startPoint, Vec3 targetPoint, const JumpParameters& parameter) const {
    return SolveArc(startPoint, targetPoint,
                    {m_Gravity(), parameter.m_MinJumpHeight, parameter.m_MaxJumpHeight, parameter.HorizontalSpeed,
                     parameter.HorizontalSpeed});
}

// Solves an arc to every free point of every ledge found and keeps those whose horizontal
// direction lies within the search angle. At 45 degrees, a point 3 ahead and 2 aside is kept at
// about 34, and one 2 ahead and 3 aside is dropped at about 56. Callers have to check
// foundSolution before they use the result.
LaunchData ClimbJump::GetLaunchData(const Search& search, const JumpParameters& parameter) const {
    std::vector<LaunchData> solutions;
    for (const Ref<Collider>& ledge : FoundLedgeToGrab(search)) {
        for (const Vec3& point : GetTargetPoints(*ledge, search)) {
            const LaunchData data = CalculateLaunchData(search.origin, point, parameter);
            if (data.foundSolution && Angle(search.direction, Horizontal(point - search.origin)) < search.maxAngle) {
                solutions.push_back(data);
            }
        }
    }
    const LaunchData best = ChooseBestLaunchData(search.origin, solutions, search.direction);
    if (debugTrajectory) {
        DrawArc(search.origin, best, m_Gravity(), m_Resolution, kDebugSeconds);
    }
    return best;
}

// Looks for the lowest other hold above the hands and gives a launch straight up to it. If there
// is none, the start of the probe stands in as the target, so the hop still gets a height.
LaunchData ClimbJump::GetLaunchHopUp(Vec3 topHitPoint, Vec3 grabPosition) const {
    const float highest = HopUpParameters.m_MaxJumpHeight;
    // The margin is larger than half the box, so at the end of the cast the underside is still
    // 0.05 above the held top and does not reach it. With a highest jump of 1 the underside goes
    // from 1.05 to 0.05 above that top.
    const Vec3 origin = topHitPoint + kUp * (highest + kHopUpProbeMargin);
    Vec3 target = origin;
    for (const RaycastHit& hit :
         Physics::BoxCastAll(origin, Vec3(kHopUpProbeHalfSize), Quat(), kDown, highest, m_ClimbablesLayers)) {
        // Holds are told apart by the height of their objects: one within 0.1 of the grab height
        // counts as the hold already in hand.
        const bool isAnotherHold = std::abs(hit.object->Position().y - grabPosition.y) > kHopUpSameHoldHeight;
        if (hit.distance > 0 && isAnotherHold && hit.point.y < target.y) {
            target = hit.point;
        }
    }
    // With a highest jump of 1, a hold 0.1 above the hands still gives a hop of 0.2, and one 1.8
    // above them gives 1.5.
    const float height = glm::clamp(target.y - grabPosition.y, kHopUpLowestShare * highest, highest + kHopUpStretch);
    const float speed = SpeedToRise(height, m_Gravity());
    // The flight time is that of the rise alone, until the speed is used up. Gravity is negative,
    // hence the sign: a speed of 4 under -10 takes 0.4 seconds.
    return {kUp * speed, target, -speed / m_Gravity(), true};
}

Physics::Colliders ClimbJump::FoundLedgeToGrab(const Search& search) const {
    const float radius = MaxHorizontalDistance() * kSearchRadiusShare;
    // The search volume is centred one radius ahead, so its near side touches the character's own
    // axis. A range of 6 gives a radius of 0.6.
    const Vec3 top = Owner().Position() + kUp * search.linecastStartPoint + search.direction * radius;
    Physics::Colliders ledges = CollidersInJumpReach(top, radius, search.mask);
    if (m_Engine->IsGrounded) {
        // The ground underfoot may be on a climbable layer and would otherwise be offered as a
        // target.
        std::erase(ledges, m_Engine->GroundHitInfo.collider);
    }
    std::erase(ledges, search.ignoreCollider);
    return ledges;
}

std::vector<Vec3> ClimbJump::GetTargetPoints(const Collider& ledge, const Search& search) const {
    if (LayerMaskManager::LadderMask.Contains(ledge.Owner().Layer())) {
        // The ladder's point is tested with its offset already added, whereas an edge point below
        // is tested where the edge is and shifted only afterwards. Only the vertical part of the
        // offset counts on a ladder.
        const Vec3 point = PointOnLadder(ledge, search.origin) + kUp * search.offset.y;
        return IsPointFreeToGrab(point, search.origin, ledge) ? std::vector{point} : std::vector<Vec3>();
    }
    std::vector<Vec3> points;
    for (const Vec3& point : EdgePoints(ledge, search.origin, search.direction, m_ClimbablesLayers)) {
        if (IsPointFreeToGrab(point, search.origin, ledge)) {
            points.push_back(point + search.offset);
        }
    }
    return points;
}

Vec3 ClimbJump::PointOnLadder(const Collider& ladder, Vec3 launchOrigin) const {
    Vec3 local = ladder.Owner().InverseTransformPoint(ladder.ClosestPoint(launchOrigin));
    // Puts the point on the ladder's middle line, wherever along its width the launch comes from.
    local.x = 0;
    Vec3 point = ladder.Owner().TransformPoint(local);
    const float height = m_Engine->m_Capsule->Height();
    const Bounds bounds = ladder.WorldBounds();
    // Half a capsule above the feet, but at least a full capsule above the ladder's foot, and the
    // ladder's top has the last word. With a capsule of 2 and a ladder from 0 to 5, feet at 0 give
    // 2 and feet at 3 give 4; a ladder only 1.5 high gives 1.5.
    point.y = std::min(std::max(Owner().Position().y + height / 2, bounds.Min().y + height), bounds.Max().y);
    return point;
}

// A point needs a clear line from the launch and room for a hanging body. The ledge itself may
// cross that line, since it is what the hands are going to.
bool ClimbJump::IsPointFreeToGrab(Vec3 point, Vec3 launchOrigin, const Collider& collider) const {
    const Vec3 sight = point - launchOrigin;
    // The ray ends just short of the point, so a surface that touches the point does not count as
    // a blocker.
    const auto blocker = Physics::Raycast(launchOrigin, sight, glm::length(sight) - kSightMargin,
                                          LayerMaskManager::IgnoreOnlyPlayer, Triggers::Ignore);
    if (blocker && blocker->collider.Pointer() != &collider) {
        return false;
    }
    // Either space will do: the column above or below the launch at the height of the point, or a
    // place 1 back from the point.
    return HasRoomToHang({launchOrigin.x, point.y, launchOrigin.z}) || HasRoomToHang(point - Owner().Forward());
}

// Keeps a climb jump from replacing a normal one. It holds if a normal jump from the feet cannot
// reach the target, or if it can but the body would not fit standing there.
bool ClimbJump::IsLaunchDataOnlyWay(const LaunchData& data, Vec3 direction) const {
    if (!data.foundSolution) {
        return false;
    }
    if (!CalculateLaunchData(Owner().Position(), data.target, NormalJumpParameters).foundSolution) {
        return true;
    }
    const float radius = m_Engine->m_Capsule->Radius();
    // The standing place is one radius past the edge, so the whole body is tested over the ledge.
    // With a radius of 0.3 and a height of 1.8 the capsule spans from 0.01 to 1.8 above it.
    const Vec3 feet = data.target + direction * radius;
    // Lifted by a hair, or the surface that the body would stand on counts as being in its way.
    return !Physics::OverlapCapsule(feet + kUp * (radius + kStandingGap),
                                    feet + kUp * (m_Engine->m_Capsule->Height() - radius), radius,
                                    LayerMaskManager::IgnoreOnlyPlayer, Triggers::Ignore)
                .empty();
}

namespace {

const Registration<ClimbJump> registration;

}  // namespace
}  // namespace game
