/*
 * Wraps one animator for the character's abilities. A state change starts a cross-fade and gives
 * the layer a speed, and the physics step then adds that speed to the stored weight and passes it
 * on. The stored weights are the master copy: each step overwrites the animator's own. Parameters
 * go straight to the animator, damped by the length of a physics step.
 */
#include "game/controller/animator_manager.h"

namespace game {
namespace {

// Normalized time at which an animation counts as finished, a little before its end.
constexpr float kFinishedShare = 0.9f;

}  // namespace

void AnimatorManager::Describe(Schema<AnimatorManager>& schema) {
    schema.Field("m_TransitionDuration", &AnimatorManager::m_TransitionDuration);
    schema.Field("m_ForwardAnimatorParameter", &AnimatorManager::m_ForwardAnimatorParameter);
    schema.Field("m_TurnAnimatorParameter", &AnimatorManager::m_TurnAnimatorParameter);
    schema.Field("m_VerticalAnimatorParameter", &AnimatorManager::m_VerticalAnimatorParameter);
    schema.Field("m_HorizontalAnimatorParameter", &AnimatorManager::m_HorizontalAnimatorParameter);
    schema.Field("m_AnimationMultiplierParameter", &AnimatorManager::m_AnimationMultiplierParameter);
}

void AnimatorManager::OnWake() {
    // The other methods use the animator unchecked, so they may be called only after this has run.
    m_Animator = Owner().Require<Animator>();
}

void AnimatorManager::OnStep() {
    // Takes the smaller count, so an animator with fewer layers is not asked for missing ones, and
    // layers past the arrays are left alone.
    for (int layer = 0; layer < std::min(m_Animator->LayerCount(), LayersCount); ++layer) {
        // The speed is not cleared when the fade ends; the clamp holds the weight at 1.
        layerWeight[layer] = Clamp01(layerWeight[layer] + layerVelocity[layer] * Time::Step());
        m_Animator->SetLayerWeight(layer, layerWeight[layer]);
    }
}

void AnimatorManager::SetAnimatorState(std::string_view state, float transitionDuration, int layer) {
    if (transitionDuration > 0) {
        // From weight 0.25 over 0.5 s the speed is 1.5 per second, which reaches 1 just as the
        // cross-fade ends. A layer outside the arrays throws here.
        layerVelocity.at(layer) = (1 - m_Animator->LayerWeight(layer)) / transitionDuration;
    } else {
        layerWeight.at(layer) = 1;
        // Both copies are set: the stored one so that the next step keeps the weight, the
        // animator's so that it counts at once.
        m_Animator->SetLayerWeight(layer, 1);
    }
    m_Animator->CrossFade(state, transitionDuration, layer);
}

bool AnimatorManager::IsPlayingState(std::string_view state, int layer) const {
    return m_Animator->CurrentState(layer).IsName(state);
}

bool AnimatorManager::HasFinishedAnimation(std::string_view state, int layer, bool includeLoop) const {
    const AnimatorStateInfo current = m_Animator->CurrentState(layer);
    return current.IsName(state) && (!current.loop || includeLoop) && GetNormalizedTime(layer) >= kFinishedShare;
}

float AnimatorManager::GetNormalizedTime(int layer) const {
    // The whole loops are dropped: 3.25 becomes 0.25.
    return Wrap(m_Animator->CurrentState(layer).normalizedTime, 1);
}

void AnimatorManager::SetFloatParameter(std::string_view name, float value) {
    m_Animator->SetFloat(name, value);
}

void AnimatorManager::SetAnimationMultiplierParameter(float value) {
    Damp(m_AnimationMultiplierParameter, value, m_TransitionDuration);
}

float AnimatorManager::GetAnimationMultiplierParameter() const {
    return m_Animator->GetFloat(m_AnimationMultiplierParameter);
}

void AnimatorManager::Damp(std::string_view parameter, float value, float dampTime) {
    // The time step is fixed to the physics step, so calls made once per frame would damp at a
    // speed that depends on the frame rate.
    m_Animator->SetFloat(parameter, value, dampTime, Time::Step());
}

namespace {

const Registration<AnimatorManager> registration;

}  // namespace
}  // namespace game
