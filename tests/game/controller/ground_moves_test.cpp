#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/controller/health.h"
#include "game/controller/ragdoll/ragdoll.h"
#include "game/gameflow/game_event_manager.h"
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
    box.Box(14, {0, -0.5f, 0}, {6, 1, 16});
    box.Box(14, {0, -0.5f, 21.5f}, {6, 1, 20});
    box.Play("wait 0.3\nleap " + box.WorldPoint({0, 0, 15}) + "\nstick 0 0\nwait 1");
    EXPECT_TRUE(box.Entered("JumpAbility"));
    EXPECT_NEAR(box.Position().y, 0, 0.01f);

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
        box.Box(14, {0, gap + 1, 9}, {6, 2, 6});
        box.Play("wait 0.3\nduck " + box.WorldPoint({0, 0, 16}));
        EXPECT_TRUE(box.Entered("RollAbility")) << gap;
        EXPECT_TRUE(box.Entered(posture)) << gap;
        EXPECT_TRUE(box.Until("Locomotion")) << gap;
        EXPECT_FLOAT_EQ(box.athlete->m_Capsule->Height(), 1.8f) << gap;
    }
}

TEST_P(GroundMoves, LandsSoftlyOrHardAndIsHurtByTheDrop) {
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
    box.Box(14, {0, -0.5f, 0}, {4, 1, 4});
    box.Floor(-14);
    HoldStick(kAhead);
    const Ref<HealthManager> health = box.athlete->Owner().Get<HealthManager>();
    ASSERT_TRUE(box.WaitUntil(5, [&] { return health->HealthValue() == 0; }));
    HoldStick({0, 0});
    box.Wait(2.5);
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
    HoldStick(kAhead);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(box.WaitUntil(3, [&] { return ragdoll->Activated(); }));
        box.Wait(4.5);
        EXPECT_LT(box.athlete->m_Animator->BoneObject(Bone::Chest)->Position().y, 1.0f);
        EXPECT_LT(Camera::Main()->Owner().Forward().y, -0.99f);
        ASSERT_TRUE(box.WaitUntil(1, [&] { return !ragdoll->Activated(); }));
        EXPECT_LT(glm::length(box.Position()), 0.2f);
    }
    EXPECT_EQ(box.ErrorCount(), 0);
}

TEST(Athlete, NeedsStaminaToJump) {
    Sandbox box;
    box.Floor();
    box.Wait(0.3);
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
    driver->AddSpeed(4);
    EXPECT_NEAR(RunningSpeed(box), 7.2f, 0.2f);
    driver->AddSpeed(100);
    EXPECT_NEAR(RunningSpeed(box), 9.6f, 0.2f);
}

TEST(Athlete, TakesItsEndPoseAlsoWhenTheLevelEndsInMidAir) {
    Sandbox box({}, {0, 3, 0});
    box.Floor();
    box.Wait(0.02);
    GameEventManager::onEndGame(true);
    box.Wait(2);
    EXPECT_EQ(box.Read("state"), "Win");
}

}  // namespace
