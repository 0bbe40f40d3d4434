#pragma once

#include "game/controller/climbing/vertical_climb.h"

namespace game {

/// Climbs a ladder: a collider whose forward axis points away from the climber. It is left over the top, by a hop, by
/// a drop on the roll button, or by stepping off at the bottom.
class LadderAbility final : public VerticalClimbAbility {
public:
    /// Which of the probes at the head and under the feet touch a ladder.
    enum class LadderCastResult { Bottom, Both, Top, Noone };

    LadderAbility();
    static void Describe(Schema<LadderAbility>& schema);

    /// The hands.
    Vec3 GrabPosition() const;
    LayerMask LadderMask() const { return m_LadderMask; }
    /// Whether the climb jump may plan launches from and to ladders.
    bool CalculateLaunchParameters() const { return m_UseLaunchMath; }
    /// Lets the ladder that was just left be grabbed again.
    void ResetLadder() { m_LastLadderCollider = nullptr; }

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    void UpdateAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;

private:
    void OnEnable() override { Listen(m_ClimbJump->OnExitEvent, &LadderAbility::ResetLadder); }

    LadderCastResult FoundLadder();
    bool FreeAbove() const { return HasRoomAbove(m_OffsetFromLadder + m_BoxCastSize.z); }
    /// In front of the ladder's centre line, at the character's height.
    Vec3 TargetPosition() const;
    Quat LadderFacing() const { return GetRotationFromDirection(m_CurrentLadderCollider->Owner().Forward()); }
    void ChooseWayOff();
    void WindUp(const std::string& state, ClimbJumpType hop);

    std::string m_ClimbUp = "Climb Up.Brace Climb Up";
    std::string m_HopUpStart = "Climb Up.Hop Up Start";
    std::string m_HopRightStart = "Climb Right.Hop Start";
    std::string m_HopLeftStart = "Climb Left.Hop Start";
    bool m_UseLaunchMath = true;
    LayerMask m_LadderMask = LayerMaskManager::LadderMask;
    float m_OffsetFromLadder = 0.35f;
    Vec3 m_BoxCastSize{1.2f, 0.75f, 1.2f};
    float transitionTimeToPosition = 0.05f;

    // The move onto the ladder.
    bool updatingPosition = false;
    Vec3 EnterTargetPosition{0};
    Quat EnterTargetRotation{1, 0, 0, 0};
    float deltaPos = 0;
    float time = 0;

    Ref<Collider> m_CurrentLadderCollider;
    Ref<Collider> m_LastLadderCollider;
    LadderCastResult CurrentCastResult = LadderCastResult::Noone;
    ClimbJumpType m_JumpDirection = ClimbJumpType::Noone;
};

}  // namespace game
