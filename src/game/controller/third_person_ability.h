#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/controller/cameras/camera_data.h"
#include "game/controller/third_person_system.h"

namespace game {

/// How an ability's button must be seen for it to enter.
enum class InputEnterType {
    ButtonDown,      ///< WasPressed in any frame since the last physics step.
    ButtonPressing,  ///< IsPressed in the last frame.
    ButtonReleased,  ///< WasReleased in any frame since the last physics step.
    Noone            ///< It needs no button.
};

/// One move of the character. In each physics step an inactive ability tests whether it may come in and an active one
/// whether it should leave; the ThirdPersonSystem does the entering and exiting. A derived type sets its own defaults
/// for the fields below in its constructor.
class ThirdPersonAbility : public Component {
public:
    static void Describe(Schema<ThirdPersonAbility>& schema);

    /// Whether it may enter on its button. It is asked in every step, pressed or not.
    virtual bool TryEnterAbility() { return false; }
    /// Whether it enters without any button.
    virtual bool ForceEnterAbility() { return false; }
    /// Plays the enter state. An override calls it too.
    virtual void OnEnterAbility();
    /// Each physics step while it is in control.
    virtual void FixedUpdateAbility() {}
    /// Each frame while it is in control.
    virtual void UpdateAbility() {}
    virtual bool TryExitAbility() { return false; }
    /// Restores the capsule's height. An override calls it too.
    virtual void OnExitAbility();
    virtual std::string GetEnterState() { return m_EnterState; }
    /// Whether its velocity is left alone where the character is confined to a plane.
    virtual bool LeavesMovementPlane() const { return false; }

    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    const std::string& CurrentStatePlaying() const { return m_CurrentStatePlaying; }
    Vec3 RootMotionMultiplier() const { return m_RootMotionMultiplier; }
    bool UseRootMotion() const { return m_UseRootMotion; }
    bool UseRotationRootMotion() const { return m_UseRotationRootMotion; }
    bool UseVerticalRootMotion() const { return m_UseVerticalRootMotion; }
    bool CustomCameraData() const { return m_CustomCameraData; }
    Ref<game::CameraData> CameraData() const { return m_CameraData; }
    Ref<PhysicsMaterial> AbilityPhysicMaterial() const { return m_AbilityPhysicMaterial; }

    /// Faces the horizontal part of the direction, turned further by `yawOffset` degrees.
    static Quat GetRotationFromDirection(Vec3 direction, float yawOffset = 0);

    /// The abilities that this one may interrupt.
    std::vector<Ref<ThirdPersonAbility>> IgnoreAbilities;
    /// Game time of the last enter and exit.
    double AbilityEnterFixedTime = 0;
    double AbilityExitFixedTime = 0;
    AuthoredEvent<> OnEnterAbilityEvent;
    AuthoredEvent<> OnExitAbilityEvent;

protected:
    void OnWake() override;
    /// The driver: asks the system to exit or to enter this ability, and clears the latch.
    void OnStep() override;
    /// Refreshes the latch.
    void OnFrame() override;

    /// Whether the button was seen as the enter mode asks.
    bool ButtonSeen() const;
    /// Cross-fades the base layer, unless that is the state which this ability asked for last.
    void SetState(const std::string& state) { SetState(state, m_TransitionDuration); }
    void SetState(const std::string& state, float transitionDuration);
    /// Whether nothing steep stands in the way. Low steps and walkable slopes do not count.
    bool FreeOnMove(Vec3 direction) const;
    /// Turns the character at once to where the stick points, if it points anywhere.
    void FaceMoveInput();

    std::string m_EnterState;
    float m_TransitionDuration = 0.1f;
    /// Sideways, up and forward, in the character's frame.
    Vec3 m_RootMotionMultiplier{1};
    bool m_FinishOnAnimationEnd = false;
    bool m_UseRootMotion = true;
    bool m_UseRotationRootMotion = false;
    bool m_UseVerticalRootMotion = false;
    bool m_CustomCameraData = false;
    Ref<game::CameraData> m_CameraData;
    Ref<PhysicsMaterial> m_AbilityPhysicMaterial;
    InputEnterType m_UseInputStateToEnter = InputEnterType::Noone;
    InputReference InputButton = InputReference::Jump;

    Ref<ThirdPersonSystem> m_Engine;
    Ref<AnimatorManager> m_AnimatorManager;
    std::string m_CurrentStatePlaying;
    std::shared_ptr<const game::InputButton> m_InputToEnter;
    /// The latch that carries a button from the frames to the next physics step.
    bool m_InputStateSet = false;

private:
    bool active = false;
};

}  // namespace game
