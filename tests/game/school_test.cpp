/*
 * Tests the school's lessons at three levels. A small lesson built in the test shows in which
 * order tasks queue and start; a real lesson, played by script, shows that slowed time ends
 * whenever its task is interrupted; and a locally served configuration shows that locks and exam
 * time can be set from outside. The scripted lessons continue from the exact spot where the
 * previous script left the athlete.
 */
#include <gmock/gmock.h>

#include "game/gameflow/level_progress.h"
#include "game/gameflow/school/lesson.h"
#include "playtest/athlete.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace {

using namespace game;
using testing_support::TestRun;

/// A lesson of three tasks that the test makes ready and completes, with a trace of their starts.
class Queue : public testing::Test {
protected:
    Queue() {
        std::string tasks;
        // Each piece begins with a comma, so that it can follow the lesson object. A task and its
        // start condition share one observer, named as a part of the tasks asset.
        for (const char* name : {"A", "B", "C"}) {
            const std::string observer = std::string("\"tasks/") + name + "\"";
            tasks += std::string(R"(, {"name": ")") + name + R"(", "TaskStartCollisionCondition": {"taskObserver": )" +
                     observer + R"(}, "Task": {"taskStartConditions": ["."], "taskHandler": )" + observer + "}}";
        }
        run.Write("tasks.json", R"({"type": "TaskObserver", "assets": {"A": {}, "B": {}, "C": {}}})");
        run.Enter(
            R"({"RagdollLessonBreaker": {}, "SchoolLesson": {"lessonBreaker": ".", "tasks": ["#A", "#B", "#C"]}})" +
            tasks);
        for (const char* name : {"A", "B", "C"}) {
            // Subscribing needs the scene's tasks, so it comes after Enter. The captured name
            // points to a string literal and stays valid after the loop.
            Observer(name)->OnTaskStarted.Add([this, name] { starts += name; });
        }
    }

    static Ref<TaskObserver> Observer(const char* name) { return Scene::FindNamed(name)->Get<Task>()->TaskHandler(); }
    static Ref<TaskObserver> Current() { return Scene::Find<SchoolLesson>()->CurrentTask(); }

    void Ready(const char* name) {
        // The collision marks the task as ready, and the frames give the lesson time to notice it.
        Scene::FindNamed(name)->Send("EnterCollision");
        run.RunFrames(2);
    }

    std::string starts;
    TestRun run;
};

TEST_F(Queue, EachQueuedTaskStartsTheRunningOneAgainAndAllStartWhenItCompletes) {
    Ready("A");
    Ready("B");
    Ready("C");
    Observer("A")->Complete();
    // A starts alone, and again as B and then C join the queue, which gives "AAA". Completing A
    // starts both others at once and leaves C as the current task. Making A ready again afterwards
    // starts nothing.
    EXPECT_EQ(starts, "AAABC");
    EXPECT_EQ(Current(), Observer("C"));
    Ready("A");
    EXPECT_EQ(starts, "AAABC");
}

TEST_F(Queue, ABrokenLessonKeepsItsQueueForTheNextAttempt) {
    Ready("A");
    Ready("B");
    Scene::Find<LessonBreaker>()->BreakLesson();
    EXPECT_FALSE(Current());
    Ready("A");
    Observer("A")->Complete();
    // A starts once, and again when B is queued. After the break it starts a third time, and
    // completing it starts B, which was never made ready again, so the queue outlived the break.
    EXPECT_EQ(starts, "AAAB");
}

/// The second lesson, with the athlete past the gap and the roll task slowing time.
class SlowedTask : public testing::Test {
protected:
    SlowedTask() {
        // Chosen before the scene opens, since the school begins with the current mission.
        LocationInfoManager::SetMission(2);
        run.Play("open School");
        Reach();
    }

    ~SlowedTask() override { EXPECT_EQ(run.ErrorCount(), 0); }

    // Ends standing still with time slowed to 0.45, the state from which each test interrupts the
    // task. The retry test runs it a second time.
    void Reach() {
        run.Play(R"(until 12 window Briefing2
                    wait 0.5
                    tap Begin
                    until 8 ability Locomotion
                    leap -6 0 8
                    leap -6 1.2 13
                    go -6 0 19
                    leap -6 0 31
                    stick 0 0
                    until 5 timescale 0.45)");
    }

    void Finish() {
        // Goes on from where Reach stopped. Once the duck is done, the time scale and the physics
        // step must both be back to normal.
        run.Play(R"(go -6 0 33
                    duck -6 0 42
                    until 3 timescale 1
                    expect step 0.02
                    go -6 0.7 46
                    stick 0 1
                    until 6 window SchoolWin)");
    }

    TestRun run;
};

TEST_F(SlowedTask, StopsForAFallAndStartsAgainAfterTheRespawn) {
    // Steps back into the gap. Time has to be normal during the fall and slow again once the
    // athlete has respawned.
    run.Play(R"(stick 0 -1
                until 20 ability FallAbility
                stick 0 0
                until 4 timescale 1
                expect step 0.02
                until 12 timescale 0.45)");
    Finish();
}

TEST_F(SlowedTask, GoesOnAfterAPause) {
    // Pausing sets the time scale to 0, and resuming must bring back 0.45 and not full speed.
    run.Play("tap PauseButton\nwait 2\nexpect timescale 0\ntap Resume\nuntil 4 timescale 0.45");
    Finish();
}

TEST_F(SlowedTask, BeginsAfreshAfterARetry) {
    // Leaving the lesson has to restore normal time by the loading scene, or the retried lesson
    // would begin in slow motion.
    run.Play("tap PauseButton\nwait 1\ntap Retry\nuntil 1 scene Loading\nexpect timescale 1\nexpect step 0.02");
    run.Play("until 12 window Briefing2\nexpect active:HintCard false");
    Reach();
    Finish();
}

TEST_F(SlowedTask, LeavesNormalTimeBehindOnTheWayToTheMenu) {
    run.Play("tap PauseButton\nwait 1\ntap Menu\nuntil 1 scene Loading\nexpect timescale 1\nexpect step 0.02");
}

TEST(SchoolBalance, TheServerSetsTheLocksAndTheExamsTime) {
    // Declared before the run, so that it is destroyed after it and can answer for as long as the
    // game lives.
    testing_support::LoopbackServer server;
    TestRun run;
    // With no stars yet, a limit of 2 locks the next lesson, while 0 opens the exam. The two Play
    // buttons expected below are therefore the first lesson's and the exam's.
    run.UseConfiguration(server, R"({"balance": {"version": "2", "config": {
        "School": {"StarsToNextLesson": 2, "StarsToExam": 0, "ExamTime": 20}}}})");
    run.Play(R"(boot
                tap AcceptPolicy
                until 30 window Offer
                wait 0.5
                tap LeaveOffer
                wait 1
                tap School
                wait 0.5
                expect buttons Play,Play,Back)");
    EXPECT_THAT(run.Read("text:lesson2/LockText"), testing::HasSubstr("2 stars"));
    // The exam lasts 20, so after 15 there is no result yet, and the loss must follow within the
    // next 12.
    run.Play(R"(tap exam/Play
                until 12 window Briefing5
                wait 0.5
                tap Begin
                wait 15
                expect result none
                until 12 window SchoolLose
                expect errors 0)");
}

}  // namespace
