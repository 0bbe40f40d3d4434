#pragma once

// The authored state machine of an animator. docs/animation.md describes how it is written.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"

namespace engine {

class Animator;

/// The state that a layer plays. Its texts live as long as the run.
struct AnimatorStateInfo {
    /// A state answers to its path ("Air.Jump") and to its short name ("Jump").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view other) const { return tag == other; }

    std::string_view path;  ///< Empty when the layer plays nothing.
    std::string_view tag;
    /// In cycles. A loop keeps counting, backwards too; any other state holds just below 1.
    float normalizedTime = 0;
    float length = 0;  ///< Seconds for one cycle, leaving the speed parameter aside.
    bool loop = false;
};

/// Code that content attaches to states and sub-state machines. All animators of a controller share one instance.
class StateBehaviour : public DataAsset {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// A state of the machine is entered from outside it.
    virtual void OnStateMachineEnter(Animator& /*animator*/) {}
};

/// A clip, or a blend of motions along a parameter.
struct Motion {
    static void Describe(Schema<Motion>& schema);
    /// Whether all its clips do.
    bool Loops() const;

    Ref<AnimationClip> clip;
    std::string parameter;
    std::vector<Motion> blend;
    float at = 0;     ///< The value of its blend's parameter at which it plays alone.
    float speed = 1;  ///< Negative plays it backwards.
    bool mirror = false;
    float lean = 0;         ///< Degrees by which the figure tips to its left, about the ground between its feet.
    bool ownClock = false;  ///< It loops at its own pace, not in step with the rest of the state.
};

struct AnimatorTransition {
    static void Describe(Schema<AnimatorTransition>& schema);

    std::string to;
    std::vector<AnimatorCondition> when;
    std::optional<float> exitTime;  ///< The normalised time before which it is not taken.
    float duration = 0;             ///< Seconds.
};

struct AnimatorState : Motion {
    static void Describe(Schema<AnimatorState>& schema);
    /// The part of the path before its last dot.
    std::string_view Machine() const;

    std::string path;
    std::string tag;
    std::string speedParameter;
    std::string mirrorParameter;
    /// Off for a state that physics moves: a cross-fade from it then has the other state's full root motion.
    bool rootMotion = true;
    std::vector<Ref<StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

/// States by path, so that a layer can be written in several files.
class AnimatorStates final : public DataAsset {
public:
    static void Describe(Schema<AnimatorStates>& schema);

    std::map<std::string, AnimatorState, std::less<>> states;
};

struct LayerDefinition {
    static void Describe(Schema<LayerDefinition>& schema);
    /// By path, else by short name; null when there is none.
    const AnimatorState* Find(std::string_view state) const;

    std::string name;
    float weight = 1;
    std::vector<Bone> bones;  ///< It moves these and all below them; none stands for all.
    BoneMask mask;
    std::string start;
    std::map<std::string, AnimatorState, std::less<>> states;
    std::vector<Ref<AnimatorStates>> include;
    std::map<std::string, std::vector<Ref<StateBehaviour>>, std::less<>> machines;
    std::vector<AnimatorTransition> transitions;  ///< From any state.
};

class AnimatorController final : public DataAsset {
public:
    static void Describe(Schema<AnimatorController>& schema);

    /// Empty for an animator that moves only properties.
    Ref<Skeleton> GetSkeleton() const { return skeleton; }
    const AnimatorParameters& Parameters() const { return parameters; }
    const std::vector<LayerDefinition>& Layers() const { return layers; }

private:
    void OnLoaded() override;

    Ref<Skeleton> skeleton;
    AnimatorParameters parameters;
    std::vector<LayerDefinition> layers;
};

}  // namespace engine
