// The orbit camera with the shipped athlete and rig, moved only by the player's input.

#include "engine/render/camera.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/controller/global_events.h"
#include "game/controller/layer_mask_manager.h"
#include "support/sandbox.h"

namespace game {
namespace {

using testing_support::Sandbox;

/// Whether the point is in the picture with nothing but the athlete before it. x and y keep 5 % off the edges.
::testing::AssertionResult Seen(const Camera& camera, Vec3 point) {
    const Vec3 onScreen = camera.WorldToViewportPoint(point);
    if (onScreen.z <= 0 || glm::any(glm::lessThan(Vec2(onScreen), Vec2(0.05f))) ||
        glm::any(glm::greaterThan(Vec2(onScreen), Vec2(0.95f)))) {
        return ::testing::AssertionFailure() << "out of the picture at " << onScreen.x << " " << onScreen.y;
    }
    const Vec3 eye = camera.Owner().Position();
    const float distance = glm::distance(point, eye);
    if (const Physics::Hit hit = Physics::Raycast(eye, (point - eye) / distance, distance - 0.05f,
                                                  LayerMaskManager::IgnoreOnlyPlayer, Triggers::Ignore)) {
        return ::testing::AssertionFailure() << "hidden by " << hit->object->Path();
    }
    return ::testing::AssertionSuccess();
}

TEST(CameraRig, StaysInFrontOfWallsAndIgnoresBadBusEvents) {
    for (const int rate : {20, 60, 144}) {
        Sandbox box({0, rate});
        box.Floor();
        box.Box(14, {0, 5, -2}, {40, 10, 1});
        box.Wait(0.3);
        playtest::HoldLook({0.5f, 0});
        EXPECT_FALSE(box.WaitUntil(5, [] { return Camera::Main()->Owner().Position().z < -1.5f; })) << rate;

        GlobalEvents::ExecuteEvent("SetCameraUpdate");
        GlobalEvents::ExecuteEvent("SetCameraPosition", nullptr, true);
        EXPECT_THAT(box.TakeLog(LogLevel::Warning), testing::SizeIs(2));
    }
}

/// The athlete walks slowly over an edge that faces `heading` degrees to the right of the view, drops and hangs. From
/// whichever side the camera looks, the head stays in the picture all the way and the hands in the hold; where the
/// camera is outside the wall, the whole athlete does.
TEST(CameraRig, KeepsAnAthleteInViewThroughADropToAHold) {
    const std::array headings{0.0f, 30.0f, 60.0f, 90.0f, 135.0f, 180.0f, -45.0f, -120.0f};
    for (std::size_t row = 0; row < headings.size(); ++row) {
        const float heading = headings[row];
        const int rate = std::array{20, 60, 144}[row % 3];
        SCOPED_TRACE(fmt::format("the edge faces {} degrees off the view, at {} frames a second", heading, rate));
        Sandbox run({0, rate}, {0, 3, 0});
        run.Floor();
        run.Place(fmt::format(
            R"({{"template": "world/moves/ledge_block", "rotation": [0, {}, 0], "with": {{"size": [8, 3, 8]}}}})",
            heading));
        run.Wait(0.3);
        const Vec3 away = AngleAxis(heading, kUp) * kForward * 0.35f;
        run.Play(fmt::format("stick {} {}\nuntil 8 ability DropToClimbAbility\nstick 0 0", away.x, away.z));

        const Camera& camera = *Camera::Main();
        Animator& animator = *run.athlete->m_Animator;
        const auto seen = [&](Bone bone) { return Seen(camera, animator.BoneObject(bone)->Position()); };
        int hidden = 0;
        ASSERT_TRUE(run.WaitUntil(3, [&] {
            hidden += !seen(Bone::Head);
            return animator.CurrentState().IsName("Climb.Braced Idle");
        }));
        EXPECT_EQ(hidden, 0) << "frames in which the head was out of view";
        run.Wait(0.5);
        for (const Bone bone : {Bone::Head, Bone::LeftHand, Bone::RightHand}) {
            EXPECT_TRUE(seen(bone));
        }
        if (std::abs(heading) >= 90) {
            for (const Bone bone : {Bone::Hips, Bone::LeftFoot, Bone::RightFoot}) {
                EXPECT_TRUE(seen(bone));
            }
        }
        EXPECT_EQ(run.TakeErrors(), "");
    }
}

}  // namespace
}  // namespace game
