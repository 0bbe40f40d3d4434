#pragma once

#include <deque>
#include <vector>

#include "game/gameflow/level_data.h"
#include "game/gameflow/school/lesson_breaker.h"
#include "game/gameflow/school/tasks.h"

namespace game {

/// Runs its tasks one at a time, in the order in which they become ready. A task that becomes ready while another runs
/// waits in a queue, and the running one is started once more; lessons that chain their tasks never see that.
class SchoolLesson final : public Component {
public:
    static void Describe(Schema<SchoolLesson>& schema);

    Ref<TaskObserver> CurrentTask() const { return currentTask; }
    void AddTask(Ref<TaskObserver> addedTask);
    /// Stops the current task. It starts again when it next becomes ready.
    void StopLesson();

    Ref<Task> FindTask(Ref<TaskObserver> observer) const;
    /// The task's first condition of that type. A task that is not the lesson's is logged.
    template <class T>
    Ref<T> FindComleteCondition(Ref<TaskObserver> observer) const {
        const Ref<Task> task = FindOrReport(observer, "завершения");
        return task ? FirstOf<T>(task->TaskCompleteConditions()) : nullptr;
    }
    template <class T>
    Ref<T> FindStartCondition(Ref<TaskObserver> observer) const {
        const Ref<Task> task = FindOrReport(observer, "начала");
        return task ? FirstOf<T>(task->TaskStartCondition()) : nullptr;
    }

private:
    template <class T, class Condition>
    static Ref<T> FirstOf(const std::vector<Ref<Condition>>& conditions) {
        for (const Ref<Condition>& condition : conditions) {
            if (const Ref<T> typed = condition.template As<T>()) {
                return typed;
            }
        }
        return nullptr;
    }

    void OnWake() override;
    Ref<Task> FindOrReport(Ref<TaskObserver> observer, std::string_view kind) const;
    void Begin(Ref<TaskObserver> task);
    void NextTask(Ref<TaskObserver> observer);
    void ClearTask(Ref<TaskObserver> observer);
    void ClearStoppedTask();

    std::vector<Ref<Task>> tasks;
    Ref<LessonBreaker> lessonBreaker;
    std::deque<Ref<TaskObserver>> taskQueue;
    Ref<TaskObserver> currentTask;
};

/// The lesson that is played on a level.
class LevelLesson final : public DataAsset {
public:
    static void Describe(Schema<LevelLesson>& schema);

    Ref<LevelsInfo> LevelInfo() const { return levelsInfo; }
    Ref<SchoolLesson> Lesson() const { return levelLesson; }

private:
    Ref<LevelsInfo> levelsInfo;
    Ref<SchoolLesson> levelLesson;
};

/// Puts the current level's lesson into the scene.
class LevelLessonLoader final : public Component {
public:
    static void Describe(Schema<LevelLessonLoader>& schema);

private:
    void OnWake() override;

    std::vector<Ref<LevelLesson>> levelLessons;
    Ref<LevelLesson> defaultLesson;
};

/// Tells analytics that a lesson has begun.
class SchoolStartedAnalytic final : public Component {
public:
    static void Describe(Schema<SchoolStartedAnalytic>& schema);

private:
    static constexpr std::string_view LEVEL_SCHOOL_STARTED = "Level_School_{0}_Started";

    void OnStart() override;

    int lessonIndex = 0;
};

}  // namespace game
