#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// How Component::StartTween moves a number.
struct Tween {
    float from = 0;
    float to = 1;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::Out;
    bool realTime = false;
};

/// A piece of behaviour on a scene object. Override the callbacks that you need; the others cost nothing. An exception
/// in one is logged with the object's path, and the frame goes on.
class Component : public Object {
public:
    using SchemaRoot = Component;
    static void Describe(Schema<Component>& schema);
    ~Component() override;

    SceneObject& Owner() const { return *owner; }
    std::string Path() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from OnEnable until OnDisable.
    bool ActiveAndEnabled() const { return live; }
    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    /// Once, when the object first becomes active, even if the component is disabled. Its whole template exists and all
    /// references are bound, but components later in authored order have not woken yet.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which it is enabled.
    virtual void OnStart() {}
    /// Each physics step, before animation and simulation. Like the next two, in the order of creation.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// Each frame, after routines and animation.
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only if it has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The world transform differs from when it was last read. It comes in the middle of a write: only take note.
    virtual void OnTransformChanged() {}

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, but not when only
    /// the component is disabled. On an inactive object it does not start, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls and tweens go on while the object is inactive, and end when the component is destroyed.
    RoutineHandle CallAfter(float gameSeconds, std::function<void()> action);
    RoutineHandle CallAfterReal(float realSeconds, std::function<void()> action);
    /// Calls `apply` each frame, last with exactly `tween.to`, and then `done`.
    RoutineHandle StartTween(Tween tween, std::function<void(float)> apply, std::function<void()> done = {});
    void CancelDelayedCalls();

    /// Adds a member function or a lambda to an event until this component is disabled: call it in OnEnable. To listen
    /// until the component is destroyed, `event.Add(this, ...)` is enough.
    template <class AnyEvent, class Listener>
    void Listen(AnyEvent& event, Listener listener) {
        subscriptions.push_back(event.Add(SelfFor(listener), std::move(listener)));
    }

    /// Wraps a lambda that captures `this`, to hand to something that may outlive this component.
    template <class Function>
    auto WhileAlive(Function function) const {
        return [life = Life(), function = std::move(function)](auto&&... arguments) {
            if (life.Alive()) {
                function(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Which of the frequent callbacks T overrides. A private override cannot be named here, which also tells.
    template <class T>
    static constexpr unsigned TypeTraits() {
        using Inherited = void (Component::*)();
        return (requires {
                   { &T::OnStep } -> std::same_as<Inherited>;
               }
                    ? 0
                    : kStep) |
               (requires {
                   { &T::OnFrame } -> std::same_as<Inherited>;
               }
                    ? 0
                    : kFrame) |
               (requires {
                   { &T::OnAfterFrame } -> std::same_as<Inherited>;
               }
                    ? 0
                    : kAfterFrame) |
               (requires {
                   { &T::OnTransformChanged } -> std::same_as<Inherited>;
               }
                    ? 0
                    : kTransformChanged);
    }

private:
    friend class SceneObject;
    friend class SceneState;

    static constexpr unsigned kStep = 1;
    static constexpr unsigned kFrame = 2;
    static constexpr unsigned kAfterFrame = 4;
    static constexpr unsigned kTransformChanged = 8;

    template <class Member, class Class>
    Class* SelfFor(Member Class::*) {
        return dynamic_cast<Class*>(this);
    }
    template <class Lambda>
    Component* SelfFor(const Lambda&) {
        return this;
    }

    bool Overrides(unsigned callback) const { return (Type().Traits() & callback) != 0; }
    bool PendingDestruction() const { return doomed || owner->PendingDestruction(); }
    /// Runs the callbacks that bring it in line with its own flag and its object's.
    void Refresh();
    void SetLive(bool value);

    SceneObject* owner = nullptr;
    std::uint64_t serial = 0;
    bool enabled = true;
    bool live = false;
    bool woken = false;
    bool waking = false;
    bool scheduled = false;  // It has started and stands in the lists of the frame loop.
    bool doomed = false;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> delayedCalls;
    std::vector<Subscription> subscriptions;
};

}  // namespace engine
