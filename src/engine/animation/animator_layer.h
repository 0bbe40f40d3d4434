#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace engine {

/// What one clip contributes to one update of a layer.
struct ClipSample {
    /// The clip's present moment, from 0 to 1.
    float Time() const;
    bool Passed(float moment) const;

    const AnimationClip* clip = nullptr;
    double from = 0;  ///< In cycles of the clip, before the update and after it.
    double to = 0;
    bool fresh = false;  ///< This is the first update of its state.
    bool mirror = false;
    float lean = 0;
    float weight = 0;      ///< Its share of the pose.
    float rootWeight = 0;  ///< Its share of the root motion.
    bool leads = false;    ///< The heaviest clip of the current state, whose events are raised.
};

/// Plays the states of one layer: keeps their clocks and cross-fades, and tells which clips show.
class AnimatorLayer {
public:
    explicit AnimatorLayer(const LayerDefinition& definition);

    const LayerDefinition& Definition() const { return *definition; }
    /// Null until a state has been entered.
    const AnimatorState* Current() const { return playing.empty() ? nullptr : playing.back().state; }
    AnimatorStateInfo Info(const AnimatorParameters& parameters) const;

    void Enter(const AnimatorState& state, float fadeSeconds);
    /// The first authored transition whose conditions hold; its triggers are used up.
    const AnimatorTransition* TakeTransition(AnimatorParameters& parameters) const;
    void Advance(float seconds, const AnimatorParameters& parameters);
    /// As of the last Advance.
    const std::vector<ClipSample>& Samples() const { return samples; }

    float weight;

private:
    struct Playback {
        const AnimatorState* state;
        double time;  ///< Normalised.
        float fadeSeconds;
        double seconds = 0;
    };

    void AdvancePlayback(Playback& playback, float seconds, const AnimatorParameters& parameters, float share,
                         float rootShare);

    const LayerDefinition* definition;
    std::vector<Playback> playing;  ///< Each fades in over those before it.
    std::vector<ClipSample> samples;
};

}  // namespace engine
