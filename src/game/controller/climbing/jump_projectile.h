#pragma once

#include "game/controller/climbing/launch.h"
#include "game/controller/third_person_ability.h"

namespace game {

class ClimbingAbility;

/// A ground jump that aims at a ledge ahead when a plain jump would not land on it. It takes the place of JumpAbility
/// on a character that has a ClimbingAbility, which grabs the ledge on arrival.
class JumpProjectile final : public ThirdPersonAbility {
public:
    static void Describe(Schema<JumpProjectile>& schema);

    float VerticalSpeed() const { return SpeedToRise(m_MaxJumpHeight, m_Gravity); }
    float MaxHorizontalDistance() const { return FlatRange(m_MaxHorSpeed, m_MaxJumpHeight, m_Gravity); }
    /// The move input in world space; forward without any.
    Vec3 MoveDirection() const;

    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override { return m_Engine->IsGrounded; }
    std::string GetEnterState() override;

private:
    void OnWake() override;
    void OnStep() override;

    LaunchData CalculateLaunchData(Vec3 startPoint, Vec3 targetPoint, Vec3 direction) const;
    Physics::Colliders FoundLedgeToGrab() const;
    LaunchData GetLaunchData() const;

    std::string m_StationaryJumpState = "Air.JumpInPlace";
    /// For this ability's own arithmetic; the character falls by the world's gravity.
    float m_Gravity = -18;
    float m_MaxJumpHeight = 1.6f;
    float m_MaxHorSpeed = 7;
    float m_MaxDegreeToPredictPojectile = 80;
    bool debugTrajectory = true;
    int m_Resolution = 30;
    /// Where planned arcs begin, in the character's own frame.
    Vec3 GrabPosition{0};

    Ref<ClimbingAbility> m_Climbing;
    Quat targetRot{1, 0, 0, 0};
};

}  // namespace game
