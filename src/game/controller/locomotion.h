#pragma once

#include <string>
#include <vector>

#include "game/controller/third_person_ability.h"

namespace game {

class AbtractInputController;
class TeamController;

/// A pose of the whole body, in one of several variants. While it is `ready` the character does not walk.
class IdleAbility : public ThirdPersonAbility {
public:
    static void Describe(Schema<IdleAbility>& schema);

    bool TryEnterAbility() override { return ready && m_Engine->IsGrounded; }
    void OnEnterAbility() override;
    bool TryExitAbility() override { return !TryEnterAbility(); }

    bool ready = false;

protected:
    /// For the poses that play once and do not move the character.
    void PlayOnce(std::string state);
    void OnStart() override;

    Ref<TeamController> teamController;

private:
    std::string parameter;  // The animator's float that selects the variant.
    int maxAnimCount = 3;
};

/// Plays when the character is placed in a level, and announces its end to the level.
class StartAbility final : public IdleAbility {
public:
    StartAbility() { PlayOnce("Start"); }

    void OnExitAbility() override;
};

/// Plays at the end of the level, and is never left.
class EndAbility : public IdleAbility {
public:
    /// `win` is the player's result, also on the rival.
    virtual void EndGame(bool win);

protected:
    EndAbility(std::string state, bool ofWinner) : ofWinner(ofWinner) { PlayOnce(std::move(state)); }

private:
    void OnEnable() override;
    void OnStep() override;

    bool ofWinner;
};

class WinAbility final : public EndAbility {
public:
    WinAbility() : EndAbility("Win", true) {}
};

class LoseAbility final : public EndAbility {
public:
    LoseAbility() : EndAbility("Lose", false) {}
};

/// Standing, walking and running: in control whenever the character is on the ground and nothing else is.
class Locomotion final : public ThirdPersonAbility {
public:
    Locomotion();
    static void Describe(Schema<Locomotion>& schema);

    bool TryEnterAbility() override { return m_Engine->IsGrounded && ready(); }
    void FixedUpdateAbility() override;
    bool TryExitAbility() override { return !m_Engine->IsGrounded; }

    /// No pose holds it back.
    bool ready() const;
    /// The character faces where the camera looks, not where the stick points.
    bool UseStrafeMovement() const { return m_UseStrafeMovement; }
    /// An empty name is ignored.
    void SetStrafeState(const std::string& state);
    void ResetCustomStrafe() { SetStrafeState(m_StrafeState); }

private:
    void OnWake() override;

    Ref<PhysicsMaterial> m_IdlePhysicMaterial;
    bool m_UseStrafeMovement = true;
    std::string m_StrafeState = "Strafe";
    std::string m_StrafeToUse;
    std::vector<Ref<IdleAbility>> idleAbility;

    /// The driver's speed, from skills and boosters, makes the run faster through this float of the animator.
    std::string speedParameter = "Run Speed";
    float speedPerUnit = 0.05f;
    float largestSpeedFactor = 1.6f;
    Ref<AbtractInputController> driver;
};

}  // namespace game
