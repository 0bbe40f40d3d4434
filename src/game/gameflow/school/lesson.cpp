/*
 * Plays the tasks of a lesson in turn through events: a task that reports itself ready is begun if
 * none is current, or else queued until the current one completes. AddTask, NextTask, ClearTask
 * and ClearStoppedTask share currentTask and the handlers they add to or remove from the running
 * task. The other classes put the current level's lesson into the scene and log its start.
 */
#include "game/gameflow/school/lesson.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/gameflow/level_progress.h"
#include "game/services/analytics/analytics.h"

namespace game {

void SchoolLesson::Describe(Schema<SchoolLesson>& schema) {
    schema.Field("tasks", &SchoolLesson::tasks);
    schema.Field("lessonBreaker", &SchoolLesson::lessonBreaker);
}

void SchoolLesson::OnWake() {
    for (const Ref<Task>& task : tasks) {
        task->OnTaskReady.Add(this, &SchoolLesson::AddTask);
    }
    lessonBreaker->OnStopLesson.Add(this, &SchoolLesson::StopLesson);
}

void SchoolLesson::AddTask(Ref<TaskObserver> addedTask) {
    if (!currentTask) {
        Begin(addedTask);
        return;
    }
    if (addedTask != currentTask) {
        taskQueue.push_back(addedTask);
        // NextTask is needed only once something waits, so it is added here and not in Begin.
        currentTask->OnTaskCompleted.Add(this, &SchoolLesson::NextTask);
        currentTask->OnStopTask.Add(this, &SchoolLesson::ClearStoppedTask);
    }
    // Also reached when the current task itself becomes ready again, which is how a task stopped
    // while still current resumes.
    currentTask->StartTask();
}

void SchoolLesson::Begin(Ref<TaskObserver> task) {
    // Set before StartTask, so that handlers called during the start already see this task as
    // current.
    currentTask = task;
    task->OnTaskCompleted.Add(this, &SchoolLesson::ClearTask);
    task->StartTask();
}

void SchoolLesson::NextTask(Ref<TaskObserver> observer) {
    observer->OnTaskCompleted.Remove(this, &SchoolLesson::NextTask);
    if (!taskQueue.empty()) {
        const Ref<TaskObserver> next = taskQueue.front();
        taskQueue.pop_front();
        Begin(next);
    }
}

void SchoolLesson::ClearTask(Ref<TaskObserver> observer) {
    observer->OnTaskCompleted.Remove(this, &SchoolLesson::ClearTask);
    // NextTask may already have begun the successor on the same event; the comparison keeps that
    // one from being cleared.
    if (observer == currentTask) {
        currentTask = nullptr;
    }
}

void SchoolLesson::ClearStoppedTask() {
    if (currentTask) {
        std::exchange(currentTask, nullptr)->OnStopTask.Remove(this, &SchoolLesson::ClearStoppedTask);
    }
}

void SchoolLesson::StopLesson() {
    if (currentTask) {
        currentTask->StopTask();
    }
}

Ref<Task> SchoolLesson::FindTask(Ref<TaskObserver> observer) const {
    const auto found = std::ranges::find(tasks, observer, [](const Ref<Task>& task) { return task->TaskHandler(); });
    return found == tasks.end() ? nullptr : *found;
}

Ref<Task> SchoolLesson::FindOrReport(Ref<TaskObserver> observer, std::string_view kind) const {
    const Ref<Task> task = FindTask(observer);
    if (!task) {
        Log::Error(fmt::format("Для указанного задания не удалось найти соответствующее условие {}!", kind), this);
    }
    return task;
}

void LevelLesson::Describe(Schema<LevelLesson>& schema) {
    schema.Field("levelsInfo", &LevelLesson::levelsInfo);
    schema.Field("levelLesson", &LevelLesson::levelLesson);
}

void LevelLessonLoader::Describe(Schema<LevelLessonLoader>& schema) {
    schema.Field("levelLessons", &LevelLessonLoader::levelLessons);
    schema.Field("defaultLesson", &LevelLessonLoader::defaultLesson);
}

void LevelLessonLoader::OnWake() {
    // Among several entries for one level the first wins; a level without an entry gets
    // defaultLesson.
    const auto found = std::ranges::find(levelLessons, LocationInfoManager::CurrentLevelInfo(),
                                         [](const Ref<LevelLesson>& lesson) { return lesson->LevelInfo(); });
    Instantiate((found == levelLessons.end() ? defaultLesson : *found)->Lesson());
}

void SchoolStartedAnalytic::Describe(Schema<SchoolStartedAnalytic>& schema) {
    schema.Field("lessonIndex", &SchoolStartedAnalytic::lessonIndex);
}

void SchoolStartedAnalytic::OnStart() {
    // With lessonIndex 3 the event is Level_School_3_Started.
    AnaliticsBridge::LogEvent(fmt::format(LEVEL_SCHOOL_STARTED, lessonIndex));
}

namespace {

const Registration<SchoolLesson, LevelLesson, LevelLessonLoader, SchoolStartedAnalytic> registration;

}  // namespace
}  // namespace game
