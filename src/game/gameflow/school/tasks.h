#pragma once

// One task of a lesson: when it may start, when it is done, and how other components hear of it.

#include <vector>

#include "game/prelude.h"

namespace game {

/// A task's identity, through which everything that concerns the task meets.
class TaskObserver final : public DataAsset {
public:
    /// From a start until a stop or the completion.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    void StartTask();
    void StopTask();
    void Complete();

    Event<> OnTaskStarted;
    Event<Ref<TaskObserver>> OnTaskCompleted;
    Event<> OnStopTask;

private:
    bool active = false;
};

/// A task starts only while all of these are ready.
class TaskStartCondition : public Component {
public:
    static void Describe(Schema<TaskStartCondition>& schema);

    bool Ready() const { return ready; }
    void ReadyTask();
    void UnreadyTask();

    Event<Ref<TaskObserver>> OnConditionComplete;
    Event<Ref<TaskObserver>> OnConditionUncomplete;

private:
    Ref<TaskObserver> taskObserver;
    bool ready = false;
};

/// Ready once another task is completed.
class TaskTaskStartCondition final : public TaskStartCondition {
public:
    static void Describe(Schema<TaskTaskStartCondition>& schema);

private:
    void OnWake() override;

    Ref<TaskObserver> blockedTask;
};

/// Ready while the character is within a volume.
class TaskStartCollisionCondition final : public TaskStartCondition {
public:
    static void Describe(Schema<TaskStartCollisionCondition>& schema);

    void EnterCollision() { ReadyTask(); }
    void ExitCollision() { UnreadyTask(); }
};

/// A task is done when each of these has held once. It is tested in every frame while enabled, so content leaves it
/// disabled for its task to enable.
class TaskCompleteCondition : public Component {
public:
    bool Completed() const { return completed; }

    Event<Ref<TaskCompleteCondition>> OnConditionCompelete;

protected:
    virtual bool CheckCondition() = 0;
    void OnFrame() override;

private:
    bool completed = false;
};

class Task final : public Component {
public:
    static void Describe(Schema<Task>& schema);

    Ref<TaskObserver> TaskHandler() const { return taskHandler; }
    const std::vector<Ref<game::TaskStartCondition>>& TaskStartCondition() const { return taskStartConditions; }
    const std::vector<Ref<TaskCompleteCondition>>& TaskCompleteConditions() const { return taskCompleteConditions; }
    bool Completed() const { return completed; }

    /// Raised `taskStartDelay` seconds after all start conditions became ready; the lesson then starts the task.
    Event<Ref<TaskObserver>> OnTaskReady;

private:
    void OnWake() override;
    void OnDestroy() override;
    void CheckReady(Ref<TaskObserver> observer);
    void CheckStop(Ref<TaskObserver> observer);
    Routine AnnounceLater(Ref<TaskObserver> observer);
    void StartPolling();
    void StopPolling();
    void CheckComplete(Ref<TaskCompleteCondition> condition);

    std::vector<Ref<TaskCompleteCondition>> taskCompleteConditions;
    std::vector<Ref<game::TaskStartCondition>> taskStartConditions;
    Ref<TaskObserver> taskHandler;
    float taskStartDelay = 0;
    bool completed = false;
};

/// Base of a component that reacts to a task.
class TaskHandler : public Component {
public:
    static void Describe(Schema<TaskHandler>& schema);

protected:
    void OnWake() override;
    virtual void StopAction() {}
    virtual void StartedAction() {}
    virtual void CompletedAction(Ref<TaskObserver> /*observer*/) {}

    Ref<TaskObserver> taskObserver;
};

/// Hides an object until a task is completed; without a task, for good.
class TaskBlocker : public Component {
public:
    static void Describe(Schema<TaskBlocker>& schema);

protected:
    void OnStart() override;
    virtual void Init() {}
    /// May be empty.
    virtual Ref<SceneObject> FindObject() = 0;

private:
    void Show(bool shown);

    Ref<TaskObserver> task;
    Ref<SceneObject> blockObject;
};

}  // namespace game
