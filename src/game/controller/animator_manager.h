#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

/// The abilities' door to the character's animator: cross-fades by name, damped parameters and layer weights.
class AnimatorManager final : public Component {
public:
    static constexpr int LayersCount = 4;
    static constexpr int BaseLayerIndex = 0;
    static constexpr int UpperLayerIndex = 1;
    static constexpr int RightArm = 2;
    static constexpr int LeftArm = 3;

    static void Describe(Schema<AnimatorManager>& schema);

    /// Cross-fades to the state, and fades its layer in, over `transitionDuration` seconds.
    void SetAnimatorState(std::string_view state, float transitionDuration, int layer = BaseLayerIndex);
    bool IsPlayingState(std::string_view state, int layer = BaseLayerIndex) const;
    /// Whether the state is the current one and nine tenths through. One that loops counts only with `includeLoop`.
    bool HasFinishedAnimation(std::string_view state, int layer = BaseLayerIndex, bool includeLoop = false) const;
    /// The fraction of the current loop.
    float GetNormalizedTime(int layer = BaseLayerIndex) const;

    void SetFloatParameter(std::string_view name, float value);
    /// Each call moves its parameter towards the value by one physics step.
    void SetForwardParameter(float value, float dampTime) { Damp(m_ForwardAnimatorParameter, value, dampTime); }
    void SetTurnParameter(float turn, float dampTime) { Damp(m_TurnAnimatorParameter, turn, dampTime); }
    void SetVerticallParameter(float value, float dampTime) { Damp(m_VerticalAnimatorParameter, value, dampTime); }
    void SetHorizontalParameter(float value, float dampTime) { Damp(m_HorizontalAnimatorParameter, value, dampTime); }
    void SetAnimationMultiplierParameter(float value);
    /// A damp time of 0 sets it at once.
    void SetAnimationMultiplierParameter(float value, float dampTime) {
        Damp(m_AnimationMultiplierParameter, value, dampTime);
    }
    float GetAnimationMultiplierParameter() const;

private:
    void OnWake() override;
    void OnStep() override;
    void Damp(std::string_view parameter, float value, float dampTime);

    float m_TransitionDuration = 0.1f;
    std::string m_ForwardAnimatorParameter = "Forward";
    std::string m_TurnAnimatorParameter = "Turn";
    std::string m_VerticalAnimatorParameter = "Vertical";
    std::string m_HorizontalAnimatorParameter = "Horizontal";
    std::string m_AnimationMultiplierParameter = "Animation Multiplier";

    Ref<Animator> m_Animator;
    std::array<float, LayersCount> layerWeight{};
    std::array<float, LayersCount> layerVelocity{};
};

}  // namespace game
