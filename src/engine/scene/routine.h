#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

struct RoutineTask;

/// A coroutine that a component runs over several frames (Component::StartRoutine):
///
///     Routine Door::CloseLater(float delay) {
///         co_await Seconds(delay);
///         co_await Swing();  // another Routine
///     }
///
/// Write it as a member function and take its parameters by value: the captures of a lambda and the targets of
/// references are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. Every wait lasts at least until the next frame or step.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, GameTime, RealTime, Step };

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

    Kind kind = Kind::Frame;
    double until = 0;
};

Wait NextFrame();
/// Until the end of the next physics step.
Wait NextStep();
/// Game time: it does not pass while the game is paused.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Names a started routine, delayed call or tween. Dropping it lets that run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool Running() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> task;
};

/// Resumes routines in the order they were started. Components and the frame loop use it; the game does not.
class RoutineScheduler {
public:
    /// Lists the routine in `handles` and then runs its first stretch, which may thus already stop it. `owner` is named
    /// when it throws.
    RoutineHandle Start(Routine routine, Ref<Object> owner, std::vector<RoutineHandle>& handles);
    /// Resumes those that are due: during a physics step the ones that wait for it, otherwise the rest.
    void ResumeDue();

private:
    static void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> tasks;
};

}  // namespace engine
