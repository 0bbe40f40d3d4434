/*
 * Brings a component's callbacks in line with its own flag and its object's activity, and starts
 * and stops its routines. Changes of state go through Refresh, which wakes it once, then SetLive,
 * which runs OnEnable or OnDisable only on a real change. Routines and delayed calls have separate
 * lists, so either can be stopped without the other.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_state.h"

namespace engine {
namespace {

Routine CallWhenDue(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

Routine PlayTween(Tween tween, std::function<void(float)> apply, std::function<void()> done) {
    // Time runs from minus the delay: with a delay of 0.5 and 1 second of tween, values start
    // after 0.5 seconds and end at 1.5. A tween of zero seconds leaves the loop before the
    // division.
    for (float elapsed = -tween.delay;;) {
        co_await NextFrame();
        elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
        if (elapsed >= tween.seconds) {
            break;
        }
        if (elapsed >= 0) {
            apply(glm::mix(tween.from, tween.to, Eased(tween.ease, elapsed / tween.seconds)));
        }
    }
    apply(tween.to);
    if (done) {
        done();
    }
}

RoutineHandle StartAmong(std::vector<RoutineHandle>& handles, Routine routine, Component& owner) {
    std::erase_if(handles, [](const RoutineHandle& handle) { return !handle.Running(); });
    return Service<RoutineScheduler>().Start(std::move(routine), owner, handles);
}

void StopAll(std::vector<RoutineHandle>& handles) {
    // The list is emptied first, so that whatever a stop sets off cannot alter the one being
    // walked.
    for (const RoutineHandle& handle : std::exchange(handles, {})) {
        handle.Stop();
    }
}

}  // namespace

void Component::Describe(Schema<Component>& schema) {
    schema.Field("enabled", &Component::enabled);
    schema.Operation("SetEnabled", &Component::SetEnabled);
}

Component::~Component() {
    StopAllRoutines();
    CancelDelayedCalls();
}

std::string Component::Path() const {
    return (owner ? owner->Path() : "") + ":" + Type().Name();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Refresh needs an owner; without one, only the flag is kept.
    if (owner) {
        Refresh();
    }
}

void Component::Destroy() {
    if (!std::exchange(doomed, true)) {
        SceneState::Get().DestroyLater(this);
    }
}

void Component::Refresh() {
    if (!woken && owner->ActiveInHierarchy() && !PendingDestruction()) {
        woken = true;
        // SetEnabled within OnWake leads back here. This flag holds off SetLive until OnWake is
        // done, so a component that disables itself there gets no OnEnable.
        waking = true;
        Guarded(this, [this] { OnWake(); });
        waking = false;
    }
    if (woken && !waking) {
        // Once destruction is pending, a live component may stay live, but one that is not cannot
        // become so.
        SetLive(enabled && owner->ActiveInHierarchy() && (live || !PendingDestruction()));
    }
}

void Component::SetLive(bool value) {
    if (std::exchange(live, value) == value) {
        return;
    }
    SceneState::Get().NoteStructureChange();
    if (live) {
        SceneState::Get().Schedule(*this);
        Guarded(this, [this] { OnEnable(); });
        return;
    }
    // Listeners go before OnDisable runs, so events raised in it no longer reach them.
    for (Subscription& subscription : std::exchange(subscriptions, {})) {
        subscription.Cancel();
    }
    Guarded(this, [this] { OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->ActiveInHierarchy()) {
        Log::Warning("A routine is not started on an inactive object", this);
        return {};
    }
    return StartAmong(routines, std::move(routine), *this);
}

void Component::StopAllRoutines() {
    StopAll(routines);
}

RoutineHandle Component::CallAfter(float gameSeconds, std::function<void()> action) {
    return StartAmong(delayedCalls, CallWhenDue(Seconds(gameSeconds), std::move(action)), *this);
}

RoutineHandle Component::CallAfterReal(float realSeconds, std::function<void()> action) {
    return StartAmong(delayedCalls, CallWhenDue(RealSeconds(realSeconds), std::move(action)), *this);
}

RoutineHandle Component::StartTween(Tween tween, std::function<void(float)> apply, std::function<void()> done) {
    return StartAmong(delayedCalls, PlayTween(tween, std::move(apply), std::move(done)), *this);
}

void Component::CancelDelayedCalls() {
    StopAll(delayedCalls);
}

}  // namespace engine
