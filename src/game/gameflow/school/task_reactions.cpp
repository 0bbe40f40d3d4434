// What a task does to time, windows, objects and the in-level interface. Only content names these.

#include "game/gameflow/school/tasks.h"
#include "game/gameflow/window_facade.h"
#include "game/interface/windows/window_agregator.h"

namespace game {
namespace {

/// Slows time while its task runs. The physics step shrinks with it, so that motion stays smooth.
class TaskTimeScaler final : public TaskHandler {
public:
    static void Describe(Schema<TaskTimeScaler>& schema) {
        schema.Inherit<TaskHandler>();
        schema.Field("disabledTimeScale", &TaskTimeScaler::disabledTimeScale);
        schema.Operation("ResetDeltaTime", &TaskTimeScaler::ResetDeltaTime);
    }

    void ResetDeltaTime() { SetPace(1); }

private:
    static constexpr float SCALE_SPEED = 5;
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    static void SetPace(float scale) {
        Time::SetScale(scale);
        Time::SetStep(scale * FIXED_DELTA_TIME);
    }

    void StartedAction() override { ChangeTo(disabledTimeScale); }
    void CompletedAction(Ref<TaskObserver>) override { ChangeTo(1); }
    void StopAction() override { ChangeTo(1); }
    void OnDestroy() override { ResetDeltaTime(); }

    void ChangeTo(float target) {
        change->Stop();
        *change = StartRoutine(Approach(target));
    }

    /// A slow pace is held, so that it returns after a pause; normal time is reached exactly.
    static Routine Approach(float target) {
        constexpr float kCloseEnough = 0.02f;
        for (bool done = false; !done; co_await NextFrame()) {
            if (Time::Scale() > 0) {
                const float scale = Lerp(Time::Scale(), target, Time::Delta() * SCALE_SPEED);
                SetPace(std::abs(scale - target) < kCloseEnough ? target : scale);
                done = target == 1 && Time::Scale() == 1;
            }
        }
    }

    /// One for all tasks: two changes at once would hold time between their targets for good.
    static inline RunLocal<RoutineHandle> change;

    float disabledTimeScale = 1;
};

class TaskWindowOpener final : public TaskHandler {
public:
    static void Describe(Schema<TaskWindowOpener>& schema) {
        schema.Inherit<TaskHandler>();
        schema.Field("taskWindowAsset", &TaskWindowOpener::taskWindowAsset);
    }

private:
    void StartedAction() override { WindowAgregator::SetWindow(taskWindowAsset); }

    Ref<WindowAsset> taskWindowAsset;
};

class TaskWindowCloser final : public TaskHandler {
public:
    static void Describe(Schema<TaskWindowCloser>& schema) {
        schema.Inherit<TaskHandler>();
        schema.Field("taskWindow", &TaskWindowCloser::taskWindow);
    }

private:
    void CompletedAction(Ref<TaskObserver>) override { StopAction(); }

    void StopAction() override {
        // Closing a closed window would take whichever one is open out of the history.
        if (taskWindow->ActiveAndEnabled()) {
            taskWindow->OnClose();
        }
    }

    Ref<Window> taskWindow;
};

/// Hides its object when its task ends.
class TaskDisabler : public TaskHandler {
    void CompletedAction(Ref<TaskObserver>) override { StopAction(); }
    void StopAction() override { Owner().SetActive(false); }
};

/// Shows its object only while its task runs.
class TaskEnabler final : public TaskDisabler {
    void OnWake() override {
        TaskDisabler::OnWake();
        Owner().SetActive(taskObserver->Active());
    }
    void StartedAction() override { Owner().SetActive(true); }
};

class TaskView final : public Component {
public:
    static void Describe(Schema<TaskView>& schema) { schema.Field("taskObject", &TaskView::taskObject); }

    Ref<SceneObject> taskObject;
};

/// Hides a part of the in-level interface.
class GameWindowTaskBlocker : public TaskBlocker {
protected:
    virtual Ref<SceneObject> GetObjectFromFacade() const = 0;

    Ref<GameWindowFacade> gameWindowFacade;

private:
    void Init() override { gameWindowFacade = Scene::Find<GameWindowFacade>(); }
    Ref<SceneObject> FindObject() override { return gameWindowFacade ? GetObjectFromFacade() : nullptr; }
};

template <auto kPart>
class PartBlocker : public GameWindowTaskBlocker {
    Ref<SceneObject> GetObjectFromFacade() const override {
        const auto part = std::invoke(kPart, *gameWindowFacade);
        return part ? &part->Owner() : nullptr;
    }
};

template <auto kControl>
class ControlBlocker : public GameWindowTaskBlocker {
    Ref<SceneObject> GetObjectFromFacade() const override {
        const auto controls = gameWindowFacade->GameControls();
        return controls ? std::invoke(kControl, *controls) : nullptr;
    }
};

class CheckPointsTaskBlocker final : public PartBlocker<&GameWindowFacade::CheckPoints> {};
class MiniMapTaskBlocker final : public PartBlocker<&GameWindowFacade::MiniMap> {};
class BigMapTaskBlocker final : public PartBlocker<&GameWindowFacade::BigMap> {};
class UpperPanelTaskBloker final : public PartBlocker<&GameWindowFacade::GameUpperGradientFacade> {};
class JumpButtonTaskBlocker final : public ControlBlocker<&GameMobileControllerFacade::HighActionButton> {};
class RollButtonTaskBlocker final : public ControlBlocker<&GameMobileControllerFacade::LowActionButton> {};
class SpeedBoosterTaskBlocker final : public ControlBlocker<&GameMobileControllerFacade::SpeedBooster> {};
class TimeBoosterTaskBlocker final : public ControlBlocker<&GameMobileControllerFacade::TimeBooster> {};

const Registration<TaskTimeScaler, TaskWindowOpener, TaskWindowCloser, TaskDisabler, TaskEnabler, TaskView,
                   CheckPointsTaskBlocker, MiniMapTaskBlocker, BigMapTaskBlocker, UpperPanelTaskBloker,
                   JumpButtonTaskBlocker, RollButtonTaskBlocker, SpeedBoosterTaskBlocker, TimeBoosterTaskBlocker>
    registration;

}  // namespace
}  // namespace game
