/*
 * Declares the data fields of an authored state machine, completes the machine after loading and
 * refuses one that is inconsistent. For each layer, `OnLoaded` first merges the included states,
 * then derives the bone mask, then checks names and motions; the check must follow the merge,
 * since a transition may lead to an included state. The animator relies on this at run time, where
 * it looks up states and parameters without handling a missing one.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is compared.
// "Air.Jump" answers to itself and to "Jump", but not to "Air". An empty path answers to nothing,
// not even an empty name.
bool Answers(std::string_view path, std::string_view name) {
    return !path.empty() && (path == name || path.substr(path.rfind('.') + 1) == name);
}

void GatherStates(LayerDefinition& layer) {
    for (const Ref<AnimatorStates>& included : layer.include) {
        for (const auto& [path, state] : included->states) {
            // `emplace` does not overwrite, so a path already in the layer or in an earlier
            // include is an error instead of one state silently hiding another.
            if (!layer.states.emplace(path, state).second) {
                throw DataError(fmt::format("{} repeats the state \"{}\"", included->Path(), path));
            }
        }
    }
    // A state knows its path from its key alone, so this runs after the merge and covers included
    // states too.
    for (auto& [path, state] : layer.states) {
        state.path = path;
    }
}

BoneMask MaskOf(const std::vector<Bone>& tops) {
    BoneMask mask;
    for (const Bone bone : kBones) {
        // A bone belongs if it is named or its parent belongs. The parent's entry is read from the
        // mask being built, so `kBones` must list parents before their children.
        mask[static_cast<std::size_t>(bone)] =
            tops.empty() || std::ranges::count(tops, bone) > 0 || mask[static_cast<std::size_t>(ParentOf(bone))];
    }
    return mask;
}

/// Refuses what names a state or a parameter that does not exist.
class LayerCheck {
public:
    LayerCheck(const LayerDefinition& layer, const AnimatorParameters& parameters)
        : layer(layer), parameters(parameters) {}

    void Run() {
        where = fmt::format("layer \"{}\"", layer.name);
        // A layer may have no start state. It then plays nothing, and takes no transitions, until
        // a state is cross-faded in.
        if (!layer.start.empty()) {
            CheckState(layer.start);
        }
        CheckTransitions(layer.transitions);
        for (const auto& [path, state] : layer.states) {
            where = fmt::format("state \"{}\"", path);
            CheckMotion(state);
            CheckTransitions(state.transitions);
            // Both parameters are optional; an empty name means that none is used.
            for (const std::string& parameter : {state.speedParameter, state.mirrorParameter}) {
                if (!parameter.empty()) {
                    CheckParameter(parameter);
                }
            }
        }
    }

private:
    void Require(bool holds, std::string_view problem) const {
        if (!holds) {
            throw DataError(fmt::format("{}: {}", where, problem));
        }
    }

    void CheckState(const std::string& name) const {
        Require(layer.Find(name) != nullptr, fmt::format("there is no state \"{}\"", name));
    }

    void CheckParameter(const std::string& name) const {
        Require(parameters.contains(name), fmt::format("there is no parameter \"{}\"", name));
    }

    void CheckTransitions(const std::vector<AnimatorTransition>& transitions) const {
        for (const AnimatorTransition& transition : transitions) {
            CheckState(transition.to);
            for (const AnimatorCondition& condition : transition.when) {
                CheckParameter(condition.parameter);
            }
        }
    }

    void CheckMotion(const Motion& motion) const {
        // The length of a cycle is divided by the speed. A motion with neither a clip nor a blend
        // passes: it is a state that moves nothing.
        Require(motion.speed != 0, "\"speed\" must not be 0");
        if (motion.clip) {
            Require(motion.blend.empty(), R"(a motion has either a "clip" or a "blend")");
            // An own clock runs on without stopping at the end, which suits only a clip whose time
            // wraps.
            Require(motion.clip->Loops() || !motion.ownClock, "only a loop can have its own clock");
            // The animator writes each curve to the parameter of the same name, and a missing one
            // would throw during an update.
            for (const auto& [parameter, curve] : motion.clip->Curves()) {
                CheckParameter(parameter);
            }
        } else if (!motion.blend.empty()) {
            CheckParameter(motion.parameter);
            // Finds a neighbour that is not greater than the one before: 0, 1, 2 passes, while 0,
            // 1, 1 is refused. The search for the two motions around a value needs this order, and
            // equal positions would leave no distance between them.
            Require(std::ranges::adjacent_find(motion.blend, std::greater_equal(), &Motion::at) == motion.blend.end(),
                    "the motions of a blend must rise in \"at\"");
            std::ranges::for_each(motion.blend, [this](const Motion& child) { CheckMotion(child); });
        }
    }

    const LayerDefinition& layer;
    const AnimatorParameters& parameters;
    std::string where;
};

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Answers(path, name);
}

void Motion::Describe(Schema<Motion>& schema) {
    schema.Field("clip", &Motion::clip);
    schema.Field("parameter", &Motion::parameter);
    schema.Field("blend", &Motion::blend);
    schema.Field("at", &Motion::at);
    schema.Field("speed", &Motion::speed);
    schema.Field("mirror", &Motion::mirror);
    schema.Field("lean", &Motion::lean);
    schema.Field("ownClock", &Motion::ownClock);
}

bool Motion::Loops() const {
    // One clip that does not loop makes the whole blend stop at its end. A motion without clips
    // does not loop.
    return blend.empty() ? clip && clip->Loops() : std::ranges::all_of(blend, &Motion::Loops);
}

void AnimatorTransition::Describe(Schema<AnimatorTransition>& schema) {
    schema.Field("to", &AnimatorTransition::to);
    schema.Field("when", &AnimatorTransition::when);
    schema.Field("exitTime", &AnimatorTransition::exitTime);
    schema.Field("duration", &AnimatorTransition::duration);
}

// `path` is not a data field, since `GatherStates` sets it.
void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Inherit<Motion>();
    schema.Field("tag", &AnimatorState::tag);
    schema.Field("speedParameter", &AnimatorState::speedParameter);
    schema.Field("mirrorParameter", &AnimatorState::mirrorParameter);
    schema.Field("rootMotion", &AnimatorState::rootMotion);
    schema.Field("behaviours", &AnimatorState::behaviours);
    schema.Field("transitions", &AnimatorState::transitions);
}

std::string_view AnimatorState::Machine() const {
    // "Air.Jump" gives "Air", and "Jump" gives an empty view. The view points into `path`, so it
    // is valid no longer than the state.
    const std::size_t dot = path.rfind('.');
    return std::string_view(path).substr(0, dot == std::string::npos ? 0 : dot);
}

void AnimatorStates::Describe(Schema<AnimatorStates>& schema) {
    schema.Field("states", &AnimatorStates::states);
}

// `mask` is not a data field; it is derived from `bones` after loading.
void LayerDefinition::Describe(Schema<LayerDefinition>& schema) {
    schema.Field("name", &LayerDefinition::name);
    schema.Field("weight", &LayerDefinition::weight);
    schema.Field("bones", &LayerDefinition::bones);
    schema.Field("start", &LayerDefinition::start);
    schema.Field("states", &LayerDefinition::states);
    schema.Field("include", &LayerDefinition::include);
    schema.Field("machines", &LayerDefinition::machines);
    schema.Field("transitions", &LayerDefinition::transitions);
}

const AnimatorState* LayerDefinition::Find(std::string_view state) const {
    auto found = states.find(state);
    if (found == states.end()) {
        // A full path wins over a short name. If several states share the short name, the first in
        // path order is taken: "Land" finds "Air.Land" before "Ground.Land".
        found = std::ranges::find_if(states, [&](const auto& entry) { return Answers(entry.first, state); });
    }
    return found == states.end() ? nullptr : &found->second;
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("skeleton", &AnimatorController::skeleton);
    schema.Field("parameters", &AnimatorController::parameters);
    schema.Field("layers", &AnimatorController::layers);
}

void AnimatorController::OnLoaded() {
    if (layers.empty()) {
        throw DataError("\"layers\" is empty");
    }
    for (LayerDefinition& layer : layers) {
        GatherStates(layer);
        layer.mask = MaskOf(layer.bones);
        LayerCheck(layer, parameters).Run();
    }
}

const Registration<AnimatorStates, AnimatorController> registration;

}  // namespace engine
