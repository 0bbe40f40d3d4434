/*
 * Runs coroutines that last over several frames. Start wraps a Routine in a RoutineTask; awaiting
 * a Wait stores in that task which coroutine to resume and on what condition, and ResumeDue tests
 * that condition later. A routine awaiting another transfers control straight to it, and the
 * promises link back to the callers, so the scheduler only ever resumes the innermost one.
 */
#include "engine/scene/routine.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineTask {
    std::optional<Routine> routine;
    Ref<Object> owner;
    std::coroutine_handle<> innermost;
    Wait wait;
    std::uint64_t waitingSinceFrame = 0;
    // While this is set, Stop only marks the task, since destroying a coroutine that is running is
    // undefined; Resume cleans up afterwards.
    bool executing = false;
    bool ended = false;
};

namespace {

// Sums of frame times miss a round figure by this much at most.
constexpr double kRounding = 1e-6;

bool IsDue(const RoutineTask& task) {
    if (Time::InStep() || task.wait.kind == Wait::Kind::Step) {
        return Time::InStep() && task.wait.kind == Wait::Kind::Step;
    }
    const double now = task.wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow();
    // The frame test makes even Seconds(0) wait: awaited in frame 10, it is due in frame 11 at the
    // earliest. A Frame wait has `until` 0, so that test alone decides.
    return task.waitingSinceFrame < Time::Frame() && now + kRounding >= task.wait.until;
}

}  // namespace

// The outermost routine has the no-op coroutine as its caller, so finishing it returns control to
// Resume.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    return finished.promise().caller;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle caller) const noexcept {
    // The awaited routine shares the caller's task, so a Wait inside it registers itself there as
    // the innermost.
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().failure) {
        std::rethrow_exception(handle.promise().failure);
    }
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RoutineTask& task = *waiting.promise().task;
    task.innermost = waiting;
    task.wait = *this;
    task.waitingSinceFrame = Time::Frame();
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait NextStep() {
    return {Wait::Kind::Step};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds};
}

bool RoutineHandle::Running() const {
    const auto held = task.lock();
    return held && !held->ended;
}

void RoutineHandle::Stop() const {
    if (const auto held = task.lock()) {
        held->ended = true;
        if (!held->executing) {
            held->routine.reset();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Ref<Object> owner, std::vector<RoutineHandle>& handles) {
    const auto task = std::make_shared<RoutineTask>();
    routine.handle.promise().task = task.get();
    task->innermost = routine.handle;
    task->routine.emplace(std::move(routine));
    task->owner = owner;
    tasks.push_back(task);
    handles.emplace_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::ResumeDue() {
    // By index: a resumed routine may start others, which wait their turn until the next call.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        // The reference survives growth of the list, because each task has its own allocation.
        if (RoutineTask& task = *tasks[index]; !task.ended && IsDue(task)) {
            Resume(task);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.executing = true;
    task.innermost.resume();
    task.executing = false;
    if (task.routine->handle.done()) {
        task.ended = true;
        // Rethrows what escaped the outermost routine, here where its owner can be named.
        Guarded(task.owner.Pointer(), [&] { task.routine->await_resume(); });
    }
    if (task.ended) {
        task.routine.reset();
    }
}

}  // namespace engine
