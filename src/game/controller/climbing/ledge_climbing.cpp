/*
 * Runs a hold on a ledge from the grab to the release. Unless a leave or an outside corner is
 * playing, the fixed step finds the ledge again, matches the posture to the wall at the feet and
 * puts the character in place; it also carries the character along with a moving ledge.
 * UpdateAbility turns input into a shimmy, a look or a leave. A leave only plays its state and
 * records the jump, which OnExitAbility launches, so the record must last until then. While
 * m_Engine->IsCoroutinePlaying is set, input and repositioning wait.
 */
#include "game/controller/climbing/ledge_climbing.h"

#include "game/controller/climbing/wall_run.h"
#include "game/controller/jumping.h"

namespace game {
namespace {

constexpr std::string_view kHangTag = "Hang";
constexpr std::string_view kBraceTag = "Brace";

// The share of a climb jump's flight before which no ledge is grabbed.
constexpr float kSideHopGrabShare = 0.7f;
constexpr float kJumpGrabShare = 0.9f;
constexpr float kFromAboveSpeed = -2;
constexpr float kSidewaysArrivalDot = 0.5f;

constexpr Vec3 kFootProbeSpread{0.25f, 0, 0};
constexpr float kFootProbeRadiusShare = 0.15f;
constexpr float kFootProbeExtraReach = 0.5f;
constexpr float kSettleSeconds = 0.1f;

constexpr float kLostSeconds = 0.1f;
constexpr float kFollowGapSteps = 5;
constexpr float kPostureIdleFade = 0.05f;
constexpr float kFastMultiplier = 2;
constexpr float kFastSeconds = 0.5f;

// The stick.
constexpr float kUpInput = 0.5f;
constexpr float kBackInput = -0.85f;
constexpr float kStraightInput = 0.3f;
constexpr float kShimmyInput = 0.2f;

}  // namespace

ClimbingAbility::ClimbingAbility() {
    m_EnterState = "Climb.Brace From Down";
    m_TransitionDuration = 0.2f;
    m_UseRotationRootMotion = true;
    m_UseVerticalRootMotion = true;
    m_CustomCameraData = true;
    m_ClimbableMask = LayerMaskManager::ClimbMask;
    m_CastCapsuleRadius = 0.1f;
    m_Iterations = 25;
    m_VerticalLinecastStartPoint = 1.8f;
    m_VerticalLinecastEndPoint = 1.1f;
    m_UpdateCastByVerticalSpeed = true;
    m_VerticalDeltaFromLedge = 1.5f;
}

// Lists settings only. What a hold works out as it runs, such as bWallOnFoot or the timers, stays
// out.
void ClimbingAbility::Describe(Schema<ClimbingAbility>& schema) {
    schema.Inherit<ThirdPersonAbstractClimbing>();
    schema.Field("m_BraceGrabTopState", &ClimbingAbility::m_BraceGrabTopState);
    schema.Field("m_HangGrabState", &ClimbingAbility::m_HangGrabState);
    schema.Field("m_BraceClimbUpState", &ClimbingAbility::m_BraceClimbUpState);
    schema.Field("m_HangClimbUpState", &ClimbingAbility::m_HangClimbUpState);
    schema.Field("m_HopUpStartState", &ClimbingAbility::m_HopUpStartState);
    schema.Field("m_HopUpEndState", &ClimbingAbility::m_HopUpEndState);
    schema.Field("m_BraceDropDownState", &ClimbingAbility::m_BraceDropDownState);
    schema.Field("m_HangDropDownState", &ClimbingAbility::m_HangDropDownState);
    schema.Field("m_LookBackState", &ClimbingAbility::m_LookBackState);
    schema.Field("m_JumpBackState", &ClimbingAbility::m_JumpBackState);
    schema.Field("m_BraceIdleState", &ClimbingAbility::m_BraceIdleState);
    schema.Field("m_HangIdleState", &ClimbingAbility::m_HangIdleState);
    schema.Field("m_HangToBraceIdleState", &ClimbingAbility::m_HangToBraceIdleState);
    schema.Field("m_BraceToHangIdleState", &ClimbingAbility::m_BraceToHangIdleState);
    schema.Field("m_RightSubState", &ClimbingAbility::m_RightSubState);
    schema.Field("m_LeftSubState", &ClimbingAbility::m_LeftSubState);
    schema.Field("m_BraceShimmyState", &ClimbingAbility::m_BraceShimmyState);
    schema.Field("m_BraceFastShimmyState", &ClimbingAbility::m_BraceFastShimmyState);
    schema.Field("m_FreehangShimmyState", &ClimbingAbility::m_FreehangShimmyState);
    schema.Field("m_BraceCornerOutState", &ClimbingAbility::m_BraceCornerOutState);
    schema.Field("m_BraceCornerInState", &ClimbingAbility::m_BraceCornerInState);
    schema.Field("m_HangCornerOutState", &ClimbingAbility::m_HangCornerOutState);
    schema.Field("m_HangCornerInState", &ClimbingAbility::m_HangCornerInState);
    schema.Field("m_LookSideState", &ClimbingAbility::m_LookSideState);
    schema.Field("m_HopSideStartState", &ClimbingAbility::m_HopSideStartState);
    schema.Field("m_HopSideEndState", &ClimbingAbility::m_HopSideEndState);
    schema.Field("m_MovementInput", &ClimbingAbility::m_MovementInput);
    schema.Field("m_SideCapsuleRadius", &ClimbingAbility::m_SideCapsuleRadius);
    schema.Field("m_SideCapsuleHeight", &ClimbingAbility::m_SideCapsuleHeight);
    schema.Field("m_SideMaxDistanceToCast", &ClimbingAbility::m_SideMaxDistanceToCast);
    schema.Field("m_CharacterOffsetOnSide", &ClimbingAbility::m_CharacterOffsetOnSide);
}

void ClimbingAbility::OnWake() {
    ThirdPersonAbstractClimbing::OnWake();
    m_ClimbIK = Owner().Require<ClimbIK>();
    m_ClimbJump = Owner().Require<ClimbJump>();
}

// Uses m_ClimbJump, so OnWake must have run first. Without this listener a ledge left by a hop
// would stay barred until the character landed or held another one.
void ClimbingAbility::OnEnable() {
    Listen(m_ClimbJump->OnExitEvent, &ClimbingAbility::ResetJumpLedge);
}

Vec2 ClimbingAbility::InputMove() const {
    if (m_MovementInput == MovementInputType::Absolute) {
        return Vec2(m_Engine->InputManager()->Move());
    }
    const Vec3 direction = m_Engine->FreeMoveDirection();
    return {direction.x, direction.z};
}

std::string ClimbingAbility::GetSideState(float side, const std::string& state) const {
    return (side > 0 ? m_RightSubState : m_LeftSubState) + "." + state;
}

bool ClimbingAbility::TryEnterAbility() {
    if (m_Engine->IsGrounded) {
        m_HasJumpFromLedge = false;
        return false;
    }
    // The order matters: HasFoundLedge fills frontHit, which the last test then compares with the
    // ledge that was left. That ledge is refused while m_HasJumpFromLedge is set, or the character
    // would catch it again at once.
    if (m_ClimbJump->IsBefore(m_ClimbJump->IsSideHop() ? kSideHopGrabShare : kJumpGrabShare) ||
        !HasFoundLedge(frontHit, false) || (m_HasJumpFromLedge && m_CurrentLedgeTransform == frontHit.object)) {
        return false;
    }
    WallOnFeet();
    return true;
}

// Casts a small sphere towards the wall on either side of the character. The casts start two
// capsule radii behind it, so that a wall close to the body is still ahead of them, and the reach
// is lengthened by the same amount.
void ClimbingAbility::WallOnFeet() {
    const Vec3 behind = Owner().Position() - Owner().Forward() * (2 * m_CastCapsuleRadius);
    const Vec3 direction = Horizontal(frontHit.point - Owner().Position());
    const float reach = 2 * m_CastCapsuleRadius + m_MaxDistanceToFindLedge + kFootProbeExtraReach;
    const auto findsWall = [&](Vec3 origin) {
        return Physics::SphereCast(origin, kFootProbeRadiusShare * m_CastCapsuleRadius, direction, reach,
                                   m_Engine->GroundMask(), Triggers::Ignore)
            .has_value();
    };
    const Vec3 spread = Owner().TransformDirection(kFootProbeSpread);
    const bool right = findsWall(behind + spread);
    // The posture changes only when both sides agree. If one finds wall and the other does not, as
    // at the end of a wall, the old value stands, which prevents flicker; just after entry there
    // is no old value worth keeping, so the character hangs.
    if (right == findsWall(behind - spread)) {
        bWallOnFoot = right;
    } else if (Time::Now() - AbilityEnterFixedTime < kSettleSeconds) {
        bWallOnFoot = false;
    }
}

// The first match wins: no wall at the feet, then a sideways arrival, then a hop up, then a grab
// from above, and last the plain grab. The posture is measured afresh because the tests depend on
// it.
std::string ClimbingAbility::GetEnterState() {
    WallOnFeet();
    if (!bWallOnFoot) {
        return m_HangGrabState;
    }
    if (const float side = ArrivalSide(); side != 0) {
        return GetSideState(side, m_HopSideEndState);
    }
    const Ref<ThirdPersonAbility> last = m_Engine->LastAbility;
    const ClimbJumpType jump = last == m_ClimbJump ? m_ClimbJump->JumpType() : ClimbJumpType::Noone;
    if (jump == ClimbJumpType::Up) {
        return m_HopUpEndState;
    }
    // Both must hold: the ledge is lower than the usual hold and the character is falling faster
    // than 2 m/s. With the constructor's 1.5, a character at height 10 needs a ledge top below
    // 11.5.
    const bool fromAbove =
        topHit.point.y < Owner().Position().y + m_VerticalDeltaFromLedge && arrivalSpeed < kFromAboveSpeed;
    // The conditional binds more loosely than ||, so each of the three conditions alone selects
    // the grab from the top.
    return fromAbove || jump == ClimbJumpType::Back || last.As<FallAbility>() ? m_BraceGrabTopState : m_EnterState;
}

float ClimbingAbility::ArrivalSide() const {
    // The cosine of the angle between the wall's normal and the character's right. Beyond 0.5
    // either way, less than 60 degrees from that axis, the wall decides. The tests for 1 run
    // first, so a normal to the right outweighs a jump to the left.
    const float sideways = glm::dot(frontHit.normal, Owner().Right());
    const ClimbJumpType jump = m_Engine->LastAbility == m_ClimbJump ? m_ClimbJump->JumpType() : ClimbJumpType::Noone;
    if (sideways > kSidewaysArrivalDot || jump == ClimbJumpType::Right) {
        return 1;
    }
    if (sideways < -kSidewaysArrivalDot || jump == ClimbJumpType::Left) {
        return -1;
    }
    if (const Ref<WallRun> run = m_Engine->LastAbility.As<WallRun>()) {
        return run->CharWallDirection() == WallDirection::Right ? 1 : -1;
    }
    return 0;
}

void ClimbingAbility::OnEnterAbility() {
    // Must be read before GetEnterState, which uses it to recognise a fall onto the ledge.
    arrivalSpeed = m_Engine->m_Rigidbody->Velocity().y;
    ThirdPersonAbstractClimbing::OnEnterAbility();
    m_FinishOnAnimationEnd = false;
    startState = GetEnterState();
    m_ClimbIK->SetOnHang(!bWallOnFoot);

    const bool goesRight = CanClimbSide(1, false);
    if (goesRight != CanClimbSide(-1, false)) {
        // Just one side goes on, so this is an end of the ledge. The hold point moves towards the
        // open side by half the end offset: 0.125 for the default 0.25.
        frontHit.point += HitReference().Right() * (m_CharacterOffsetOnSide / (goesRight ? 2.0f : -2.0f));
    }
    // From here on the flag may only mean a leave from this hold. Left over from an earlier one,
    // it would make OnExitAbility launch a jump when the ledge is merely lost.
    m_HasJumpFromLedge = false;
}

void ClimbingAbility::FixedUpdateAbility() {
    UpdateCharPosition();
    // Once a leave is playing, the ledge is neither sought nor followed, so the lost-ledge timer
    // cannot cut the animation short.
    if (m_FinishOnAnimationEnd) {
        return;
    }
    m_ClimbIK->ApplyRightHandIK = m_CurrentStatePlaying != m_LookBackState;
    // IsBusy holds input back for as long as the start state is current. Moving on to idle is what
    // releases it.
    if (m_CurrentStatePlaying == startState && m_AnimatorManager->HasFinishedAnimation(startState)) {
        SetIdleState();
    }
    // On the way round an outside corner no face is ahead: the animation alone leads.
    if (!m_SideAdjustment) {
        CheckToTurn();
        HoldLedge();
    }
    FollowLedge();
    SetAnimationsStates();
}

void ClimbingAbility::HoldLedge() {
    if (!HasFoundLedge(frontHit, true)) {
        // Nor need one be while a routine turns the character or brings it into place.
        timeWithoutFoundLedge += m_Engine->IsCoroutinePlaying ? 0 : Time::Step();
        return;
    }
    WallOnFeet();
    timeWithoutFoundLedge = 0;
    // The tags are crossed on purpose: wall at the feet under a hanging state, or none under a
    // braced one, means that the animation disagrees with the wall and a change of posture is due.
    if (m_Engine->m_Animator->CurrentState().IsTag(bWallOnFoot ? kHangTag : kBraceTag)) {
        StartRoutine(ChangeClimbType(bWallOnFoot ? ClimbType::Braced : ClimbType::Hang));
    }
    m_CurrentLedgeTransform = topHit.object;
    if (!m_Engine->IsCoroutinePlaying) {
        SetCharacterPositionOnLedge();
        m_ClimbIK->RunIK(topHit, m_ClimbableMask, m_CurrentLedgeTransform);
    }
}

void ClimbingAbility::FollowLedge() {
    if (!m_CurrentLedgeTransform) {
        return;
    }
    const Vec3 ledgePosition = m_CurrentLedgeTransform->Position();
    // Moves the character by what the ledge has moved since the last sample: from x 4.00 to 4.03
    // adds 0.03. A new ledge, or a sample five or more steps old, only restarts the tracking,
    // since the difference would throw the character across the gap. Rotation of the ledge is not
    // followed.
    if (m_LastLedgeTransform == m_CurrentLedgeTransform && Time::Now() - m_LastTime < kFollowGapSteps * Time::Step()) {
        Owner().SetPosition(Owner().Position() + (ledgePosition - m_LedgeLastPosition));
    }
    m_LastLedgeTransform = m_CurrentLedgeTransform;
    m_LedgeLastPosition = ledgePosition;
    m_LastTime = Time::Now();
}

// Gives way to a running routine or corner. The flag it raises is lowered on its last line; if the
// hold ends sooner, OnExitAbility lowers it instead.
Routine ClimbingAbility::ChangeClimbType(ClimbType climbType) {
    if (m_Engine->IsCoroutinePlaying || m_SideAdjustment) {
        co_return;
    }
    m_Engine->IsCoroutinePlaying = true;
    const bool braced = climbType == ClimbType::Braced;
    if (braced) {
        // Bracing tells the IK before the animation plays, whereas hanging tells it only after the
        // transition has ended.
        m_ClimbIK->SetOnHang(false);
    }
    co_await PlayOut(braced ? m_HangToBraceIdleState : m_BraceToHangIdleState);
    m_ClimbIK->SetOnHang(!braced);
    co_await NextStep();
    SetState(braced ? m_BraceIdleState : m_HangIdleState, kPostureIdleFade);
    m_Engine->IsCoroutinePlaying = false;
}

bool ClimbingAbility::IsPlayingOut(const std::string& state) const {
    return m_AnimatorManager->IsPlayingState(state) && !m_AnimatorManager->HasFinishedAnimation(state);
}

// The name is taken by value because the coroutine goes on after the call has returned, when a
// reference to a temporary would dangle.
Routine ClimbingAbility::PlayOut(std::string state) {
    SetState(state);
    while (IsPlayingOut(state)) {
        co_await NextStep();
    }
}

bool ClimbingAbility::IsBusy() const {
    return m_SideAdjustment || m_CurrentStatePlaying == startState || m_FinishOnAnimationEnd ||
           m_Engine->IsCoroutinePlaying || !frontHit.collider;
}

void ClimbingAbility::InputControl() {
    if (IsBusy()) {
        return;
    }
    // One press serves twice: it opens half a second of fast shimmying, and TryLeave reads it as a
    // jump. Where no leave applies, only the speed remains. Pressing again restarts the half
    // second.
    if (m_Engine->InputManager()->jumpButton().WasPressed()) {
        m_MoveMultiplier = kFastMultiplier;
        m_MultiplierLastTime = Time::Now() + kFastSeconds;
    } else if (m_MultiplierLastTime <= Time::Now()) {
        m_MoveMultiplier = 1;
    }
    if (!TryLeave()) {
        SetAnimationsStates();
    }
}

bool ClimbingAbility::TryLeave() {
    const Vec2 input = InputMove();
    const bool up = input.y > kUpInput && std::abs(input.x) < kStraightInput;
    const bool jump = m_Engine->InputManager()->jumpButton().WasPressed();
    if (m_Engine->InputManager()->rollButton().WasPressed()) {
        // A drop launches nothing on exit, yet it goes through Leave so that the same ledge is not
        // caught again on the way down.
        Leave(bWallOnFoot ? m_BraceDropDownState : m_HangDropDownState, Vec3(0), ClimbJumpType::Drop);
    } else if (up && FreeAboveLedge()) {
        m_FinishOnAnimationEnd = true;
        m_Engine->m_Capsule->SetEnabled(false);
        SetState(bWallOnFoot ? m_BraceClimbUpState : m_HangClimbUpState);
    } else if (jump && up && bWallOnFoot) {
        Leave(m_HopUpStartState, Owner().Forward(), ClimbJumpType::Up);
    } else if (jump && m_AnimatorManager->IsPlayingState(GetSideState(m_LookSideState))) {
        const bool right = input.x > 0;
        Leave(GetSideState(m_HopSideStartState), right ? Owner().Right() : -Owner().Right(),
              right ? ClimbJumpType::Right : ClimbJumpType::Left);
    } else if (jump && m_AnimatorManager->IsPlayingState(m_LookBackState)) {
        Leave(m_JumpBackState, -Owner().Forward(), ClimbJumpType::Back);
    }
    // IsBusy has ruled out a leave already under way, so true means that one began in this call.
    return m_FinishOnAnimationEnd;
}

void ClimbingAbility::Leave(const std::string& state, Vec3 direction, ClimbJumpType type) {
    SetState(state);
    PerformClimbJump(direction, type);
}

void ClimbingAbility::PerformClimbJump(Vec3 targetDirection, ClimbJumpType targetClimbJump) {
    m_JumpDirection = targetDirection;
    m_ClimbJumpType = targetClimbJump;
    m_FinishOnAnimationEnd = true;
    m_HasJumpFromLedge = true;
}

void ClimbingAbility::SetAnimationsStates() {
    if (IsBusy()) {
        return;
    }
    const Vec2 input = InputMove();
    if (input.y < kBackInput && std::abs(input.x) < kStraightInput && bWallOnFoot) {
        SetState(m_LookBackState);
    } else if (!CanClimbSide(input.x, true)) {
        SetState(bWallOnFoot ? GetSideState(m_LookSideState) : m_HangIdleState);
    } else if (m_SideAdjustment) {
        return;
    } else if (std::abs(input.x) < kShimmyInput) {
        SetIdleState();
    } else if (std::abs(input.y) < kUpInput) {
        const std::string& braced = m_MoveMultiplier > 1 ? m_BraceFastShimmyState : m_BraceShimmyState;
        SetState(GetSideState(bWallOnFoot ? braced : m_FreehangShimmyState));
    }
}

// Short gaps are forgiven: at steps of 0.02 s the ledge must be missing for about five of them.
// Clearing the timer lets the next hold start from zero.
bool ClimbingAbility::TryExitAbility() {
    if (timeWithoutFoundLedge < kLostSeconds) {
        return false;
    }
    timeWithoutFoundLedge = 0;
    return true;
}

void ClimbingAbility::OnExitAbility() {
    // The routines stop first. A stopped one never reaches the line that lowers its flag, so the
    // flags are cleared here by hand.
    StopAllRoutines();
    correcting = false;
    m_Engine->IsCoroutinePlaying = false;
    m_ClimbIK->SetOnHang(false);
    // A hold that ends in death launches nothing: the jump would wait, armed, for the restart.
    if (m_HasJumpFromLedge && m_ClimbJumpType != ClimbJumpType::Drop && m_Engine->Enabled()) {
        StartArmedJump();
    }
    // Reset only after StartArmedJump has read the direction and type. m_HasJumpFromLedge stays
    // set, because TryEnterAbility needs it to refuse the ledge just left.
    m_FinishOnAnimationEnd = false;
    m_SideAdjustment = false;
    m_JumpDirection = Vec3(0);
    m_ClimbJumpType = ClimbJumpType::Back;
    ThirdPersonAbstractClimbing::OnExitAbility();
}

void ClimbingAbility::StartArmedJump() {
    if (m_ClimbJumpType == ClimbJumpType::Up) {
        const Vec3 overLedge =
            Owner().Position() + Owner().Forward() * m_ForwardDeltaFromLedge + kUp * m_VerticalLinecastStartPoint;
        m_ClimbJump->StartHopUp(GrabPosition(), overLedge, m_UseLaunchMath);
        return;
    }
    m_ClimbJump->StartClimbJump(m_ClimbJumpType, m_JumpDirection, GrabPosition(), m_VerticalLinecastStartPoint,
                                m_UseLaunchMath,
                                m_CurrentLedgeTransform ? m_CurrentLedgeTransform->Get<Collider>() : nullptr);
}

namespace {

const Registration<ClimbingAbility> registration;

}  // namespace
}  // namespace game
