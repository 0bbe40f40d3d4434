#pragma once

#include <string>

#include "game/controller/climbing/climb_ik.h"
#include "game/controller/climbing/climb_jump.h"
#include "game/controller/climbing/ledge_detection.h"

namespace game {

/// Whether the stick steers a climb as the camera sees it, or plainly: up is up and right is right.
enum class MovementInputType { Relative, Absolute };

/// Holds the character on a ledge that it met in the air: braced, with its feet on the wall, or hanging. From there it
/// shimmies, turns corners, climbs up or drops, or hands over to the ClimbJump for a hop or a jump back.
/// It needs a ClimbJump and a ClimbIK on its object.
class ClimbingAbility final : public ThirdPersonAbstractClimbing {
public:
    enum class ClimbType { Braced, Hang };

    ClimbingAbility();
    static void Describe(Schema<ClimbingAbility>& schema);

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    void UpdateAbility() override { InputControl(); }
    bool TryExitAbility() override;
    void OnExitAbility() override;
    std::string GetEnterState() override;

    /// Arms a leave: when the state that is playing has finished, the character lets go in this way.
    void PerformClimbJump(Vec3 targetDirection, ClimbJumpType targetClimbJump);
    /// The ledge that was left may be grabbed again.
    void ResetJumpLedge() { m_HasJumpFromLedge = false; }
    /// x along the ledge to the right, y up.
    Vec2 InputMove() const;

private:
    void OnWake() override;
    void OnEnable() override;

    void WallOnFeet();
    /// The side, 1 or -1, towards which the character was travelling as it met the ledge; 0 for neither.
    float ArrivalSide() const;
    void HoldLedge();
    void FollowLedge();
    Routine ChangeClimbType(ClimbType climbType);
    /// Whether the state is the animator's current one and has not finished.
    bool IsPlayingOut(const std::string& state) const;
    /// Plays the state until it has finished or something has replaced it.
    Routine PlayOut(std::string state);

    /// A grab, a turn, a change of posture or a leave is playing out.
    bool IsBusy() const;
    void InputControl();
    bool TryLeave();
    void Leave(const std::string& state, Vec3 direction, ClimbJumpType type);
    void StartArmedJump();
    void SetAnimationsStates();
    void SetIdleState() { SetState(bWallOnFoot ? m_BraceIdleState : m_HangIdleState); }
    /// The state of the right-hand machine for a positive side, otherwise of the left-hand one.
    std::string GetSideState(float side, const std::string& state) const;
    std::string GetSideState(const std::string& state) const { return GetSideState(InputMove().x, state); }

    // Ends and corners: ledge_corners.cpp

    /// Whether the ledge goes on to that side or, with `canTurn`, an outside corner has begun. Otherwise it draws the
    /// character back from the end.
    bool CanClimbSide(float horizontalDirection, bool canTurn);
    Vec3 SideProbeCentre(float side, bool canTurn) const;
    bool IsOutsideCorner(Vec3 pastEnd, Vec3 back) const;
    Routine FixCharacterPosition(Vec3 target);
    Routine TurnCharacterOnLedge(float direction);
    /// Turns into an inside corner when the stick pushes at a ledge beside the character.
    void CheckToTurn();
    Routine InternalTurn(float angleDelta, std::string state, Vec3 targetPosition);

    std::string m_BraceGrabTopState = "Climb.Brace From Top";
    std::string m_HangGrabState = "Climb.Begin Hang";
    std::string m_BraceClimbUpState = "Climb Up.Brace Climb Up";
    std::string m_HangClimbUpState = "Climb Up.Hang Climb Up";
    std::string m_HopUpStartState = "Climb Up.Hop Up Start";
    std::string m_HopUpEndState = "Climb Up.Hop Up End";
    std::string m_BraceDropDownState = "Climb Down.Brace Drop";
    std::string m_HangDropDownState = "Climb Down.Hang Drop";
    std::string m_LookBackState = "Climb Down.Look Back";
    std::string m_JumpBackState = "Climb Down.Jump Back Start";
    std::string m_BraceIdleState = "Climb.Braced Idle";
    std::string m_HangIdleState = "Climb.Hang Idle";
    std::string m_HangToBraceIdleState = "Climb.Hang to Braced";
    std::string m_BraceToHangIdleState = "Climb.Braced to Hang";

    // The states after these two stand in both machines.
    std::string m_RightSubState = "Climb Right";
    std::string m_LeftSubState = "Climb Left";
    std::string m_BraceShimmyState = "Braced Shimmy";
    std::string m_BraceFastShimmyState = "Braced Fast Shimmy";
    std::string m_FreehangShimmyState = "Shimmy";
    std::string m_BraceCornerOutState = "Brace Corner Out";
    std::string m_BraceCornerInState = "Brace Corner In";
    std::string m_HangCornerOutState = "Hang Corner Out";
    std::string m_HangCornerInState = "Hang Corner In";
    std::string m_LookSideState = "Look Side";
    std::string m_HopSideStartState = "Hop Start";
    std::string m_HopSideEndState = "Hop End";

    MovementInputType m_MovementInput = MovementInputType::Absolute;
    float m_SideCapsuleRadius = 0.1f;
    float m_SideCapsuleHeight = 0.75f;
    float m_SideMaxDistanceToCast = 1;
    /// How far short of a ledge's end the character stops.
    float m_CharacterOffsetOnSide = 0.25f;

    Ref<ClimbIK> m_ClimbIK;
    Ref<ClimbJump> m_ClimbJump;

    std::string startState;
    /// Upwards, as the ledge was met.
    float arrivalSpeed = 0;
    bool bWallOnFoot = false;
    /// An outside corner is being turned.
    bool m_SideAdjustment = false;
    /// The character is being drawn back from an end.
    bool correcting = false;
    float m_MoveMultiplier = 1;
    double m_MultiplierLastTime = 0;
    float timeWithoutFoundLedge = 0;

    Ref<SceneObject> m_LastLedgeTransform;
    Vec3 m_LedgeLastPosition{0};
    double m_LastTime = 0;

    /// A leave is armed or in flight.
    bool m_HasJumpFromLedge = false;
    Vec3 m_JumpDirection{0};
    ClimbJumpType m_ClimbJumpType = ClimbJumpType::Back;
};

}  // namespace game
