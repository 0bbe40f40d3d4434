/*
 * Carries a lesson's task from its start conditions to its completion by way of events. The
 * conditions report to a Task, which waits out its delay and announces the task; a listener is
 * then expected to call StartTask on the observer. That start switches on the completion
 * conditions, and once all have held the Task calls Complete. Handlers and blockers hear of this
 * from the shared observer alone, so they must be subscribed before the events are raised.
 */
#include "game/gameflow/school/tasks.h"

#include <algorithm>

namespace game {

void TaskObserver::StartTask() {
    active = true;
    OnTaskStarted();
}

void TaskObserver::StopTask() {
    active = false;
    OnStopTask();
}

// A completion does not raise OnStopTask as well, so a handler with something to undo has to do it
// in both CompletedAction and StopAction.
void TaskObserver::Complete() {
    active = false;
    OnTaskCompleted(this);
}

void TaskStartCondition::Describe(Schema<TaskStartCondition>& schema) {
    schema.Field("taskObserver", &TaskStartCondition::taskObserver);
}

void TaskStartCondition::ReadyTask() {
    ready = true;
    OnConditionComplete(taskObserver);
}

void TaskStartCondition::UnreadyTask() {
    ready = false;
    OnConditionUncomplete(taskObserver);
}

void TaskTaskStartCondition::Describe(Schema<TaskTaskStartCondition>& schema) {
    schema.Inherit<TaskStartCondition>();
    schema.Field("blockedTask", &TaskTaskStartCondition::blockedTask);
}

void TaskTaskStartCondition::OnWake() {
    blockedTask->OnTaskCompleted.Add(this, &TaskTaskStartCondition::ReadyTask);
}

void TaskStartCollisionCondition::Describe(Schema<TaskStartCollisionCondition>& schema) {
    schema.Inherit<TaskStartCondition>();
    schema.Operation("EnterCollision", &TaskStartCollisionCondition::EnterCollision);
    schema.Operation("ExitCollision", &TaskStartCollisionCondition::ExitCollision);
}

void TaskCompleteCondition::OnFrame() {
    if (!completed && CheckCondition()) {
        // Set before the event, in which Task::CheckComplete counts this condition too. It is not
        // cleared again, so a condition that has held once stays met after a restart.
        completed = true;
        OnConditionCompelete(this);
        SetEnabled(false);
    }
}

void Task::Describe(Schema<Task>& schema) {
    schema.Field("taskCompleteConditions", &Task::taskCompleteConditions);
    schema.Field("taskStartConditions", &Task::taskStartConditions);
    schema.Field("taskHandler", &Task::taskHandler);
    schema.Field("taskStartDelay", &Task::taskStartDelay);
}

void Task::OnWake() {
    // With no conditions, no event would ever call CheckReady, so the delay runs from waking.
    if (taskStartConditions.empty()) {
        StartRoutine(AnnounceLater(taskHandler));
    }
    for (const Ref<game::TaskStartCondition>& condition : taskStartConditions) {
        condition->OnConditionComplete.Add(this, &Task::CheckReady);
        condition->OnConditionUncomplete.Add(this, &Task::CheckStop);
    }
    taskHandler->OnTaskStarted.Add(this, &Task::StartPolling);
    taskHandler->OnStopTask.Add(this, &Task::StopPolling);
    taskHandler->OnTaskCompleted.Add(this, [this] { completed = true; });
}

void Task::OnDestroy() {
    // The observer outlives the scene: a lesson left in mid-task would begin the next time with that task's hints up.
    taskHandler->SetActive(false);
}

void Task::CheckReady(Ref<TaskObserver> observer) {
    if (!completed &&
        std::ranges::all_of(taskStartConditions, [](const auto& condition) { return condition->Ready(); })) {
        // Ends a wait already begun, so that one announcement follows: with a delay of 2 seconds
        // and a second report after 1, it comes at 3.
        StopAllRoutines();
        StartRoutine(AnnounceLater(observer));
    }
}

void Task::CheckStop(Ref<TaskObserver> observer) {
    if (!completed) {
        observer->StopTask();
    }
}

Routine Task::AnnounceLater(Ref<TaskObserver> observer) {
    co_await Seconds(taskStartDelay);
    OnTaskReady(observer);
}

void Task::StartPolling() {
    for (const Ref<TaskCompleteCondition>& condition : taskCompleteConditions) {
        condition->SetEnabled(true);
        condition->OnConditionCompelete.Add(this, &Task::CheckComplete);
    }
}

void Task::StopPolling() {
    for (const Ref<TaskCompleteCondition>& condition : taskCompleteConditions) {
        condition->SetEnabled(false);
        condition->OnConditionCompelete.Remove(this, &Task::CheckComplete);
    }
}

// Reached only through a condition's event, so a task with no completion conditions is not
// completed from here.
void Task::CheckComplete(Ref<TaskCompleteCondition> condition) {
    condition->OnConditionCompelete.Remove(this, &Task::CheckComplete);
    if (std::ranges::all_of(taskCompleteConditions, [](const auto& each) { return each->Completed(); })) {
        taskHandler->Complete();
    }
}

void TaskHandler::Describe(Schema<TaskHandler>& schema) {
    schema.Field("taskObserver", &TaskHandler::taskObserver);
}

// An override must call this, as TaskEnabler does, or its actions are not called.
void TaskHandler::OnWake() {
    taskObserver->OnTaskStarted.Add(this, &TaskHandler::StartedAction);
    taskObserver->OnTaskCompleted.Add(this, &TaskHandler::CompletedAction);
    taskObserver->OnStopTask.Add(this, &TaskHandler::StopAction);
}

void TaskBlocker::Describe(Schema<TaskBlocker>& schema) {
    schema.Field("task", &TaskBlocker::task);
}

void TaskBlocker::OnStart() {
    if (task) {
        task->OnTaskCompleted.Add(this, [this] { Show(true); });
    }
    // Init goes first because FindObject may need what it finds: GameWindowTaskBlocker looks up
    // the facade there.
    Init();
    blockObject = FindObject();
    Show(false);
}

void TaskBlocker::Show(bool shown) {
    if (blockObject) {
        blockObject->SetActive(shown);
    }
}

namespace {

const Registration<TaskObserver, TaskTaskStartCondition, TaskStartCollisionCondition, Task> registration;

}  // namespace
}  // namespace game
