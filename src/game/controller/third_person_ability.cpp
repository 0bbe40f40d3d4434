/*
 * Carries a button from rendered frames to physics steps and uses it to ask the system for entry
 * or exit. OnFrame latches the button, OnStep tests the ability's own conditions and clears the
 * latch, and the enter and exit hooks keep the active flag, the animator state and the capsule in
 * line. Derived abilities build on these hooks, so an override has to call the base version. The
 * rest are helpers for turning the character and for probing the way ahead.
 */
#include "game/controller/third_person_ability.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kLeastLookAhead = 0.25f;

}  // namespace

void ThirdPersonAbility::Describe(Schema<ThirdPersonAbility>& schema) {
    schema.Field("m_EnterState", &ThirdPersonAbility::m_EnterState);
    schema.Field("m_TransitionDuration", &ThirdPersonAbility::m_TransitionDuration);
    schema.Field("m_RootMotionMultiplier", &ThirdPersonAbility::m_RootMotionMultiplier);
    schema.Field("m_FinishOnAnimationEnd", &ThirdPersonAbility::m_FinishOnAnimationEnd);
    schema.Field("IgnoreAbilities", &ThirdPersonAbility::IgnoreAbilities);
    schema.Field("m_UseRootMotion", &ThirdPersonAbility::m_UseRootMotion);
    schema.Field("m_UseRotationRootMotion", &ThirdPersonAbility::m_UseRotationRootMotion);
    schema.Field("m_UseVerticalRootMotion", &ThirdPersonAbility::m_UseVerticalRootMotion);
    schema.Field("m_CustomCameraData", &ThirdPersonAbility::m_CustomCameraData);
    schema.Field("m_CameraData", &ThirdPersonAbility::m_CameraData);
    schema.Field("m_AbilityPhysicMaterial", &ThirdPersonAbility::m_AbilityPhysicMaterial);
    schema.Field("OnEnterAbilityEvent", &ThirdPersonAbility::OnEnterAbilityEvent);
    schema.Field("OnExitAbilityEvent", &ThirdPersonAbility::OnExitAbilityEvent);
    schema.Field("m_UseInputStateToEnter", &ThirdPersonAbility::m_UseInputStateToEnter);
    schema.Field("InputButton", &ThirdPersonAbility::InputButton);
}

void ThirdPersonAbility::OnWake() {
    m_Engine = Owner().Require<ThirdPersonSystem>();
    m_AnimatorManager = Owner().Require<AnimatorManager>();
    // The button is looked up once, so a change to InputButton after waking has no effect.
    m_InputToEnter = m_Engine->InputManager()->GetInputReference(InputButton);
}

void ThirdPersonAbility::OnFrame() {
    switch (m_UseInputStateToEnter) {
        case InputEnterType::ButtonDown:
            // Kept once set, because several frames may pass before the next step: a press in the
            // first of three frames still counts. The hold mode below overwrites instead, so that
            // letting go before the step cancels it.
            m_InputStateSet = m_InputStateSet || m_InputToEnter->WasPressed();
            break;
        case InputEnterType::ButtonPressing:
            m_InputStateSet = m_InputToEnter->IsPressed();
            break;
        case InputEnterType::ButtonReleased:
            m_InputStateSet = m_InputStateSet || m_InputToEnter->WasReleased();
            break;
        case InputEnterType::Noone:
            m_InputStateSet = true;
            break;
    }
}

void ThirdPersonAbility::OnStep() {
    if (active) {
        // Disabling the system also ends the active ability, without asking TryExitAbility.
        if (!m_Engine->Enabled() ||
            (m_FinishOnAnimationEnd && m_AnimatorManager->HasFinishedAnimation(m_CurrentStatePlaying))) {
            m_Engine->ExitAbility(*this);
            return;
        }
        if (TryExitAbility()) {
            m_Engine->ExitAbility(*this);
        }
    } else if (m_Engine->Enabled() && ((TryEnterAbility() && ButtonSeen()) || ForceEnterAbility())) {
        m_Engine->OnTryEnterAbility(*this);
    }
    // A latched press serves one step only. Left set, it could enter the ability again long after
    // the button was pressed.
    m_InputStateSet = false;
}

