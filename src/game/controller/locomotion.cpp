/*
 * Covers a character's movement on the ground and the poses that frame a level. The poses share a
 * `ready` flag, and Locomotion::ready() holds only while none of those it gathered on waking has
 * it raised. StartAbility lowers its flag on exit and announces the end of the start, while
 * EndAbility raises its own when the result of the game fits its side. Locomotion itself chooses
 * between the normal and the strafing state, turns the character and matches the animation's speed
 * to the driver's.
 */
#include "game/controller/locomotion.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/team_controller.h"
#include "game/input/input_drivers.h"

namespace game {

void IdleAbility::Describe(Schema<IdleAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("parameter", &IdleAbility::parameter);
    schema.Field("maxAnimCount", &IdleAbility::maxAnimCount);
    schema.Field("ready", &IdleAbility::ready);
}

void IdleAbility::PlayOnce(std::string state) {
    m_EnterState = std::move(state);
    m_FinishOnAnimationEnd = true;
    m_UseRootMotion = false;
}

void IdleAbility::OnStart() {
    // Without a team controller the character ignores the end of the game, as EndGame tests for
    // one first.
    teamController = Owner().Get<TeamController>();
}

void IdleAbility::OnEnterAbility() {
    // The variant is drawn before the base class enters, so the number is already set when the
    // pose begins.
    m_AnimatorManager->SetFloatParameter(parameter, static_cast<float>(Random().Range(0, maxAnimCount)));
    ThirdPersonAbility::OnEnterAbility();
    FaceMoveInput();
}

void StartAbility::OnExitAbility() {
    IdleAbility::OnExitAbility();
    // Lowered before the event, so its listeners already find this pose finished.
    ready = false;
    GameEventManager::onEndStartGame();
}

void EndAbility::OnEnable() {
    Listen(GameEventManager::onEndGame, &EndAbility::EndGame);
}

void EndAbility::EndGame(bool win) {
    // The inner comparison tells whether this character's side won. If the player loses, `win` is
    // false; for a rival, whose `player` is false too, it holds, so the rival takes the winner's
    // pose.
    if (teamController && (teamController->player == win) == ofWinner) {
        m_Engine->m_Rigidbody->SetVelocity(Vec3(0));
        ready = true;
        // Entered directly, in the same call that reports the result.
        OnEnterAbility();
    }
}

void EndAbility::OnStep() {
    IdleAbility::OnStep();
    // A level that ends in mid-air: the fall has replaced the pose, and nothing would ever replace the fall.
    const auto posing = [this](const Ref<EndAbility>& pose) {
        return m_AnimatorManager->IsPlayingState(pose->m_EnterState);
    };
    if (Active() && m_Engine->IsGrounded && !m_Engine->ActiveAbility()) {
        // Only the vertical part survives, so (3, -2, 1) becomes (0, -2, 0): the character stops
        // sliding but can still settle.
        m_Engine->m_Rigidbody->SetVelocity(m_Engine->m_Rigidbody->Velocity() * kUp);
        // All end poses of the character are asked, not just this one, so a pose already playing
        // is neither restarted nor replaced by another.
        if (std::ranges::none_of(Owner().GetAll<EndAbility>(), posing)) {
            m_AnimatorManager->SetAnimatorState(m_EnterState, m_TransitionDuration);
        }
    }
}

Locomotion::Locomotion() {
    m_EnterState = "Grounded";
    m_TransitionDuration = 0.2f;
    m_CustomCameraData = true;
}

void Locomotion::Describe(Schema<Locomotion>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_IdlePhysicMaterial", &Locomotion::m_IdlePhysicMaterial);
    schema.Field("m_UseStrafeMovement", &Locomotion::m_UseStrafeMovement);
    schema.Field("m_StrafeState", &Locomotion::m_StrafeState);
    schema.Field("idleAbility", &Locomotion::idleAbility);
    schema.Field("speedParameter", &Locomotion::speedParameter);
    schema.Field("speedPerUnit", &Locomotion::speedPerUnit);
    schema.Field("largestSpeedFactor", &Locomotion::largestSpeedFactor);
    schema.Operation("SetStrafeState", &Locomotion::SetStrafeState);
    schema.Operation("ResetCustomStrafe", &Locomotion::ResetCustomStrafe);
}

void Locomotion::OnWake() {
    ThirdPersonAbility::OnWake();
    // A working copy, so SetStrafeState can change the state in use while the configured one is
    // kept.
    m_StrafeToUse = m_StrafeState;
    driver = Owner().Get<AbtractInputController>();
    for (const Ref<IdleAbility>& pose : std::initializer_list<Ref<IdleAbility>>{
             Owner().Get<WinAbility>(), Owner().Get<StartAbility>(), Owner().Get<LoseAbility>()}) {
        // Missing poses are left out here, which lets ready() read the list without testing for
        // null. With no poses at all, ready() is true.
        if (pose) {
            idleAbility.push_back(pose);
        }
    }
}

bool Locomotion::ready() const {
    return std::ranges::none_of(idleAbility, [](const Ref<IdleAbility>& pose) { return pose->ready; });
}

void Locomotion::FixedUpdateAbility() {
    SetState(m_UseStrafeMovement ? m_StrafeToUse : m_EnterState);
    m_Engine->RotateCharacter();
    // The material is chosen anew in each step by whether there is move input. This also replaces
    // the null material that HealthManager::Die leaves on the capsule.
    m_Engine->m_Capsule->SetMaterial(m_Engine->InputManager()->HasMoveInput() ? m_AbilityPhysicMaterial
                                                                              : m_IdlePhysicMaterial);
    if (driver) {
        // Standing still gives 1, and the factor grows with speed up to a cap. With 0.1 per unit
        // and a cap of 1.5, a speed of 3 gives 1.3 and a speed of 8 gives 1.5.
        m_AnimatorManager->SetFloatParameter(speedParameter,
                                             std::min(1 + speedPerUnit * driver->speed(), largestSpeedFactor));
    }
}

void Locomotion::SetStrafeState(const std::string& state) {
    // An empty name changes nothing. A new one is picked up by the next FixedUpdateAbility that
    // runs with strafing on.
    if (!state.empty()) {
        m_StrafeToUse = state;
        m_CurrentStatePlaying.clear();
    }
}

namespace {

const Registration<IdleAbility, StartAbility, WinAbility, LoseAbility, Locomotion> registration;

}  // namespace
}  // namespace game
