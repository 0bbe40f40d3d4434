/*
 * Drives the athlete through small courses by stick, buttons and scripted moves, and checks its
 * speed, abilities, landings, deaths and returns to the start. The GroundMoves tests repeat under
 * each sweep, while the Athlete tests mostly use the default sandbox. A test builds its floor and
 * boxes first, then holds the stick, which keeps its value until it is set again. Many steps
 * depend on that: a stick left forward carries the athlete on after a restart, so tests release it
 * where it has to stay put.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/controller/health.h"
#include "game/controller/ragdoll/ragdoll.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"
#include "game/input/input_drivers.h"
#include "game/progression/stamina.h"
#include "support/sandbox.h"

namespace {

using namespace game;
using playtest::HoldStick;
using testing_support::AllSweeps;
using testing_support::Sandbox;
using testing_support::Sweep;

constexpr Vec2 kAhead{0, 1};

// Lets the speed settle for a second, then measures over exactly one more, so the distance is the
// speed in metres per second. It is the straight line between two points and holds only for a
// straight run.
float RunningSpeed(Sandbox& box) {
    box.Wait(1);
    const Vec3 from = box.Position();
    box.Wait(1);
    return glm::distance(box.Position(), from);
}

class GroundMoves : public testing::TestWithParam<Sweep> {};

TEST_P(GroundMoves, RunsWhereTheStickPointsAndStops) {
    Sandbox box(GetParam());
    box.Floor();
    HoldStick({1, 0});
    EXPECT_NEAR(RunningSpeed(box), 6, 0.2f);
    EXPECT_LT(Angle(box.Facing(), kRight), 2);
    HoldStick({0, 0});
    EXPECT_LT(RunningSpeed(box), 0.01f);
    EXPECT_EQ(box.ErrorCount(), 0);
}

TEST_P(GroundMoves, JumpsAGapAndOnTheSpot) {
    Sandbox box(GetParam());
    // The blocks are 1 high and centred at -0.5, so both tops lie at 0. The first ends at z = 8
    // and the second begins at 11.5, which leaves a gap of 3.5. The landing point at 15 is well
    // inside the second.
    box.Box(14, {0, -0.5f, 0}, {6, 1, 16});
    box.Box(14, {0, -0.5f, 21.5f}, {6, 1, 20});
    box.Play("wait 0.3\nleap " + box.WorldPoint({0, 0, 15}) + "\nstick 0 0\nwait 1");
    EXPECT_TRUE(box.Entered("JumpAbility"));
    EXPECT_NEAR(box.Position().y, 0, 0.01f);

    // With the stick released, the same button gives a jump that must come down where it began.
    const Vec3 before = box.Position();
    box.Tap("jump");
    EXPECT_TRUE(box.UntilState("Air.JumpInPlace", 0.1));
    EXPECT_TRUE(box.Until("Locomotion"));
    EXPECT_LT(glm::distance(box.Position(), before), 0.1f);
}

TEST_P(GroundMoves, RollsUnderOverhangsAndGoesOnLowUntilThereIsRoom) {
    const std::pair<float, const char*> gaps[] = {
        {0.85f, "CrawlAbility"}, {1.15f, "CrouchAbility"}, {1.45f, "CrouchAbility"}};
    for (const auto& [gap, posture] : gaps) {
        Sandbox box(GetParam());
        box.Floor();
        // The block is 2 high and centred at gap + 1, so its underside hangs exactly at the gap.
        // It covers z from 6 to 12, and the target at 16 lies beyond it in the open.
        box.Box(14, {0, gap + 1, 9}, {6, 2, 6});
        box.Play("wait 0.3\nduck " + box.WorldPoint({0, 0, 16}));
        EXPECT_TRUE(box.Entered("RollAbility")) << gap;
        EXPECT_TRUE(box.Entered(posture)) << gap;
        EXPECT_TRUE(box.Until("Locomotion")) << gap;
        // The capsule has to be back at full height, which is more than any of the gaps would have
        // allowed.
        EXPECT_FLOAT_EQ(box.athlete->m_Capsule->Height(), 1.8f) << gap;
    }
}

TEST_P(GroundMoves, LandsSoftlyOrHardAndIsHurtByTheDrop) {
    // Height of the drop, whether the landing is hard, and the health left, give or take 8. The
    // middle row lands hard without a lasting loss, so the two effects begin at different heights.
    const std::tuple<float, bool, float> drops[] = {{3, false, 100}, {4.8f, true, 100}, {7.8f, true, 50}};
    for (const auto& [height, hard, health] : drops) {
        Sandbox box(GetParam(), {0, height, 0});
        box.Floor();
        EXPECT_EQ(box.UntilState("Air.Hard Landing", 1.5), hard) << height;
        EXPECT_TRUE(box.Until("Locomotion")) << height;
        EXPECT_NEAR(box.athlete->Owner().Get<HealthManager>()->HealthValue(), health, 8) << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Swept, GroundMoves, testing::ValuesIn(AllSweeps()));

TEST(Athlete, DiesOfALongFallAndRestartsWhereItBegan) {
    Sandbox box;
    // The platform reaches only 2 m from the centre, so running ahead soon leads over its edge to
    // the floor 14 m below.
    box.Box(14, {0, -0.5f, 0}, {4, 1, 4});
    box.Floor(-14);
    HoldStick(kAhead);
    const Ref<HealthManager> health = box.athlete->Owner().Get<HealthManager>();
    ASSERT_TRUE(box.WaitUntil(5, [&] { return health->HealthValue() == 0; }));
    // Released before the restart, or the athlete would run away from the start again and spoil
    // the position check.
    HoldStick({0, 0});
    box.Wait(2.5);
    // The head lies within 0.7 m of the floor, so after 2.5 seconds the body is still down there.
    // The restart has to follow within the next second.
    EXPECT_LT(box.athlete->m_Animator->BoneObject(Bone::Head)->Position().y, -13.3f);
    EXPECT_TRUE(box.Until("Locomotion", 1));
    EXPECT_EQ(health->HealthValue(), 100);
    EXPECT_LT(glm::length(box.Position()), 0.1f);
    EXPECT_EQ(box.ErrorCount(), 0);
}

TEST(Athlete, IsKnockedDownByEveryHazardThatItMeetsAndGetsUpAgain) {
    Sandbox box;
    box.Floor();
    box.Place(R"({"template": "world/moves/hazard", "position": [0, 0, 6]})");
    const Ref<RagdollActivator> ragdoll = box.athlete->Owner().Get<RagdollActivator>();
    // Held through both rounds: once the athlete is back at the start, it runs into the hazard a
    // second time by itself.
    HoldStick(kAhead);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(box.WaitUntil(3, [&] { return ragdoll->Activated(); }));
        box.Wait(4.5);
        EXPECT_LT(box.athlete->m_Animator->BoneObject(Bone::Chest)->Position().y, 1.0f);
        // While the athlete is down, the camera looks almost straight down.
        EXPECT_LT(Camera::Main()->Owner().Forward().y, -0.99f);
        ASSERT_TRUE(box.WaitUntil(1, [&] { return !ragdoll->Activated(); }));
        EXPECT_LT(glm::length(box.Position()), 0.2f);
    }
    EXPECT_EQ(box.ErrorCount(), 0);
}

TEST(Athlete, IsPutBackWhenStillOnALadderOrFallingForTenSecondsAndKeepsItsMove) {
    // A roof with a 20 m wall and its ladder at the far end, and a checkpoint beside the start, 2.5 m from the edge.
    constexpr Vec3 kStart{0, 0, -8};
    constexpr Vec3 kCheckpoint{-3.5f, 0, -8};
    constexpr const char* kCourse = R"(
        {"template": "game/location", "with": {"missions": ["#Tutorial"]}},
        {"template": "world/building", "with": {"size": [12, 20, 24]}},
        {"template": "world/building", "position": [0, 20, 20], "with": {"size": [12, 40, 16]}},
        {"template": "world/moves/ladder", "position": [0, 0, 12], "with": {"height": 20}},
        {"template": "game/mission", "name": "Tutorial", "with": {"data": "tutorial"}, "children": [
            {"template": "game/level", "with": {"data": "tutorial/level0", "start": [0, 0, -8], "objects": [
                {"template": "game/checkpoint", "position": [-3.5, 0, -8]}
            ]}}
        ]})";
    for (const int rate : {20, 60, 144}) {
        SCOPED_TRACE(fmt::format("{} frames a second", rate));
        testing_support::TestRun run({.framesPerSecond = rate});
        run.Enter(kCourse);
        run.RunFrame();
        const Ref<SceneObject> athlete = LocationManager::CharacterTransform();
        // The point is captured by copy because the returned check outlives this call's parameter.
        // The athlete is captured by reference and lives until the end of the round.
        const auto at = [&](Vec3 point) {
            return [&, point] { return glm::distance(athlete->Position(), point) < 1e-4f; };
        };
        // Turns a time counted from an event into what is left of it now. With 5 seconds already
        // spent on the ladder, 19.9 leaves 14.9 to wait.
        const auto after = [&](double since, double seconds) { return since + seconds - Time::Now(); };
        ASSERT_TRUE(run.WaitUntil(5, [] { return playtest::ActiveAbilityName() == "Locomotion"; }));

        // Up the ladder for 5 s, then still: the check at 10 s finds that it has climbed, the one at 20 s that it has
        // not moved since.
        HoldStick(kAhead);
        ASSERT_TRUE(run.WaitUntil(5, [&] { return athlete->Position().z > 11; }));
        run.Play("press jump\nwait 0.1\nrelease jump");
        ASSERT_TRUE(run.WaitUntil(2, [] { return playtest::ActiveAbilityName() == "LadderAbility"; }));
        const double onLadder = Time::Now();
        run.Wait(5);
        HoldStick({});
        EXPECT_GT(athlete->Position().y, 4);
        // The pair of waits brackets the moment: not yet at the start by 19.9 seconds, but there
        // within the 0.2 after that.
        EXPECT_FALSE(run.WaitUntil(after(onLadder, 19.9), at(kStart)));
        ASSERT_TRUE(run.WaitUntil(0.2, at(kStart)));
        EXPECT_EQ(playtest::ActiveAbilityName(), "LadderAbility");
        EXPECT_GT(glm::dot(athlete->Forward(), kForward), 0.99f);

        // Through the checkpoint and off the roof, which has nothing below it.
        run.Wait(1);
        // The checkpoint lies to the left between the start and the nearest edge, so this path
        // touches it on the way and makes it the place to return to.
        playtest::SteerAlong(-kRight);
        ASSERT_TRUE(run.WaitUntil(3, [] { return playtest::ActiveAbilityName() == "FallAbility"; }));
        HoldStick({});
        const double falling = Time::Now();
        EXPECT_FALSE(run.WaitUntil(after(falling, 9.9), at(kCheckpoint)));
        EXPECT_LT(athlete->Position().y, -100);
        ASSERT_TRUE(run.WaitUntil(0.2, at(kCheckpoint)));
        // The return moves the athlete without ending its fall, so it lands on the roof from that
        // ability and only then goes back to running.
        EXPECT_EQ(playtest::ActiveAbilityName(), "FallAbility");
        EXPECT_TRUE(run.WaitUntil(1, [] { return playtest::ActiveAbilityName() == "Locomotion"; }));
        EXPECT_EQ(run.TakeErrors(), "");
    }
}

TEST(Athlete, NeedsStaminaToJump) {
    Sandbox box;
    box.Floor();
    box.Wait(0.3);
    // Has to lie below what a jump costs. The stick is held ahead so that a jump, if one were
    // granted, would be the running kind that the check waits for.
    box.athlete->Owner().Get<Stamina>()->SetValue(0.24f);
    HoldStick(kAhead);
    box.Tap("jump");
    EXPECT_FALSE(box.Until("JumpAbility", 0.5));
}

TEST(Athlete, RunsFasterByItsDriversSpeedUpToALimit) {
    Sandbox box;
    box.Floor();
    HoldStick(kAhead);
    const Ref<AbtractInputController> driver = box.athlete->Owner().Get<AbtractInputController>();
    // The added value isn't in metres per second: 4 lifts the plain 6 to 7.2. Another 100 gets no
    // further than 9.6, which is the limit.
    driver->AddSpeed(4);
    EXPECT_NEAR(RunningSpeed(box), 7.2f, 0.2f);
    driver->AddSpeed(100);
    EXPECT_NEAR(RunningSpeed(box), 9.6f, 0.2f);
}

TEST(Athlete, TakesItsEndPoseAlsoWhenTheLevelEndsInMidAir) {
    Sandbox box({}, {0, 3, 0});
    box.Floor();
    // Long enough for the athlete to exist but far too short to fall 3 m, so the level ends while
    // it is still in the air.
    box.Wait(0.02);
    GameEventManager::onEndGame(true);
    box.Wait(2);
    EXPECT_EQ(box.Read("state"), "Win");
}

}  // namespace
