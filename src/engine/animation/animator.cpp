/*
 * Steps the enabled animators on their chosen clock and turns what their layers play into
 * parameters, root motion, bone poses, properties and events. An update first advances each layer,
 * which leaves a list of weighted clip samples, and the steps after it read those samples. The
 * runtime state is built from the controller on first use, and built again after the object was
 * deactivated. State changes asked for by callers and those from transitions meet in `Enter`,
 * which also tells the behaviours.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"

namespace engine {

/// Updates the enabled animators, in the order in which they were enabled.
class AnimatorSystem {
public:
    static void Run(AnimatorClock clock, float seconds) {
        // Loops over a copy, since an update can enable or disable animators and so change the
        // list. An animator in the copy may have been disabled by an earlier one, so each is
        // tested just before its turn.
        for (const Ref<Animator>& animator : std::vector(*animators)) {
            if (animator && animator->ActiveAndEnabled() && animator->clock == clock) {
                Guarded(&*animator, [&] { animator->Update(seconds); });
            }
        }
    }

    static inline RunLocal<std::vector<Ref<Animator>>> animators;
};

namespace {

/// Nothing when none of the layer's clips moves a figure.
std::optional<Pose> PoseOf(const AnimatorLayer& layer, float& weight) {
    std::optional<Pose> blended;
    weight = 0;
    for (const ClipSample& sample : layer.Samples()) {
        if (!sample.clip->Body() || sample.weight <= 0) {
            continue;
        }
        Pose pose = sample.clip->Body()->PoseAt(sample.Time());
        if (sample.mirror) {
            pose.Mirror();
        }
        pose.Lean(sample.lean);
        weight += sample.weight;
        if (blended) {
            // Dividing by the weight so far gives a running weighted mean. With weights 0.5, 0.3
            // and 0.2 the second pose is blended in by 0.3 / 0.8 and the third by 0.2 / 1, so each
            // ends with its own share.
            blended->Blend(pose, sample.weight / weight);
        } else {
            blended = pose;
        }
    }
    return blended;
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller);
    schema.Field("clock", &Animator::clock);
    schema.Field("applyRootMotion", &Animator::applyRootMotion);
    schema.Operation("SetTrigger", &Animator::SetTriggerNamed);
    schema.Operation("Play", &Animator::PlayNamed);
}

float Animator::GetFloat(std::string_view name) {
    const AnimatorParameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    SetFloat(name, value, 0, 0);
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    AnimatorParameter* parameter = FindParameter(name);
    if (!parameter) {
        return;
    }
    // A value that is not finite is refused before damping, where it would stay in the value and
    // velocity that later steps start from.
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("the animator parameter \"{}\" cannot be {}", name, value), this);
    } else if (dampTime > 0) {
        parameter->value = SmoothDamp(parameter->value, value, parameter->velocity, dampTime, deltaTime);
    } else {
        parameter->value = value;
        // A later damped call then starts from rest, not with the speed of an earlier one.
        parameter->velocity = 0;
    }
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    // A layer out of range throws, while an unknown state is merely reported.
    if (const AnimatorState* found = LayerAt(layer).Definition().Find(state)) {
        Enter(layer, *found, seconds);
    } else {
        ReportUnknown("state", state);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    return LayerAt(layer).Info(parameters);
}

int Animator::LayerCount() {
    Prepare();
    return static_cast<int>(layers.size());
}

float Animator::LayerWeight(int layer) {
    return LayerAt(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    LayerAt(layer).weight = layer == 0 ? 1 : Clamp01(weight);
}

Ref<SceneObject> Animator::BoneObject(Bone bone) {
    Prepare();
    return rig ? rig->ObjectOf(bone) : nullptr;
}

void Animator::OnWake() {
    Prepare();
}

void Animator::OnEnable() {
    AnimatorSystem::animators->emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(*AnimatorSystem::animators, Ref<Animator>(this));
    // If just the component was disabled, the states and parameters stay and play on when it is
    // enabled again. With the object inactive, the next `Prepare` starts afresh.
    if (!Owner().ActiveInHierarchy()) {
        prepared = false;
    }
}

void Animator::Prepare() {
    // The flag is set before the work, so a nested call returns at once.
    if (std::exchange(prepared, true)) {
        return;
    }
    layers.clear();
    // These point into `parameters`, so they must go before it is replaced.
    driven.clear();
    rig.reset();
    // A copy, so that animators sharing a controller each have their own values.
    parameters = controller ? controller->Parameters() : AnimatorParameters();
    if (!controller) {
        return;
    }
    for (const LayerDefinition& definition : controller->Layers()) {
        layers.emplace_back(definition);
    }
    if (const Ref<Skeleton> skeleton = controller->GetSkeleton()) {
        rig.emplace(Owner(), skeleton).Show(skeleton->Rest());
    }
}

AnimatorLayer& Animator::LayerAt(int layer) {
    // `LayerCount` also prepares the animator, so every access by index finds the layers built.
    if (layer < 0 || layer >= LayerCount()) {
        throw std::out_of_range(fmt::format("the animator has no layer {}", layer));
    }
    return layers[static_cast<std::size_t>(layer)];
}

AnimatorParameter* Animator::FindParameter(std::string_view name) {
    Prepare();
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        ReportUnknown("parameter", name);
        return nullptr;
    }
    return &found->second;
}

void Animator::ReportUnknown(std::string_view kind, std::string_view name) {
    // The set outlives `Prepare`, so a message is not repeated after the object is reactivated.
    const auto [message, isNew] = reported.insert(fmt::format("the animator has no {} \"{}\"", kind, name));
    if (isNew) {
        Log::Error(*message, this);
    }
}

void Animator::Enter(int layer, const AnimatorState& state, float fadeSeconds) {
    const LayerDefinition& definition = LayerAt(layer).Definition();
    const AnimatorState* previous = LayerAt(layer).Current();
    // Must be read before the layer enters the new state, because `CurrentState` describes the
    // newest one. The behaviours are told afterwards, when the animator already reports the new
    // state.
    const AnimatorStateInfo left = CurrentState(layer);
    LayerAt(layer).Enter(state, fadeSeconds);
    const AnimatorStateInfo entered = CurrentState(layer);

    const auto tell = [&](const std::vector<Ref<StateBehaviour>>& behaviours, const auto& call) {
        for (const Ref<StateBehaviour>& behaviour : behaviours) {
            Guarded(this, [&] { call(*behaviour); });
        }
    };
    if (previous) {
        tell(previous->behaviours, [&](StateBehaviour& behaviour) { behaviour.OnStateExit(*this, left, layer); });
    }
    const auto machine = definition.machines.find(state.Machine());
    // Going from "Ground.Run" to "Air.Jump" enters the machine "Air"; going on to "Air.Fall" does
    // not. A first state counts as coming from outside.
    if (machine != definition.machines.end() && (!previous || previous->Machine() != state.Machine())) {
        tell(machine->second, [&](StateBehaviour& behaviour) { behaviour.OnStateMachineEnter(*this); });
    }
    tell(state.behaviours, [&](StateBehaviour& behaviour) { behaviour.OnStateEnter(*this, entered, layer); });
}

void Animator::Update(float seconds) {
    if (LayerCount() == 0) {
        return;
    }
    // All layers advance before any sample is used, since the steps below combine the samples of
    // several layers.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        AdvanceLayer(layer, seconds);
    }
    // Runs after the transitions were chosen, so a curve's value can first affect them in the next
    // update.
    DriveParameters();
    MoveRoot();
    PoseFigure();
    DriveProperties();
    SendEvents();
}

void Animator::AdvanceLayer(int layer, float seconds) {
    const LayerDefinition& definition = LayerAt(layer).Definition();
    // The start state is entered here and not in `Prepare`, so its behaviours are told within an
    // update. `OnLoaded` refuses names that `Find` cannot resolve, hence the unchecked results
    // here and below.
    if (!LayerAt(layer).Current() && !definition.start.empty()) {
        Enter(layer, *definition.Find(definition.start), 0);
    }
    // At most one transition is taken per layer and update. The layer is looked up again after
    // each `Enter`, because a behaviour may deactivate the object, after which the layers are
    // rebuilt.
    if (const AnimatorTransition* transition = LayerAt(layer).TakeTransition(parameters)) {
        Enter(layer, *definition.Find(transition->to), transition->duration);
    }
    LayerAt(layer).Advance(seconds, parameters);
}

void Animator::DriveParameters() {
    // A parameter whose curve has stopped playing goes back to 0 instead of keeping its last
    // value.
    for (AnimatorParameter* parameter : driven) {
        parameter->value = 0;
    }
    driven.clear();
    for (const AnimatorLayer& layer : layers) {
        for (const ClipSample& sample : layer.Samples()) {
            for (const auto& [name, curve] : sample.clip->Curves()) {
                AnimatorParameter* parameter = &parameters.at(name);
                // The first curve to reach a parameter in this update clears it, which overrides a
                // value set by a caller; further curves add to it. Two clips whose curves give 1,
                // at weights 0.25 and 0.75 in a layer of weight 1, add up to 1.
                if (std::ranges::count(driven, parameter) == 0) {
                    driven.push_back(parameter);
                    parameter->value = 0;
                }
                parameter->value += curve.Evaluate(sample.Time()) * sample.weight * layer.weight;
            }
        }
    }
}

void Animator::MoveRoot() {
    Vec3 travel(0);
    float turn = 0;
    // Root motion comes from the base layer alone.
    for (const ClipSample& sample : LayerAt(0).Samples()) {
        if (const BodyMotion* body = sample.clip->Body()) {
            const RootPlace step = body->RootBetween(sample.from, sample.to);
            travel += (sample.mirror ? Mirrored(step.position) : step.position) * sample.rootWeight;
            turn += (sample.mirror ? -step.yaw : step.yaw) * sample.rootWeight;
        }
    }
    SceneObject& object = Owner();
    deltaPosition = object.TransformDirection(travel * object.WorldScale());
    deltaRotation = AngleAxis(turn, kUp);
    // Both deltas are set by now, so a listener can read them. Having one replaces the automatic
    // move, whatever `applyRootMotion` says.
    if (onMove.ListenerCount() > 0) {
        Guarded(this, [&] { onMove(); });
    } else if (applyRootMotion) {
        object.SetPosition(object.Position() + deltaPosition);
        object.SetRotation(object.Rotation() * deltaRotation);
    }
}

void Animator::PoseFigure() {
    if (!rig) {
        return;
    }
    const Skeleton& skeleton = *controller->GetSkeleton();
    Pose pose = skeleton.Rest();
    for (int index = 0; index < LayerCount(); ++index) {
        const AnimatorLayer& layer = LayerAt(index);
        float covered = 0;
        const std::optional<Pose> layerPose = layer.weight > 0 ? PoseOf(layer, covered) : std::nullopt;
        if (layerPose) {
            // `covered` is the summed weight of the clips that have a body. A layer of weight 0.5
            // whose clips cover 0.8 is blended in by 0.4, within its mask.
            pose.Blend(*layerPose, layer.weight * covered, layer.Definition().mask);
        }
        // The base layer gets its pass even when no clip moves the figure, over the rest pose. It
        // is solved before the next layer is blended.
        if ((layerPose || index == 0) && onIkPass.ListenerCount() > 0) {
            IkPass pass(skeleton, *rig->ObjectOf(Bone::Hips)->Parent(), pose, index);
            Guarded(this, [&] { onIkPass(&pass); });
            pass.Solve();
        }
    }
    rig->Show(pose);
}

void Animator::DriveProperties() {
    for (const AnimatorLayer& layer : layers) {
        for (const ClipSample& sample : layer.Samples()) {
            for (const PropertyTrack& track : sample.clip->Tracks()) {
                properties.Add(Owner(), track, sample.Time(), sample.weight * layer.weight);
            }
        }
    }
    // Applied once, after every layer has added its share.
    properties.Apply();
}

void Animator::SendEvents() {
    // Gathered first: a receiver may change the states, or add events.
    std::vector<AnimationEvent> due;
    for (const AnimatorLayer& layer : layers) {
        for (const ClipSample& sample : layer.Samples()) {
            // In a blend just the leading clip sends events: with walk at 0.3 and run at 0.7, one
            // set of footsteps is heard. A state that is fading out has no leading clip.
            if (sample.leads && layer.weight > 0) {
                std::ranges::copy_if(sample.clip->Events(), std::back_inserter(due),
                                     [&](const AnimationEvent& event) { return sample.Passed(event.moment); });
            }
        }
    }
    for (const AnimationEvent& event : due) {
        Owner().Send(event.call, event.value);
    }
}

const SystemRegistration stepSystem(Phase::StepAnimation,
                                    [] { AnimatorSystem::Run(AnimatorClock::Step, Time::Delta()); });
// Two passes, so animators in game time go before those in real time, whatever order they were
// enabled in.
const SystemRegistration frameSystem(Phase::Animation, [] {
    AnimatorSystem::Run(AnimatorClock::Frame, Time::Delta());
    AnimatorSystem::Run(AnimatorClock::RealTime, Time::RealDelta());
});
const Registration<Animator> registration;

}  // namespace engine
