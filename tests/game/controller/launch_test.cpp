/*
 * Solves jump arcs and checks them by flying them: the returned velocity and time go back into the
 * equation of motion and must land on the target.
 */
#include "game/controller/climbing/launch.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr ArcLimits kLimits{.gravity = -19.6f, .minHeight = 0.6f, .maxHeight = 1.4f, .maxSpeed = 7, .maxLowSpeed = 7};

TEST(Launch, AnArcEndsAtItsTargetAndRisesNoMoreThanItMust) {
    const struct {
        Vec3 target;
        // The apex is the higher of minHeight and the target, and more only where speed demands
        // it: 5 ahead needs the full 1.4, whose 0.76 s of flight takes 6.6 of the 7 allowed.
        float apex;
    } cases[] = {{{2, 0, 0}, 0.6f}, {{0, -3, 0}, 0.6f}, {{1, 1, 1}, 1}, {{0, 1.4f, 1}, 1.4f}, {{0, 0, -5}, 1.4f}};
    for (const auto& [target, apex] : cases) {
        const LaunchData data = SolveArc(Vec3(0), target, kLimits);
        ASSERT_TRUE(data.foundSolution);
        const float time = data.timeToTarget;
        EXPECT_LT(glm::distance(data.initialVelocity * time + kUp * (kLimits.gravity * time * time / 2), target),
                  1e-4f);
        EXPECT_FLOAT_EQ(data.initialVelocity.y, SpeedToRise(apex, kLimits.gravity));
    }
    EXPECT_FALSE(SolveArc(Vec3(0), {0, 1.41f, 1}, kLimits).foundSolution);
    // Even the highest arc would need 6 / 0.76 = 7.9 here, over maxSpeed.
    EXPECT_FALSE(SolveArc(Vec3(0), {6, 0, 0}, kLimits).foundSolution);
}

TEST(Launch, TargetsOfMuchTheSameHeightCompeteByDirection) {
    // At 0.19 below the other target the one straight ahead wins; at 0.21 below, the higher one
    // does.
    const auto best = [](float heightAhead) {
        return ChooseBestLaunchData(Vec3(0), {{.target = {1, 2, 1}}, {.target = {0, heightAhead, 1}}}, kForward).target;
    };
    EXPECT_EQ(best(1.81f).x, 0);
    EXPECT_EQ(best(1.79f).x, 1);
}

}  // namespace
}  // namespace game