bool ThirdPersonAbility::ButtonSeen() const {
    // The latch is refreshed once a frame. In a frame of several steps a move that needs no button, or a held one, must
    // still be asked in each of them, or ledges would be missed at low frame rates.
    return m_InputStateSet || m_UseInputStateToEnter == InputEnterType::Noone ||
           (m_UseInputStateToEnter == InputEnterType::ButtonPressing && m_InputToEnter->IsPressed());
}

void ThirdPersonAbility::OnEnterAbility() {
    // Listeners run before the flag and the animator state change, so they still see Active() as
    // false.
    OnEnterAbilityEvent();
    active = true;
    SetState(GetEnterState());
    if (m_AbilityPhysicMaterial) {
        m_Engine->m_Capsule->SetMaterial(m_AbilityPhysicMaterial);
    }
    AbilityEnterFixedTime = Time::Now();
}

void ThirdPersonAbility::OnExitAbility() {
    OnExitAbilityEvent();
    active = false;
    // Forgetting the name lets the next entry play the enter state again, which SetState would
    // otherwise skip as already playing.
    m_CurrentStatePlaying.clear();
    // This is what lets abilities that shrink the capsule, such as crouching, do without an exit
    // of their own.
    m_Engine->ChangeCapsuleSize(m_Engine->CapsuleOriginalHeight());
    AbilityExitFixedTime = Time::Now();
}

void ThirdPersonAbility::SetState(const std::string& state, float transitionDuration) {
    // Callers may repeat a request in every step, as CrawlAbility does, without restarting the
    // cross-fade. The name is the last one asked for, not what the animator reports.
    if (state != m_CurrentStatePlaying) {
        m_AnimatorManager->SetAnimatorState(state, transitionDuration);
        m_CurrentStatePlaying = state;
    }
}

Quat ThirdPersonAbility::GetRotationFromDirection(Vec3 direction, float yawOffset) {
    // Yaw is measured from +Z towards +X: (1, 0, 0) gives 90 degrees, and an offset of 180 makes
    // it 270. A zero direction gives the offset alone.
    return AngleAxis(glm::degrees(std::atan2(direction.x, direction.z)) + yawOffset, kUp);
}

void ThirdPersonAbility::FaceMoveInput() {
    // Without this test a stick at rest could snap the character to yaw 0.
    if (const Ref<ControllerInputManager> input = m_Engine->InputManager(); input->HasMoveInput()) {
        Owner().SetRotation(GetRotationFromDirection(input->RelativeInput()));
    }
}

bool ThirdPersonAbility::FreeOnMove(Vec3 direction) const {
    const float radius = m_Engine->m_Capsule->Radius();
    const Vec3 feet = Owner().Position();
    const Vec3 velocity = m_Engine->m_Rigidbody->Velocity();
    // The half-width capsule starts 1.5 radii above the feet, which lets low steps pass beneath
    // it: 0.45 for a radius of 0.3. The reach grows with the square of the speed: at speed 5 and a
    // step of 0.02 it is 25 * 0.02 + 0.25 = 0.75, and at rest 0.25 remains.
    const auto hits = Physics::CapsuleCastAll(
        feet + kUp * (2 * radius), feet + kUp * (m_Engine->m_Capsule->Height() - radius), radius / 2, direction,
        glm::dot(velocity, velocity) * Time::Step() + kLeastLookAhead, m_Engine->GroundMask(), Triggers::Ignore);
    // With no hits this is true, so an empty path counts as free. One steep hit without the
    // player's tag is enough to block.
    return std::ranges::all_of(hits, [this](const RaycastHit& hit) {
        return m_Engine->IsWalkable(hit.normal) || hit.object->Tag() == kPlayerTag;
    });
}

}  // namespace game
