#pragma once

#include <string>

#include "game/controller/third_person_ability.h"
#include "game/progression/stamina.h"

namespace game {

/// A move from the ground that needs and spends a share of the character's stamina.
class StaminaAbility : public ThirdPersonAbility {
public:
    bool TryEnterAbility() override { return m_Engine->IsGrounded && stamina->CanUse(Stamina::USED_VALUE); }
    void OnEnterAbility() override;

protected:
    StaminaAbility(std::string state, InputReference button);
    void OnWake() override;
    /// Keeps the character going ahead at this speed, unless something steep is in the way.
    void DriveForward(float speed);

private:
    Ref<Stamina> stamina;
};

/// A running jump on an arc or, without move input, a jump on the spot that is all animation.
class JumpAbility final : public StaminaAbility {
public:
    JumpAbility();
    static void Describe(Schema<JumpAbility>& schema);

    std::string GetEnterState() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override { DriveForward(m_MaxHorSpeed); }
    bool TryExitAbility() override { return m_Engine->IsGrounded && !m_UseRootMotion; }
    void OnExitAbility() override;

    /// What it takes to reach the greatest height. Metres a second.
    float VerticalSpeed() const { return std::sqrt(-2 * Physics::Gravity().y * m_MaxJumpHeight); }
    float MaxJumpHeight() const { return m_MaxJumpHeight; }
    void SetMaxJumpHeight(float maxJump) { m_MaxJumpHeight = maxJump; }
    /// Takes off along the move input with this vertical speed.
    void DoJump(float power);

private:
    float m_MaxJumpHeight = 1;
    float m_MaxHorSpeed = 7;
    std::string m_StationaryJumpState = "Air.JumpInPlace";
};

/// A forward roll on a lowered capsule.
class RollAbility final : public StaminaAbility {
public:
    RollAbility();
    static void Describe(Schema<RollAbility>& schema);

    void OnEnterAbility() override;
    void FixedUpdateAbility() override;
    bool TryExitAbility() override { return !m_Engine->IsGrounded; }

private:
    float speedOnRolling = 8;  // Only without root motion.
    float m_CapsuleHeight = 1;
};

/// In control while the character drops through the air. A long drop ends in a hard landing, a longer one in damage.
class FallAbility final : public ThirdPersonAbility {
public:
    FallAbility();
    static void Describe(Schema<FallAbility>& schema);

    bool TryEnterAbility() override { return !m_Engine->IsGrounded && m_Engine->m_Rigidbody->Velocity().y < 0; }
    void OnEnterAbility() override;
    bool TryExitAbility() override;
    void OnExitAbility() override;

private:
    void LandHard(float drop);

    float m_HeightToHardLand = 4;
    float m_MinHeightToCauseDamagee = 5;
    float m_HeightToDie = 10;
    std::string m_HardLandState = "Air.Hard Landing";
    bool isHardLand = false;
    float initialHeight = 0;
};

}  // namespace game
