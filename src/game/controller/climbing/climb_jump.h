#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/controller/climbing/launch.h"
#include "game/controller/third_person_ability.h"

namespace game {

class LadderAbility;
class ThirdPersonAbstractClimbing;

/// Carries the character through the air on a planned arc: from one hold to the next, or from the ground to a hold
/// that a plain jump would miss. A hold that lets go calls StartClimbJump or StartHopUp, and this enters on its next
/// physics step.
class ClimbJump final : public ThirdPersonAbility {
public:
    ClimbJump();
    static void Describe(Schema<ClimbJump>& schema);

    /// Plans a hop or a jump from the hands at `grabPosition` and returns its flight time. The search for a target
    /// begins `linecastStartHeight` above the feet and leaves `ignoreCollider` out.
    float StartClimbJump(ClimbJumpType jumpType, Vec3 directionVector, Vec3 grabPosition, float linecastStartHeight,
                         bool abilityUseMath, Ref<Collider> ignoreCollider = nullptr);
    /// Plans a hop straight up, to the next hold above `topHitPoint`, and returns the time to its apex.
    float StartHopUp(Vec3 grabPosition, Vec3 topHitPoint, bool abilityUseMath);

    ClimbJumpType JumpType() const { return m_JumpType; }
    bool IsSideHop() const { return m_JumpType == ClimbJumpType::Right || m_JumpType == ClimbJumpType::Left; }
    float JumpTimeToTarget() const { return m_JumpTimeToTarget; }
    /// Whether it is active and has flown less than that share of its planned time: too early to grab a hold.
    bool IsBefore(float shareOfFlight) const;
    float m_Gravity() const { return Physics::Gravity().y; }
    float VerticalSpeed() const { return NormalJumpParameters.VerticalSpeed(); }
    float MaxHorizontalDistance() const;
    /// The move input in world space; forward without any.
    Vec3 MoveDirection() const;
    bool UsePredictionMath() const { return m_UseLaunchMath; }

    bool TryEnterAbility() override;
    bool ForceEnterAbility() override { return m_ForceEnterAbility; }
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    void OnExitAbility() override;
    std::string GetEnterState() override;
    bool LeavesMovementPlane() const override { return true; }

    Event<> OnExitEvent;

private:
    /// Where and how to look for a target.
    struct Search {
        Vec3 origin{0};
        float linecastStartPoint = 0;
        Vec3 direction{0};
        float maxAngle = 0;
        LayerMask mask;
        Vec3 offset{0};  ///< Added to each target.
        Ref<Collider> ignoreCollider = nullptr;
    };

    void OnStart() override;

    bool PlanFromGround(const Search& search, ClimbJumpType type);
    void LaunchCharacter(Vec3 direction, Vec3 grabPosition, float linecastStart, Ref<Collider> ignoreCollider);
    bool FacesWallAt(Vec3 target) const;
    void SetLaunchParameters(const LaunchData& data, ClimbJumpType targetJumpType);
    JumpParameters ParametersOf(ClimbJumpType type) const;

    LaunchData CalculateLaunchData(Vec3 startPoint, Vec3 targetPoint, const JumpParameters& parameter) const;
    LaunchData GetLaunchData(const Search& search, const JumpParameters& parameter) const;
    LaunchData GetLaunchHopUp(Vec3 topHitPoint, Vec3 grabPosition) const;
    Physics::Colliders FoundLedgeToGrab(const Search& search) const;
    std::vector<Vec3> GetTargetPoints(const Collider& ledge, const Search& search) const;
    Vec3 PointOnLadder(const Collider& ladder, Vec3 launchOrigin) const;
    bool IsPointFreeToGrab(Vec3 point, Vec3 launchOrigin, const Collider& collider) const;
    /// Whether a plain jump could not land at the target.
    bool IsLaunchDataOnlyWay(const LaunchData& data, Vec3 direction) const;

    std::string m_JumpToHang = "Air.Jump To Hang";
    float jumpHangClipDuration = 0;
    std::string m_JumpToLowerClimb = "Air.Jump To Lower";
    float jumpLowerClipDuration = 0;
    bool m_UseLaunchMath = true;
    LayerMask m_ClimbablesLayers{17, 18, 19, 20};
    float m_MaxAngle = 60;
    bool debugTrajectory = true;
    int m_Resolution = 30;
    JumpParameters NormalJumpParameters{"", 0.6f, 1.4f, 7};
    JumpParameters HopRightParameters{"Climb Right.Hop Air", 0.1f, 0.5f, 6};
    JumpParameters HopLeftParameters{"Climb Left.Hop Air", 0.1f, 0.5f, 6};
    JumpParameters HopUpParameters{"Climb Up.Hop Up Air", 0.3f, 1.5f, 0};
    JumpParameters JumpBackParameters{"Climb Down.Jump Back End", 0.5f, 1, 6};

    std::vector<Ref<ThirdPersonAbstractClimbing>> ledgeAbilities;
    Ref<LadderAbility> ladderAbility;
    std::map<std::string, float> statesDuration;
    bool m_ForceEnterAbility = false;
    ClimbJumpType m_JumpType = ClimbJumpType::Back;
    /// A launch that finds no target keeps the time of the one before it.
    float m_JumpTimeToTarget = 1;
    Vec3 m_CharacterDesiredVelocity{0};
    Quat m_CharacterDesiredRotation{1, 0, 0, 0};
    /// How much alike the facings at launch and on arrival are: 1 for the same.
    float m_DotResult = 0;
};

}  // namespace game
