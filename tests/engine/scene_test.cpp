/*
 * Checks the component lifecycle, clock, routines, transforms and scene loading by running short
 * simulated games and comparing what they recorded. Tracer appends each callback to the shared
 * trace and then raises a static event, through which When lets a test act in the middle of a
 * callback. Walker appends a letter as its coroutine passes each wait, so the trace shows how far
 * it got. A test creates its TestRun first, hooks a callback before the moment it wants to catch,
 * then enters a scene written as JSON and advances it by frames or seconds.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/content/scenes.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestRun;

// Starts empty in every TestRun: the test of the three endings never clears it, yet expects
// exactly "abcd" in each pass.
const RunLocal<std::string> trace;

std::string TakeTrace() {
    return std::exchange(*trace, {});
}

/// Writes its callbacks into the trace, and lets a test step in at each.
class Tracer final : public Component {
public:
    // Static, so that a test can listen before the scene has created a Tracer and catch even its
    // wake.
    static inline StaticEvent<Ref<Tracer>, std::string> onCallback;

private:
    // The entry is written before the event is raised, so whatever a listener sets off appears
    // after the callback that caused it.
    void Note(const std::string& callback) {
        *trace += Owner().Name() + "." + callback + " ";
        onCallback(this, callback);
    }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

const Registration<Tracer> registration;

// Runs the action inside the named callback of the named object. The listener outlives this call
// and therefore copies its arguments.
void When(const std::string& name, const std::string& callback, std::function<void(Tracer&)> action) {
    Tracer::onCallback.Add([=](const Ref<Tracer>& tracer, const std::string& called) {
        if (called == callback && tracer->Owner().Name() == name) {
            action(*tracer);
        }
    });
}

playtest::Settings AtRate(int framesPerSecond) {
    playtest::Settings settings;
    settings.framesPerSecond = framesPerSecond;
    return settings;
}

TEST(Life, CallbacksComeInAuthoredOrderAlsoAfterAComponentWasSwitchedOffAndOn) {
    // At 50 frames a second each frame holds exactly one step.
    TestRun run(AtRate(50));
    run.Enter(R"({"name": "A", "Tracer": {}, "children": [{"name": "B", "Tracer": {"enabled": false}}]},
                 {"name": "C", "Tracer": {}}, {"name": "D", "active": false, "Tracer": {}})");
    // B's component is disabled, so it wakes without being enabled; D's whole object is inactive
    // and does not even wake.
    EXPECT_EQ(TakeTrace(), "A.wake A.enable B.wake C.wake C.enable ");
    run.RunFrame();
    EXPECT_EQ(TakeTrace(), "A.start C.start A.step C.step A.frame C.frame A.after C.after ");

    const Ref<SceneObject> a = Scene::FindNamed("A");
    a->SetActive(false);
    a->SetActive(true);
    Scene::FindNamed("C")->Destroy();
    run.RunFrame();
    // A keeps its place before C although it was enabled again, and start is not repeated. C still
    // takes part in the frame after Destroy and is retired at its end.
    EXPECT_EQ(TakeTrace(), "A.disable A.enable A.step C.step A.frame C.frame A.after C.after C.disable C.destroy ");
}

TEST(Life, AnObjectThatDestroysItselfWhileWakingIsNeverEnabled) {
    TestRun run;
    When("A", "wake", [](Tracer& tracer) { tracer.Owner().Destroy(); });
    run.Enter(R"({"name": "A", "Tracer": {}, "children": [{"name": "B", "Tracer": {}}]})");
    run.RunFrame();
    // A gets no disable because it was never enabled, and B, whose parent died first, never wakes.
    EXPECT_EQ(TakeTrace(), "A.wake A.destroy ");
}

TEST(Life, AnExceptionIsLoggedAndTheFrameGoesOn) {
    TestRun run;
    std::string source;
    Log::onLine.Add([&](const LogLine& line) { source = line.source; });
    // Calling through an empty reference throws inside B's frame callback; C, which comes after
    // it, must still get its own.
    When("B", "frame", [](Tracer&) { Ref<SceneObject>()->Destroy(); });
    run.Enter(R"({"name": "A", "children": [{"name": "B", "Tracer": {}}]}, {"name": "C", "Tracer": {}})");
    run.RunFrame();
    EXPECT_THAT(TakeTrace(), HasSubstr("B.frame C.frame"));
    EXPECT_EQ(source, "A/B:Tracer");
    // The listener refers to the local source, so it has to go before the test returns.
    Log::onLine.Clear();
}

TEST(Life, WhatIsMovedWhileASceneIsDestroyedIsStillRetired) {
    TestRun run;
    run.Enter(R"({"name": "A", "Tracer": {}}, {"name": "Kept", "Tracer": {}}, {"name": "Drawn", "Tracer": {}})");
    const Ref<SceneObject> kept = Scene::FindNamed("Kept");
    const Ref<SceneObject> drawn = Scene::FindNamed("Drawn");
    kept->KeepAcrossScenes();
    drawn->KeepAcrossScenes();
    run.RunFrame();
    // Drawn was kept across scenes, but joins A while A is being torn down and so must be retired
    // with it.
    When("A", "disable", [=](Tracer& tracer) { drawn->SetParent(tracer.Owner()); });
    run.Enter("");
    EXPECT_THAT(TakeTrace(), HasSubstr("A.disable A.destroy Drawn.disable Drawn.destroy"));
    run.RunFrame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(drawn);
}

TEST(Time, StepsKeepTheirPaceAtAnyFrameRateAndStopWhilePaused) {
    // Steps come 50 to the second: a frame holds 2.5 of them at 20 frames a second and about 0.35
    // at 144, yet two seconds give 100 each time.
    for (const int rate : {20, 60, 144}) {
        TestRun run(AtRate(rate));
        run.Wait(2);
        EXPECT_EQ(Time::StepCount(), 100) << rate;
        Time::SetScale(0);
        run.Wait(1);
        EXPECT_EQ(Time::StepCount(), 100) << rate;
        EXPECT_NEAR(Time::RealNow() - Time::Now(), 1, 1e-6);
    }
}

class Walker final : public Component {
public:
    Routine Walk() {
        *trace += "a";
        co_await NextFrame();
        // Walk stays suspended until Rest has ended, so "c" has to wait for the game second inside
        // it.
        co_await Rest();
        *trace += "c";
        onRested();
        *trace += "d";
        co_await RealSeconds(1);
        *trace += "e";
        throw std::runtime_error("tripped");
    }

    Event<> onRested;

private:
    Routine Rest() {
        *trace += "b";
        co_await Seconds(1);
    }
};

TEST(Routines, WaitInGameAndRealTimeAndGoOnWhileTheComponentIsDisabled) {
    TestRun run;
    const Ref<Walker> walker = SceneObject::Create("Walker")->Add<Walker>();
    const RoutineHandle walk = walker->StartRoutine(walker->Walk());
    walker->SetEnabled(false);
    EXPECT_EQ(*trace, "a");
    Time::SetScale(0);
    run.Wait(3);
    // NextFrame resumes even at scale 0, but Seconds counts game time and stays stuck after "b".
    EXPECT_EQ(*trace, "ab");
    Time::SetScale(1);
    run.Wait(1);
    EXPECT_EQ(*trace, "abcd");
    // RealSeconds ignores the scale, so the routine reaches its throw, which ends it and puts the
    // message in the log.
    Time::SetScale(0);
    run.Wait(1);
    EXPECT_FALSE(walk.Running());
    EXPECT_THAT(run.TakeLog(LogLevel::Exception), ElementsAre("tripped"));
}

TEST(Routines, EndWithTheirObjectEvenFromInsideAListener) {
    const std::function<void(Walker&)> endings[] = {
        [](Walker& walker) { walker.StopAllRoutines(); },
        [](Walker& walker) { walker.Owner().Destroy(); },
        [](Walker& walker) {
            // Deactivating the object ends its routines for good, unlike disabling the component;
            // activating it again does not revive them.
            walker.Owner().SetActive(false);
            walker.Owner().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        TestRun run;
        const Ref<Walker> walker = SceneObject::Create("Walker")->Add<Walker>();
        walker->onRested.Add([&] { end(*walker); });
        walker->StartRoutine(walker->Walk());
        run.Wait(5);
        // The listener runs between "c" and "d". The body still continues to its next wait, but is
        // not resumed for "e".
        EXPECT_EQ(*trace, "abcd");
    }
}

TEST(Routines, DelayedCallsAndTweensOutliveDeactivationButNotDestruction) {
    TestRun run;
    const Ref<Walker> walker = SceneObject::Create("Walker")->Add<Walker>();
    float value = -1;
    // The delay leaves value untouched at 0.9 s; at 1.5 s the tween is half way, 10 + 0.5 * 10 =
    // 15, and by 2.5 s it has ended. The call due at 4 s is lost with the component.
    walker->StartTween(
        {.from = 10, .to = 20, .seconds = 1, .delay = 1, .ease = Ease::Linear}, [&](float now) { value = now; },
        [] { *trace += "done"; });
    walker->CallAfter(4, [] { *trace += "late"; });
    walker->Owner().SetActive(false);
    run.Wait(0.9);
    EXPECT_EQ(value, -1);
    run.Wait(0.6);
    EXPECT_NEAR(value, 15, 0.01f);
    run.Wait(1);
    EXPECT_EQ(value, 20);
    walker->Destroy();
    run.Wait(5);
    EXPECT_EQ(*trace, "done");
}

TEST(Transform, ReparentingKeepsTheWorldPlacementAndBadValuesAreRefused) {
    TestRun run;
    run.Enter(R"({"name": "Parent", "position": [1, 2, 3], "rotation": [10, 70, 0], "scale": 2},
                 {"name": "Child", "position": [5, 0, 0], "rotation": [0, 30, 0]})");
    const Ref<SceneObject> child = Scene::FindNamed("Child");
    child->SetParent(Scene::FindNamed("Parent"));
    child->SetPosition({0, std::nanf(""), 0});
    EXPECT_LT(glm::distance(child->Position(), Vec3(5, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->WorldScale(), Vec3(1)), 1e-5f);
    EXPECT_LT(Angle(child->Rotation(), Euler(0, 30, 0)), 0.01f);
    EXPECT_THAT(run.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Child")));
    // Parent would become a child of its own child, closing a loop.
    EXPECT_THROW(child->Parent()->SetParent(child), std::logic_error);
}

TEST(Transform, WhatStepsMoveIsDrawnAtAnEvenPace) {
    TestRun run(AtRate(144));
    When("A", "step",
         [](Tracer& tracer) { tracer.Owner().SetPosition(tracer.Owner().Position() + kRight * Time::Delta()); });
    run.Enter(R"({"name": "A", "Tracer": {}, "children": [{"name": "Hat"}]})");
    run.Wait(0.1);
    const Ref<SceneObject> hat = Scene::FindNamed("Hat");
    // Steps move A by 0.02 only 50 times a second, so many of the 144 frames hold none. The drawn
    // position must still advance by 1/144 in each, also for a child that merely follows.
    for (int frame = 0; frame < 20; ++frame) {
        const float before = hat->DrawPosition().x;
        run.RunFrame();
        EXPECT_NEAR(hat->DrawPosition().x - before, 1.0f / 144, 1e-5f);
    }
}

TEST(Scenes, LoadOverSeveralFramesAndLeaveTheOldOneWhenTheyFail) {
    TestRun run;
    // Other is listed only to give Good the index 1.
    run.Write("scene_list.json", R"(["Other", "Good"])");
    run.Write("scenes/Good.json", R"({"children": [{"name": "New"}]})");
    run.Write("scenes/Bad.json", R"({"children": [{"Tracer": {"colour": 1}}]})");
    run.Enter(R"({"name": "Old"})");

    const auto bad = Scenes::LoadAsync("Bad");
    ASSERT_TRUE(run.WaitUntil(1, [&] { return bad->done; }));
    EXPECT_THAT(bad->error, HasSubstr("scenes/Bad.json:1"));
    EXPECT_TRUE(Scene::FindNamed("Old"));

    const auto good = Scenes::LoadAsync("Good");
    run.RunFrame();
    EXPECT_THAT(good->progress, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    ASSERT_TRUE(run.WaitUntil(1, [&] { return good->done; }));
    EXPECT_FALSE(Scene::FindNamed("Old"));
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

}  // namespace
