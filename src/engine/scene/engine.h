#pragma once

#include <functional>
#include <optional>

#include "engine/core/run.h"

namespace engine {

/// The places in a frame at which the engine's systems run, in order.
enum class Phase {
    Devices,        ///< Device state of this frame, finished web requests, calls from other threads.
    Pointer,        ///< Pointer events of the interface, on-screen controls.
    Actions,        ///< Input actions.
    StepAnimation,  ///< In each physics step, after the components' OnStep.
    StepPhysics,    ///< In each physics step: simulation, then contacts.
    Animation,      ///< After OnFrame and routines, before OnAfterFrame.
    SceneChange,    ///< After what was destroyed in this frame is gone.
    Layout,
    Effects,  ///< Particles, sound and video.
    Storage,  ///< Last: what the frame stored reaches the disk, all of it in one write.
};

/// Has a system run in every frame. One stands at the end of the system's source file:
///
///     const SystemRegistration system(Phase::StepPhysics, [] { Service<PhysicsWorld>().Step(); });
///
/// The systems of one phase must not depend on their order.
struct SystemRegistration {
    SystemRegistration(Phase phase, void (*run)());
};

/// A run with a scene and a frame loop: what the game, playtest and the tests each hold one of.
class Engine {
public:
    explicit Engine(RunOptions options);
    /// Tells the components that the application quits, and destroys them.
    ~Engine();

    /// Runs one frame, all but drawing.
    void RunFrame(double realSeconds);

private:
    Run run;
};

/// The process, as the game sees it.
class Application {
public:
    /// Asks whoever runs the frames to stop after this one.
    static void Quit(int exitStatus = 0);
    /// Set once Quit was called.
    static std::optional<int> ExitStatus();

    static bool Focused();
    /// For the window: a change reaches the components' OnApplicationFocus or OnApplicationPause.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    static bool OnMainThread();
    /// Runs `action` now on the main thread; from any other, at the start of the next frame.
    static void RunOnMainThread(std::function<void()> action);
};

}  // namespace engine
