#pragma once

#include "game/controller/climbing/vertical_climb.h"

namespace game {

/// Clings to a climbable wall and climbs it up or down. It is left over the top, by a hop, on the roll button or on
/// reaching the ground.
class WallClimb final : public VerticalClimbAbility {
public:
    WallClimb() { m_EnterState = "Climb.Wall"; }
    static void Describe(Schema<WallClimb>& schema);

    /// The hands.
    Vec3 GrabPosition() const { return Owner().Position() + kUp * m_Engine->CapsuleOriginalHeight(); }
    /// Lets the wall that was just left be grabbed again.
    void ResetCollider() { CurrentCollider = nullptr; }

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;

private:
    void OnWake() override;
    void OnEnable() override { Listen(m_ClimbJump->OnExitEvent, &WallClimb::ResetCollider); }

    /// Whether there is a flat enough wall before both the feet and the head.
    bool FoundWall(Physics::Hit& hitFromBottom, Physics::Hit& hitTop);
    Vec3 SearchDirection() const;
    bool FreeAbove() const { return HasRoomAbove(m_MaxDistanceToFindWall); }
    void SetCharacterPosition(const RaycastHit& bottomHit, bool setToTarget);
    /// 1 for up, -1 for down, 0 for rest.
    float WantedClimb() const;
    /// Keeps to the wall, and returns what is left of `climb` at its edges.
    float FollowWall(float climb);
    void HopSideways();

    LayerMask m_ClimbableMask{26};
    float m_MaxDistanceToFindWall = 1.5f;
    float m_HorizontalOfssetFromWall = 0.32f;
    /// Besides its start, the phase at which the climbing loop may pause.
    float m_NormalizedTimeToStop = 0.4f;
    std::string m_ClimbUpState = "Climb Up.Brace Climb Up";
    Ref<SceneObject> wallReference;

    Vec3 targetPosition{0};
    Quat targetRotation{1, 0, 0, 0};
    float step = 0;  ///< The speed of the move onto the wall.
    Ref<Collider> CurrentCollider;
};

}  // namespace game
