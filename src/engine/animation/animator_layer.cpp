/*
 * Plays the states of one layer and turns them into weighted clip samples. `playing` holds the
 * states from oldest to newest: `Enter` adds one at the end, and `Advance` moves their clocks,
 * shares out the weight from the newest down and drops those fully covered. Time is counted in
 * cycles, so that clips of different lengths in a blend stay in step. `TakeTransition` picks the
 * next state but leaves entering it to the caller. The samples stay until the next `Advance`.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

// A state that does not loop holds here, so that its fraction never wraps to 0.
constexpr double kEndOfState = 0.9999;
// A blended motion with no more share than this is skipped, so a value exactly on one motion
// yields no sample for its neighbour.
constexpr float kSmallestWeight = 1e-3f;

/// How a clip is reached through the blends above it.
struct Branch {
    float weight = 1;
    float speed = 1;
    float lean = 0;
    bool mirror = false;
    bool ownClock = false;
};

float ValueOf(const AnimatorParameters& parameters, const std::string& name, float ifUnnamed) {
    return name.empty() ? ifUnnamed : parameters.at(name).value;
}

template <class Visit>
void ForEachClip(const Motion& motion, const AnimatorParameters& parameters, Branch branch, const Visit& visit) {
    // `branch` is a copy, so siblings do not affect each other. Speeds multiply and leans add up
    // along the way down, two mirrors cancel out, and an own clock holds for everything below.
    branch.speed *= motion.speed;
    branch.lean += motion.lean;
    branch.mirror ^= motion.mirror;
    branch.ownClock |= motion.ownClock;
    if (motion.blend.empty()) {
        if (motion.clip) {
            visit(*motion.clip, branch);
        }
        return;
    }
    const float value = parameters.at(motion.parameter).value;
    // Finds the first motion placed above the value. With motions at 0, 2 and 6, a value of 3 lies
    // between 2 and 6 at fraction 0.25, giving shares 0.75 and 0.25. Beyond either end both
    // neighbours are the end motion.
    const auto next = std::ranges::upper_bound(motion.blend, value, {}, &Motion::at);
    const Motion& below = next == motion.blend.begin() ? *next : next[-1];
    const Motion& above = next == motion.blend.end() ? next[-1] : *next;
    const float fraction = InverseLerp(below.at, above.at, value);
    for (const auto& [child, share] : {std::pair(&below, 1 - fraction), std::pair(&above, fraction)}) {
        if (share > kSmallestWeight) {
            Branch childBranch = branch;
            childBranch.weight *= share;
            ForEachClip(*child, parameters, childBranch, visit);
        }
    }
}

/// Seconds for one cycle: the weighted mean over the clips that share the state's clock.
float LengthOf(const Motion& motion, const AnimatorParameters& parameters) {
    float seconds = 0;
    float weights = 0;
    ForEachClip(motion, parameters, {}, [&](const AnimationClip& clip, const Branch& branch) {
        if (!branch.ownClock) {
            // A clip of 1.2 seconds at speed 2 counts as 0.6. Blended at 0.75 with a clip of 1
            // second at 0.25, the cycle takes 0.7 seconds.
            seconds += branch.weight * clip.Length() / std::abs(branch.speed);
            weights += branch.weight;
        }
    });
    // The result is divided by, so a state without such clips gets a cycle of 1 second.
    return weights > 0 ? seconds / weights : 1;
}

}  // namespace

float ClipSample::Time() const {
    // `floor` also wraps a loop played backwards: -0.25 becomes 0.75.
    return static_cast<float>(clip->Loops() ? to - std::floor(to) : to);
}

bool ClipSample::Passed(float moment) const {
    // An event at the very end is moved to where a state that does not loop stops, or it would not
    // be reached.
    const double at = std::min<double>(moment, kEndOfState);
    // The floor changes when the step crosses the moment in some cycle: from 0.9 to 1.2 passes
    // 0.1, as 0.8 becomes 1.1. Going forwards, a step includes its end but not its start, so an
    // event is not sent twice; `fresh` adds the start for a state's first step.
    return std::floor(from - at) != std::floor(to - at) || (fresh && from == at && to > from);
}

AnimatorLayer::AnimatorLayer(const LayerDefinition& definition) : weight(definition.weight), definition(&definition) {}

AnimatorStateInfo AnimatorLayer::Info(const AnimatorParameters& parameters) const {
    // Before the first update the start state is reported at time 0, although it has not been
    // entered.
    const AnimatorState* state = playing.empty() ? definition->Find(definition->start) : Current();
    if (!state) {
        return {};
    }
    const float time = playing.empty() ? 0 : static_cast<float>(playing.back().time);
    return {state->path, state->tag, time, LengthOf(*state, parameters), state->Loops()};
}

void AnimatorLayer::Enter(const AnimatorState& state, float fadeSeconds) {
    // The older states stay beneath to fade from, so one state can be in the list twice, each with
    // its own time.
    playing.push_back({&state, 0, fadeSeconds});
}

const AnimatorTransition* AnimatorLayer::TakeTransition(AnimatorParameters& parameters) const {
    if (playing.empty()) {
        return nullptr;
    }
    const Playback& current = playing.back();
    const auto holds = [&](const AnimatorCondition& condition) { return condition.Holds(parameters); };
    const auto isTrigger = [&](const AnimatorCondition& condition) {
        return parameters.at(condition.parameter).kind == AnimatorParameter::Kind::Trigger;
    };
    // Transitions from any state come before the state's own, and the first that fits in written
    // order wins.
    for (const auto* transitions : {&definition->transitions, &current.state->transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            // The cap lets an exit time of 1 be reached by a state that stops just below it. A
            // loop keeps counting, so an exit time of 0.5 is a threshold and not a window in each
            // cycle.
            const bool early =
                transition.exitTime && current.time < std::min<double>(*transition.exitTime, kEndOfState);
            if (early || !std::ranges::all_of(transition.when, holds)) {
                continue;
            }
            // Without this a lasting condition would restart its state in every update.
            if (definition->Find(transition.to) == current.state && !transition.exitTime &&
                std::ranges::none_of(transition.when, isTrigger)) {
                continue;
            }
            // Triggers are used up by the transition that is taken; those of rejected ones stay
            // set.
            for (const AnimatorCondition& condition : transition.when) {
                if (isTrigger(condition)) {
                    parameters.at(condition.parameter).value = 0;
                }
            }
            return &transition;
        }
    }
    return nullptr;
}

void AnimatorLayer::Advance(float seconds, const AnimatorParameters& parameters) {
    samples.clear();
    float rest = 1;
    float rootRest = 1;
    auto playback = playing.end();
    // From newest to oldest, each state takes its fade from what is left: at a fade of 0.25 the
    // next older one gets up to 0.75. The oldest counts as fully faded in, since nothing lies
    // beneath it.
    while (playback != playing.begin() && rest > 0) {
        --playback;
        const float elapsed = static_cast<float>(playback->seconds) + seconds;
        const bool fading = playback != playing.begin() && elapsed < playback->fadeSeconds;
        const float fade = fading ? glm::smoothstep(0.0f, playback->fadeSeconds, elapsed) : 1;
        const AnimatorState& state = *playback->state;
        // A state that does not loop takes all the root motion left at once, so a fade does not
        // shorten its travel. One without root motion leaves its part to the older states.
        const float rootFade = !state.rootMotion ? 0 : state.Loops() ? fade : 1;
        AdvancePlayback(*playback, seconds, parameters, rest * fade, rootRest * rootFade);
        rest *= 1 - fade;
        rootRest *= 1 - rootFade;
    }
    playing.erase(playing.begin(), playback);
    // Scales the claimed root shares to a sum of 1. A loop at fade 0.25 over a state without root
    // motion gets 0.25 / 0.25, its full motion. If none claimed any, there is nothing to divide
    // by.
    if (rootRest < 1) {
        for (ClipSample& sample : samples) {
            sample.rootWeight /= 1 - rootRest;
        }
    }
}

void AnimatorLayer::AdvancePlayback(Playback& playback, float seconds, const AnimatorParameters& parameters,
                                    float share, float rootShare) {
    const AnimatorState& state = *playback.state;
    const bool loops = state.Loops();
    const bool fresh = playback.seconds == 0 && seconds > 0;
    const Playback before = playback;
    playback.seconds += seconds;
    // Seconds become cycles: 0.1 seconds of a 0.5 second cycle adds 0.2.
    playback.time += seconds * ValueOf(parameters, state.speedParameter, 1) / LengthOf(state, parameters);
    playback.time = loops ? playback.time : std::clamp(playback.time, 0.0, kEndOfState);

    const std::size_t first = samples.size();
    const Branch top{.mirror = ValueOf(parameters, state.mirrorParameter, 0) != 0};
    ForEachClip(state, parameters, top, [&](const AnimationClip& clip, const Branch& branch) {
        const auto cycles = [&](const Playback& at) {
            if (branch.ownClock) {
                return at.seconds * branch.speed / clip.Length();
            }
            // A backwards clip mirrors the state's time: 0.25 becomes 0.7499. The size of its
            // speed is already in the cycle length.
            return branch.speed > 0 ? at.time : kEndOfState - at.time;
        };
        samples.push_back({&clip, cycles(before), cycles(playback), fresh, branch.mirror, branch.lean,
                           share * branch.weight, rootShare * branch.weight});
    });
    // The newest state's heaviest clip leads. Without a clip there is no maximum to mark.
    if (&playback == &playing.back() && samples.size() > first) {
        std::ranges::max_element(std::span(samples).subspan(first), {}, &ClipSample::weight)->leads = true;
    }
}

}  // namespace engine
