/*
 * Drives a frame from start to end: work posted by other threads first, then the registered
 * systems phase by phase, with component callbacks, routines, physics steps and destruction
 * between them. Systems enter through SystemRegistration, which appends a function to the list of
 * its phase, and RunFrame walks those lists in a fixed order. Focus, pause, exit status and the
 * posted actions sit in one shared ApplicationState service, whose mutex covers the queue of
 * actions.
 */
#include "engine/scene/engine.h"

#include <map>
#include <mutex>
#include <thread>

#include "engine/scene/scene_state.h"

namespace engine {
namespace {

struct ApplicationState {
    std::optional<int> exitStatus;
    bool focused = true;
    bool paused = false;
    // Evaluated on the thread that constructs this state, so the main thread must be the first to
    // ask for the service.
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

std::vector<void (*)()>& SystemsOf(Phase phase) {
    // Being local to the function, the map is built on first use, so registrations in any source
    // file can run before main in whatever order.
    static std::map<Phase, std::vector<void (*)()>> systems;
    return systems[phase];
}

void RunSystems(Phase phase) {
    for (const auto system : SystemsOf(phase)) {
        Guarded(nullptr, system);
    }
}

void RunPosted() {
    ApplicationState& application = Service<ApplicationState>();
    std::unique_lock lock(application.postedMutex);
    // The queue is emptied under the lock and run after its release, so other threads can post
    // meanwhile; what they add waits for the next frame.
    const auto actions = std::exchange(application.posted, {});
    lock.unlock();
    for (const auto& action : actions) {
        Guarded(nullptr, action);
    }
}

void RunPhysicsStep(SceneState& scene) {
    scene.RunSteps();
    RunSystems(Phase::StepAnimation);
    RunSystems(Phase::StepPhysics);
    // Still inside the step, so this resumes just the routines that wait for a step.
    Service<RoutineScheduler>().ResumeDue();
}

}  // namespace

SystemRegistration::SystemRegistration(Phase phase, void (*run)()) {
    SystemsOf(phase).push_back(run);
}

Engine::Engine(RunOptions options) : run(std::move(options)) {
    Service<ApplicationState>();  // Notes which thread is the main one.
}

Engine::~Engine() {
    SceneState& scene = SceneState::Get();
    scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // A component may ask for a singleton while it is destroyed, which makes that anew: hence a second sweep.
    scene.DestroyRoots(true);
    // The first sweep spares kept objects; these two take them as well.
    scene.DestroyRoots(false);
    scene.DestroyRoots(false);
}

void Engine::RunFrame(double realSeconds) {
    Clock& clock = Service<Clock>();
    SceneState& scene = SceneState::Get();
    clock.BeginFrame(realSeconds);

    RunPosted();
    RunSystems(Phase::Devices);
    RunSystems(Phase::Pointer);
    RunSystems(Phase::Actions);
    scene.RunStarts();
    // Runs zero, one or several steps in a frame, as the clock decides.
    while (clock.BeginStep()) {
        RunPhysicsStep(scene);
        clock.EndStep();
    }
    scene.RunFrames();
    Service<RoutineScheduler>().ResumeDue();
    RunSystems(Phase::Animation);
    scene.RunAfterFrames();
    // What appeared during this frame must not be drawn before it has started.
    scene.RunStarts();

    // Before layout, so that a new scene is drawn in place from its first frame.
    scene.DestroyCondemned();
    RunSystems(Phase::SceneChange);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Effects);
    RunSystems(Phase::Storage);
}

void Application::Quit(int exitStatus) {
    std::optional<int>& status = Service<ApplicationState>().exitStatus;
    // The first call wins: Quit(3) followed by Quit(0) leaves 3.
    status = status.value_or(exitStatus);
}

std::optional<int> Application::ExitStatus() {
    return Service<ApplicationState>().exitStatus;
}

bool Application::Focused() {
    return Service<ApplicationState>().focused;
}

void Application::SetFocused(bool focused) {
    // The flag already holds the new value when the components are told, and setting the same
    // value again tells them nothing.
    if (std::exchange(Service<ApplicationState>().focused, focused) != focused) {
        SceneState::Get().Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(Service<ApplicationState>().paused, paused) != paused) {
        SceneState::Get().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    }
}

bool Application::OnMainThread() {
    return Service<ApplicationState>().mainThread == std::this_thread::get_id();
}

void Application::RunOnMainThread(std::function<void()> action) {
    if (OnMainThread()) {
        action();
        return;
    }
    ApplicationState& application = Service<ApplicationState>();
    const std::scoped_lock lock(application.postedMutex);
    application.posted.push_back(std::move(action));
}

}  // namespace engine
