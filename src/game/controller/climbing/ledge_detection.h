#pragma once

#include <optional>
#include <vector>

#include "game/controller/climbing/launch.h"
#include "game/controller/third_person_ability.h"

namespace game {

/// Base of the abilities that use a ledge: the vertical face of a climbable collider ahead (the front hit) with a flat
/// top on the same object (the top hit), at a height between the two linecast points. On entering, it moves the
/// character into its place at that ledge.
class ThirdPersonAbstractClimbing : public ThirdPersonAbility {
public:
    static void Describe(Schema<ThirdPersonAbstractClimbing>& schema);

    /// Freezes the body, switches gravity off and begins the move into place.
    void OnEnterAbility() override;
    void FixedUpdateAbility() override { UpdateCharPosition(); }
    /// Gives the character its collider and gravity back, and ends a move into place that is still running.
    void OnExitAbility() override;

    /// The middle of the detection window.
    Vec3 GrabPosition() const;
    /// Whether the climb jump may aim at this ability's ledges.
    bool UseLaunchMath() const { return m_UseLaunchMath; }
    /// The kind of climb jump that takes the character from the ground to this ability's ledges.
    virtual ClimbJumpType LaunchKind() const { return ClimbJumpType::FromGroundToHang; }
    Ref<SceneObject> CurrentLedgeTransform() const { return m_CurrentLedgeTransform; }
    float HorizontalDeltaFromLedge() const { return m_ForwardDeltaFromLedge; }
    /// The top and the bottom of the detection window, as heights above the feet.
    float LinecastStartPoint() const { return m_VerticalLinecastStartPoint; }
    float LinecastEndPoint() const { return m_VerticalLinecastEndPoint; }
    LayerMask ClimbingMask() const { return m_ClimbableMask; }
    void SetClimbingMask(LayerMask mask) { m_ClimbableMask = mask; }

protected:
    void OnWake() override;

    /// Finds the lowest ledge in reach: its face goes to `capsuleHit` and its top to `topHit`. Neither is of use after
    /// a failure. `isAlreadyClimbing` skips the tests for obstacles and width.
    bool HasFoundLedge(RaycastHit& capsuleHit, bool isAlreadyClimbing);
    /// Whether there is ground on top of the found ledge, and room for the body.
    bool FreeAboveLedge() const;
    /// The bottom of the detection window now: falling may lower it.
    float WindowBottom() const;

    /// The character's place at the found ledge.
    Vec3 CalculatePositionOnLedge() const;
    /// The same in front of another face, at the character's present height.
    Vec3 CalculatePositionOnLedge(const RaycastHit& desiredFrontHit) const;
    /// Facing into the found face.
    Quat CalculateRotation() const { return GetRotationFromDirection(-frontHit.normal); }
    void SetCharacterPositionOnLedge(bool setPosition = true, bool setRotation = true);
    /// One step of the move into place.
    void UpdateCharPosition();
    /// Turned to look into the face last examined, so that its right axis runs along the ledge.
    SceneObject& HitReference();

    LayerMask m_ClimbableMask;
    LayerMask m_ObstacleMask = ~LayerMask{1, 13, 15};
    LayerMask m_LadderMask = LayerMaskManager::LadderMask;
    bool m_UseLaunchMath = true;
    float m_CastCapsuleRadius = 0.3f;
    int m_Iterations = 10;
    float m_VerticalLinecastStartPoint = 2;
    float m_VerticalLinecastEndPoint = 1.5f;
    bool m_UpdateCastByVerticalSpeed = false;
    float m_MaxDistanceToFindLedge = 1;
    /// The feet's place: this far below the top, and this far out from the face.
    float m_VerticalDeltaFromLedge = 1;
    float m_ForwardDeltaFromLedge = 0.3f;
    float m_PositioningSmoothnessTime = 0.1f;

    RaycastHit frontHit;
    RaycastHit topHit;
    Ref<SceneObject> m_CurrentLedgeTransform;

private:
    struct Ledge {
        RaycastHit front;
        RaycastHit top;
    };

    Vec3 SweepDirection() const;
    /// Whether the face is clear of obstacles and wide enough to hold. It centres the hit on a narrow one.
    bool OffersHold(RaycastHit& hit);
    bool CentreOnWidth(RaycastHit& hit, Vec3 along) const;
    Physics::Hit ProbeFace(Vec3 originPoint, const RaycastHit& hit, float radius, float distance) const;
    /// The angle between the face of `hit` and the same collider's face at `originPoint`.
    std::optional<float> FoundSide(Vec3 originPoint, const RaycastHit& hit) const;
    void AddHitsToList(const RaycastHit& hit, std::vector<Ledge>& ledges) const;
    Physics::Hit CastLedgeFromTop(const RaycastHit& front) const;
    void EndPositioning();

    Ref<SceneObject> hitReference;
    bool m_UpdatePosition = false;
    bool m_IsPositionating = false;
    float positionStep = 0;
    float timeCounter = 0;
    Vec3 desiredPosition{0};
    Quat desiredRot{1, 0, 0, 0};
};

/// The place nearest to `point` on the first collider, or on any other whose object stands no higher than the point.
/// The list must not be empty.
Vec3 NearestPointBelow(const Physics::Colliders& colliders, Vec3 point);

}  // namespace game
