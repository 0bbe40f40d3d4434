/*
 * Plays small controllers written as JSON and checks the motion, poses, events and property values
 * that come out. Most tests build a Stage, which writes the shared clips, enters a scene with one
 * figure and finds its Animator; they then set parameters or cross-fade, let simulated time run
 * and read the result. Event calls and state behaviours append to one shared list of strings, so
 * their order can be compared exactly. The last two tests bring content of their own, one for
 * interface properties and one for content that must be refused.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestRun;

// Starts empty in a new run: tests that build a Stage inside a loop compare the whole list without
// clearing it first.
RunLocal<std::vector<std::string>> heard;

class AnimationProbe final : public Component {
public:
    static void Describe(Schema<AnimationProbe>& schema) {
        schema.Field("tint", &AnimationProbe::tint);
        schema.Operation("Note", &AnimationProbe::Note);
    }
    void Note(const std::string& text) { heard->push_back(text); }

    Color tint;
};

// Sits in the controller both on the machine Climb and on the state Climb.Hang. On the machine it
// reports entry into the group, on the state it reports that state's own enter and exit, so one
// entry into Hang gives two lines and not four.
class NotingBehaviour final : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        heard->push_back(fmt::format("enter {}", state.path));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        heard->push_back(fmt::format("exit {}", state.path));
    }
    void OnStateMachineEnter(Animator&) override { heard->push_back("machine"); }
};

const Registration<AnimationProbe, NotingBehaviour> registration;

// Key and event times under "t" are fractions of the clip's length: corner lasts 0.6 seconds and
// its event at 1 comes at the end. stride travels 2 metres in 0.5 seconds, which is 4 metres a
// second at full weight. The second layer starts at weight 0, so the waving arm stays out of the
// pose until a test raises the weight.
constexpr std::string_view kMoves = R"({"type": "AnimationClip", "assets": {
  "stand": {"poses": "athlete/poses", "loop": true, "length": 5, "keys": [{"t": 0, "pose": "stand"}]},
  "stride": {"poses": "athlete/poses", "loop": true, "length": 0.5, "travel": [0, 0, 2],
    "keys": [{"t": 0, "pose": "ready"}], "curves": {"Foot": [[0, 0], [1, 1]]},
    "events": [{"t": 0, "call": "Note", "value": "first"}, {"t": 0.5, "call": "Note", "value": "second"}]},
  "corner": {"poses": "athlete/poses", "length": 0.6, "events": [{"t": 1, "call": "Note", "value": "end"}], "keys": [
    {"t": 0, "pose": "squat", "handR": [0.2, 1.0, 0.3, -90]},
    {"t": 0.5, "pose": "squat", "root": [0.1, 0.05, 0.05], "handR": "hold", "feet": "hold"},
    {"t": 1, "pose": "squat", "root": [0.2, 0.1, 0.1], "yaw": 40, "handR": "hold", "feet": ["hold", 30]}]},
  "wave": {"poses": "athlete/poses", "keys": [{"t": 0, "pose": "squat", "arms": [180]}]},
  "controller": {"type": "AnimatorController", "skeleton": "athlete/skeleton",
    "parameters": {"Forward": 0, "Rate": 1, "Foot": 0, "Mirror": false},
    "layers": [
      {"start": "Move", "machines": {"Climb": [{"type": "NotingBehaviour"}]}, "states": {
        "Move": {"parameter": "Forward", "speedParameter": "Rate",
          "blend": [{"at": 0, "clip": "#stand", "ownClock": true}, {"at": 1, "clip": "#stride"}]},
        "Fall": {"clip": "#stand", "rootMotion": false},
        "Climb.Hang": {"clip": "#stand", "behaviours": [{"type": "NotingBehaviour"}]},
        "Climb.Corner": {"clip": "#corner", "tag": "Hang", "mirrorParameter": "Mirror"}}},
      {"weight": 0, "bones": ["RightUpperArm"], "start": "Wave", "states": {"Wave": {"clip": "#wave"}}}]}}})";

// The moves must be written before Enter, because the scene names the controller inside them.
struct Stage : TestRun {
    explicit Stage(int framesPerSecond = 50) : TestRun({.framesPerSecond = framesPerSecond}) {
        Write("moves.json", kMoves);
        Enter(R"({"name": "Actor", "AnimationProbe": {}, "children": [{"template": "athlete/figure"}],
                  "Animator": {"controller": "moves/controller", "clock": "Step", "applyRootMotion": true}})");
        animator = Scene::Find<Animator>();
    }

    Vec3 Position() const { return animator->Owner().Position(); }
    Vec3 At(Bone bone) const { return animator->BoneObject(bone)->Position(); }
    // Clears the list after the cross-fade, which drops what behaviours say on entry but keeps
    // clip events, as those are sent once frames run.
    void Restart(std::string_view state) {
        animator->CrossFade(state, 0);
        heard->clear();
    }

    Ref<Animator> animator;
};

TEST(Animator, RootMotionCoversTheSameDistanceAtAnyFrameRate) {
    for (const int framesPerSecond : {20, 60, 144}) {
        Stage stage(framesPerSecond);
        stage.animator->SetFloat("Forward", 1);
        int steps = 0;
        Vec3 travelled(0);
        // Sums the first 100 steps alone, since the number of steps in 3 seconds may differ by one
        // or two between frame rates. At 0.02 seconds a step that is 2 seconds of stride at 4
        // metres a second, hence 8 metres. With a listener present the Animator leaves the object
        // where it is.
        stage.animator->onMove.Add([&] { travelled += ++steps <= 100 ? stage.animator->DeltaPosition() : Vec3(0); });
        stage.Wait(3);
        EXPECT_NEAR(travelled.z, 8, 1e-3) << framesPerSecond;
        EXPECT_NEAR(steps, 150, 2) << framesPerSecond;
        EXPECT_EQ(stage.Position(), Vec3(0)) << "the listener took the motion over";
    }
}

TEST(Animator, BlendScalesTheStrideAndAFadeFromTheAirKeepsIt) {
    Stage stage;
    stage.animator->SetFloat("Forward", 0.25f);
    stage.RunFrames(2);
    // A quarter of stride's 4 metres a second gives 1. stand runs on its own clock, so the state's
    // length is stride's 0.5 and not a mean of both clips, which would be 0.75 * 5 + 0.25 * 0.5 =
    // 3.875.
    EXPECT_NEAR(stage.animator->DeltaPosition().z / Time::Step(), 1, 1e-3);
    EXPECT_FLOAT_EQ(stage.animator->CurrentState().length, 0.5f);

    stage.Restart("Fall");
    stage.RunFrames(2);
    stage.animator->CrossFade("Move", 1);
    stage.RunFrames(2);
    // Two frames into a fade of one second Move has little weight, yet its speed is whole: Fall
    // has no root motion and must not drag the mean towards zero.
    EXPECT_NEAR(stage.animator->DeltaPosition().z / Time::Step(), 1, 1e-3);
}

TEST(Animator, AStateThatDoesNotLoopCoversItsDistanceAndHolds) {
    for (const bool mirror : {false, true}) {
        Stage stage;
        stage.animator->SetBool("Mirror", mirror);
        stage.animator->CrossFade("Corner", 0.3f);
        EXPECT_TRUE(stage.animator->CurrentState().IsName("Climb.Corner"));
        EXPECT_TRUE(stage.animator->CurrentState().IsTag("Hang"));
        stage.Wait(2);
        // Mirroring negates the sideways travel and the yaw; height and forward travel stay as
        // they are.
        const float side = mirror ? -1 : 1;
        EXPECT_LT(glm::distance(stage.Position(), Vec3(0.2f * side, 0.1f, 0.1f)), 1e-3f);
        EXPECT_NEAR(SignedAngle(kForward, stage.animator->Owner().Forward(), kUp), 40 * side, 0.1f);
        // The time stops just short of 1, so a finished state can't be taken for one that has
        // begun a second pass. The event at the very end must still be sent, and once.
        EXPECT_THAT(stage.animator->CurrentState().normalizedTime, testing::AllOf(testing::Gt(0.99f), testing::Lt(1)));
        EXPECT_THAT(*heard, ElementsAre("machine", "end"));
    }
}

TEST(Animator, AHeldHandStaysPutWhileTheRootMovesAndTurns) {
    for (const bool mirror : {false, true}) {
        Stage stage;
        stage.animator->SetBool("Mirror", mirror);
        stage.Restart("Corner");
        // Covers 0.04 + 34 * 0.02 = 0.72 seconds, past the clip's 0.6, so the hold is checked
        // through the whole move and after it. When mirrored, the left hand holds the mirrored
        // spot.
        for (int frame = 0; frame < 35; ++frame) {
            stage.Wait(frame == 0 ? 0.04 : 0.02);
            const Vec3 hand = stage.At(mirror ? Bone::LeftHand : Bone::RightHand);
            ASSERT_LT(glm::distance(hand, Vec3(mirror ? -0.2f : 0.2f, 1, 0.3f)), 2e-3f) << frame;
        }
    }
}

TEST(Animator, ALoopCountsSendsEventsAndDrivesCurvesInBothDirections) {
    Stage stage;
    stage.animator->SetFloat("Forward", 1);
    Content::Load<AnimationClip>("moves/stride")->AddEvent(0.1f, "Note", "added");
    stage.Restart("Move");
    stage.Wait(0.66);
    // 0.66 seconds of a clip of 0.5 is 1.32 passes, so "second" at half way is heard once and the
    // two early events twice. The Foot curve rises from 0 to 1 in a pass and therefore equals the
    // fraction, 0.32.
    EXPECT_THAT(*heard, ElementsAre("first", "added", "second", "first", "added"));
    EXPECT_NEAR(stage.animator->GetFloat("Foot"), stage.animator->CurrentState().normalizedTime - 1, 1e-4);

    heard->clear();
    stage.animator->SetFloat("Rate", -1);
    stage.Wait(0.8);
    // Backwards for 0.8 seconds is 1.6 passes, from 1.32 down to -0.28. The events come in reverse
    // order, and the next one, "second" at -0.5, is not reached. The body ends near -0.28 * 2 =
    // -0.56 metres.
    EXPECT_THAT(*heard, ElementsAre("added", "first", "second", "added", "first"));
    EXPECT_LT(stage.animator->CurrentState().normalizedTime, 0);
    EXPECT_LT(stage.Position().z, 0);
}

TEST(Animator, BehavioursHearOfStatesAndMachines) {
    Stage stage;
    for (const char* state : {"Climb.Hang", "Climb.Corner", "Move", "Nowhere", "Hang"}) {
        stage.animator->CrossFade(state, 0.1f);
    }
    // Hang to Corner stays within Climb, so no second "machine" is heard until Move has left the
    // group. The unknown name changes nothing but the log, and the bare "Hang" finds Climb.Hang.
    EXPECT_THAT(*heard, ElementsAre("machine", "enter Climb.Hang", "exit Climb.Hang", "machine", "enter Climb.Hang"));
    EXPECT_THAT(stage.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Nowhere")));
}

TEST(Animator, ALayerMovesOnlyItsBones) {
    Stage stage;
    stage.RunFrames(2);
    const Vec3 left = stage.At(Bone::LeftHand);
    stage.animator->SetLayerWeight(1, 1);
    stage.RunFrames(2);
    EXPECT_GT(stage.At(Bone::RightHand).y, 1.9f);
    EXPECT_LT(glm::distance(stage.At(Bone::LeftHand), left), 1e-4f);
}

TEST(Animator, GoalsBendTheLimbsAndTurnTheHead) {
    Stage stage;
    // Turns the figure so that goals taken as local to it would miss: they are given in world
    // space.
    stage.animator->Owner().SetRotation(Euler(0, 90, 0));
    const Vec3 grip(0.35f, 1.6f, -0.3f);
    const Vec3 foothold(0.3f, 0.5f, 0.1f);
    const Vec3 sight(5, 3, 5);
    stage.animator->onIkPass.Add([&](IkPass* pass) {
        (*pass)[IkGoal::RightHand] = {grip, Euler(-90, 90, 0), 1, 1};
        (*pass)[IkGoal::LeftFoot] = {.position = foothold, .positionWeight = 1};
        (*pass)[IkGoal::LeftHand] = {.position = {0, 50, 0.2f}, .positionWeight = 1};
        pass->LookAt(sight, 1);
    });
    stage.RunFrames(2);
    EXPECT_LT(glm::distance(stage.At(Bone::RightHand), grip), 1e-3f);
    EXPECT_LT(Angle(stage.At(Bone::RightFingers) - grip, kUp), 1);
    EXPECT_LT(glm::distance(stage.At(Bone::LeftFoot), foothold), 1e-3f);
    // The target 50 metres up can't be reached, so the arm stretches straight towards it and the
    // hand ends 0.55 above the shoulder.
    EXPECT_NEAR(stage.At(Bone::LeftHand).y - stage.At(Bone::LeftUpperArm).y, 0.55f, 1e-3f) << "out of reach";
    EXPECT_LT(Angle(stage.animator->BoneObject(Bone::Head)->Forward(), sight - stage.At(Bone::Head)), 2);
}

TEST(Animator, TransitionsDriveInterfacePropertiesWhileTheGameIsPaused) {
    TestRun run;
    run.Enter(R"({"children": [{"name": "Icon", "scale": 2, "AnimationProbe": {}}], "Animator": {"clock": "RealTime",
      "controller": {"parameters": {"Active": "trigger", "Time": 60}, "layers": [{"start": "Idle", "states": {
        "Idle": {"transitions": [{"to": "Pop", "when": ["Active", "Time < 10"]}]},
        "Pop": {"transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}], "clip": {"tracks": [
          {"target": "Icon:scale", "keys": [[0, 3]]},
          {"target": "Icon:AnimationProbe.tint", "keys": [[0, "#000000"], [0.2, "#ff0000"]]}]}}}}]}}})");
    Time::SetScale(0);
    const Ref<Animator> animator = Scene::Find<Animator>();
    const Ref<AnimationProbe> icon = Scene::Find<AnimationProbe>();
    // The trigger waits while Time is still 60, because the transition needs both conditions. It
    // is spent when the transition is taken; otherwise Idle would go straight to Pop again.
    animator->SetTrigger("Active");
    run.Wait(0.5);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    animator->SetFloat("Time", 9);
    run.Wait(0.5);
    EXPECT_EQ(icon->Owner().LocalScale(), Vec3(3));
    EXPECT_EQ(icon->tint, (Color{1, 0, 0, 1}));
    run.Wait(1);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle")) << "the trigger was used up";
    // Idle has no clip, so the properties return to the values they had before Pop drove them.
    EXPECT_EQ(icon->Owner().LocalScale(), Vec3(2));
    EXPECT_EQ(icon->tint, Color());
}

TEST(Animator, BadContentIsRefusedWithItsPlace) {
    const std::string clip = R"({"type": "AnimationClip", "poses": "athlete/poses", )";
    const std::string controller = R"({"type": "AnimatorController", "layers": [{"states": {"A": )";
    // The message must name both the file and the problem. A hold in the first key has nothing
    // before it to hold, and a looping clip may have no key at 1, which is the same moment as 0.
    // The "~" before a pose name is not part of the name, so "~a" inside a still refers to a
    // itself.
    const std::pair<std::string, std::string> cases[] = {
        {clip + R"("keys": [{"t": 0, "pose": "~sit"}]})", "no pose \"sit\""},
        {clip + R"("keys": [{"t": 0, "pose": "stand", "tail": [1]}]})", "no channel \"tail\""},
        {clip + R"("keys": [{"t": 0, "pose": "stand", "feet": "hold"}]})", "is a hold"},
        {clip + R"("loop": true, "keys": [{"t": 1, "pose": "stand"}]})", "below 1"},
        {R"({"type": "PoseLibrary", "poses": {"a": {"pose": "~a"}}})", "extends itself"},
        {controller + R"({"transitions": [{"to": "B"}]}}}]})", "no state \"B\""},
        {controller + R"({"speedParameter": "Rate"}}}]})", "no parameter \"Rate\""},
    };
    for (const auto& [text, problem] : cases) {
        TestRun run;
        run.Write("broken.json", text);
        EXPECT_THAT([] { Content::Load<DataAsset>("broken"); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("broken"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine
