#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/animation/animator_layer.h"
#include "engine/animation/ik_pass.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace engine {

enum class AnimatorClock {
    Step,      ///< Once in each physics step: for characters, whose moves must not depend on the frame rate.
    Frame,     ///< Each frame, in game time.
    RealTime,  ///< Each frame, also while the game is paused.
};

/// Plays a controller on its object and those below: a figure's bones, properties, root motion and events.
///
/// One update takes authored transitions, advances the clocks, raises `onMove`, poses the figure layer by layer with an
/// `onIkPass` after the base layer and each other that shows, and sends the clips' events. Disabled, it leaves the
/// objects alone; when its object is deactivated it forgets its states and parameters.
///
/// An unknown parameter or state is logged as an error, once, and otherwise ignored.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Ref<AnimatorController> Controller() const { return controller; }

    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// Moves it one step of `deltaTime` towards the value, which it would all but reach in twice `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    /// Makes the state current at once, from its start even if it is playing, and fades it in over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    AnimatorStateInfo CurrentState(int layer = 0);

    int LayerCount();
    float LayerWeight(int layer);
    /// The base layer's stays 1.
    void SetLayerWeight(int layer, float weight);

    /// The root motion of the last update, in world space.
    Vec3 DeltaPosition() const { return deltaPosition; }
    /// To be multiplied onto the object's rotation.
    Quat DeltaRotation() const { return deltaRotation; }
    /// Whether root motion moves the object when nothing listens to `onMove`.
    bool ApplyRootMotion() const { return applyRootMotion; }
    void SetApplyRootMotion(bool apply) { applyRootMotion = apply; }

    /// Empty when the controller has no skeleton.
    Ref<SceneObject> BoneObject(Bone bone);

    /// The root motion is known. A listener takes it upon itself to move the object.
    Event<> onMove;
    /// Listeners set the goals of the pass, which lives only during the call.
    Event<IkPass*> onIkPass;

private:
    friend class AnimatorSystem;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Everything starts from here, since other components may call before this one has woken.
    void Prepare();
    AnimatorLayer& LayerAt(int layer);
    AnimatorParameter* FindParameter(std::string_view name);
    void ReportUnknown(std::string_view kind, std::string_view name);
    void Enter(int layer, const AnimatorState& state, float fadeSeconds);
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void PlayNamed(const std::string& state) { CrossFade(state, 0); }

    void Update(float seconds);
    void AdvanceLayer(int layer, float seconds);
    void DriveParameters();
    void MoveRoot();
    void PoseFigure();
    void DriveProperties();
    void SendEvents();

    Ref<AnimatorController> controller;
    AnimatorClock clock = AnimatorClock::Frame;
    bool applyRootMotion = false;

    AnimatorParameters parameters;
    std::vector<AnimatorLayer> layers;
    std::optional<Rig> rig;
    PropertyMixer properties;
    std::vector<AnimatorParameter*> driven;  // By curves, in the last update.
    std::set<std::string> reported;
    Vec3 deltaPosition{0};
    Quat deltaRotation{1, 0, 0, 0};
    bool prepared = false;
};

}  // namespace engine
