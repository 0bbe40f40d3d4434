// Low obstacles, ladders, climbing walls and wall runs: the shipped athlete and pieces, by stick and buttons alone.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/sandbox.h"

namespace {

using namespace engine;
using playtest::HoldStick;
using testing_support::AllSweeps;
using testing_support::Sandbox;
using testing_support::Sweep;

/// Every obstacle's face is here.
constexpr float kFace = 6;

// A sandbox with a floor and the obstacles of these tests, in a frame where the athlete starts
// facing along z. The tests make one for each case, so that no case inherits the state of another.
struct Course : Sandbox {
    explicit Course(Sweep sweep, Vec3 feet = {}) : Sandbox(sweep, feet), heading(sweep.heading) { Floor(); }
    // Runs at the end of each loop pass, so errors are charged to the case that caused them.
    ~Course() { EXPECT_EQ(ErrorCount(), 0); }

    // The `with` text is pasted inside braces as JSON members; an empty one leaves the piece at
    // its defaults.
    void Piece(std::string_view name, std::string_view with, Vec3 at, float yaw = 0) {
        Place(fmt::format(
            R"({{"template": "world/moves/{}", "with": {{{}}}, "position": [{}, {}, {}], "rotation": [0, {}, 0]}})",
            name, with, at.x, at.y, at.z, yaw));
    }
    // 30 deep about kFace + 15, which puts the near side at kFace. The width of 40 leaves room for
    // slanted approaches.
    void Block(float height) { Piece("low_climb", fmt::format(R"("size": [40, {}, 30])", height), {0, 0, kFace + 15}); }
    // A box is placed by its centre, hence half the height, while the pieces are placed by their
    // foot.
    void Building(float height) { Box(14, {0, height / 2, kFace + 4}, {20, height, 8}); }

    /// Runs at `slant` degrees to the right of straight ahead, and jumps `before` metres from the face.
    void RunAndJump(float before, float slant = 0) {
        Wait(0.2);  // For the camera, by which the stick is read.
        // The direction is meant for the world, so the heading of the course is added to the
        // slant.
        playtest::SteerAlong(AngleAxis(heading + slant, kUp) * kForward);
        EXPECT_TRUE(UntilPast(kFace - before));
        Tap("jump");
    }
    // Asks whether the ability was entered at all, so one that began and ended before this call
    // still counts. Until is for an ability that should be active now.
    bool Did(std::string_view ability) {
        return WaitUntil(1.5, [&] { return Entered(ability); });
    }
    bool UntilAbove(float height) {
        return WaitUntil(4, [&] { return Position().y > height; });
    }
    // The stick is let go only once the athlete is running again, because a climb or ladder may
    // need the push to be finished. The second look at the ability after 0.6 s catches a late slip
    // or fall.
    void ExpectToStand(float height, float beyond) {
        EXPECT_TRUE(Until("Locomotion", 5));
        HoldStick({});
        Wait(0.6);
        EXPECT_EQ(Read("ability"), "Locomotion");
        EXPECT_NEAR(Position().y, height, 0.03f);
        EXPECT_GT(Position().z, beyond);
    }

    float heading;
};

class WallMoves : public testing::TestWithParam<Sweep> {};

TEST_P(WallMoves, StepsUpAtAWalkAndAtARun) {
    for (const float height : {0.2f, 0.4f, 0.6f}) {
        // A walk and a full run; neither presses jump, so the step must be taken by itself.
        for (const float push : {0.4f, 1.0f}) {
            SCOPED_TRACE(fmt::format("height {}, push {}", height, push));
            Course course(GetParam());
            course.Block(height);
            HoldStick({0, push});
            ASSERT_TRUE(course.Until("StepUpAbility", 6));
            course.ExpectToStand(height, kFace + 0.2f);
        }
    }
}

TEST_P(WallMoves, ClimbsOntoABlockWheneverTheJumpComes) {
    for (const float height : {0.7f, 1.2f, 1.7f, 2.1f}) {
        // Pairs of the distance before the face and the slant of the approach, from almost
        // touching the block to a long jump.
        for (const auto& [before, slant] : {std::pair{0.4f, 0.0f}, {1.2f, 25.0f}, {1.9f, -25.0f}, {2.8f, 0.0f}}) {
            SCOPED_TRACE(fmt::format("height {}, {} before", height, before));
            Course course(GetParam());
            course.Block(height);
            course.RunAndJump(before, slant);
            // An early jump clears a low block by itself.
            EXPECT_TRUE(course.Did("LowerClimbAbility") || (before > 1.5f && height < 1.3f));
            course.ExpectToStand(height, kFace + 0.2f);
        }
    }
}

TEST_P(WallMoves, VaultsABarrierWheneverTheJumpComes) {
    for (const float height : {0.7f, 1.0f, 1.3f}) {
        for (const auto& [before, slant] : {std::pair{0.5f, 0.0f}, {1.2f, 25.0f}, {1.7f, -25.0f}, {2.1f, 0.0f}}) {
            SCOPED_TRACE(fmt::format("height {}, {} before", height, before));
            Course course(GetParam());
            course.Piece("vault", fmt::format(R"("length": 12, "height": {})", height), {0, 0, kFace + 0.125f});
            course.RunAndJump(before, slant);
            EXPECT_TRUE(course.Did("VaultAbility"));
            // Back at floor height and more than 1 m past the face, so it went over the barrier
            // and not onto it.
            course.ExpectToStand(0, kFace + 1);
        }
    }
}

TEST_P(WallMoves, ClimbsALadderOrAWallOverTheTop) {
    for (const bool ladder : {true, false}) {
        for (const auto& [height, before] : {std::pair{3.5f, 0.5f}, {5.0f, 1.5f}, {7.0f, 3.0f}}) {
            SCOPED_TRACE(fmt::format("ladder {}, height {}, {} before", ladder, height, before));
            // The start is 0.4 off the middle, so the athlete has to line itself up with the
            // ladder or wall.
            Course course(GetParam(), {0.4f, 0, 0});
            course.Building(height);
            course.Piece(ladder ? "ladder" : "climb_wall",
                         fmt::format(fmt::runtime(ladder ? R"("height": {})" : R"("size": [3, {}])"), height),
                         {0, 0, kFace});
            course.RunAndJump(before);
            ASSERT_TRUE(course.Until(ladder ? "LadderAbility" : "WallClimb"));
            // Held until the athlete stands, which takes it up and over the top without another
            // button.
            HoldStick({0, 1});
            course.ExpectToStand(height, kFace);
        }
    }
}

TEST_P(WallMoves, RestsOnALadderOrAWallAndClimbsDownOrDrops) {
    for (const bool ladder : {true, false}) {
        for (const bool drop : {true, false}) {
            SCOPED_TRACE(fmt::format("ladder {}, drop {}", ladder, drop));
            Course course(GetParam());
            course.Building(8);
            course.Piece(ladder ? "ladder" : "climb_wall", ladder ? R"("height": 8)" : R"("size": [3, 8])",
                         {0, 0, kFace});
            course.RunAndJump(1);
            // The push ahead from RunAndJump is still held and does the climbing.
            ASSERT_TRUE(course.UntilAbove(2.5f));
            HoldStick({});
            // Lets the last movement finish before the resting height is read. It must then stay
            // within 1 cm for half a second, and the limit of 3.2 shows that the climb stopped
            // soon after 2.5.
            course.Wait(0.7);
            const float rest = course.Position().y;
            course.Wait(0.5);
            EXPECT_NEAR(course.Position().y, rest, 0.01f);
            EXPECT_LT(rest, 3.2f);
            if (drop) {
                // Roll lets go at once; the other way, a pull back on the stick, climbs down to
                // the floor.
                course.Tap("roll");
            } else {
                HoldStick({0, -1});
            }
            course.ExpectToStand(0, 0);
            // On the near side of the face, so it did not get to the floor through the building.
            EXPECT_LT(course.Position().z, kFace);
        }
    }
}

TEST_P(WallMoves, HopsSidewaysToTheNextLadderOrWall) {
    for (const bool ladder : {true, false}) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("ladder {}, side {}", ladder, side));
            const std::string ability = ladder ? "LadderAbility" : "WallClimb";
            Course course(GetParam());
            course.Building(8);
            // One in the middle and one 2 m to the side. The walls are 1.6 wide, which leaves 0.4
            // between them.
            for (const float x : {0.0f, 2 * side}) {
                course.Piece(ladder ? "ladder" : "climb_wall", ladder ? R"("height": 8)" : R"("size": [1.6, 8])",
                             {x, 0, kFace});
            }
            course.RunAndJump(1);
            ASSERT_TRUE(course.UntilAbove(3));
            // The stick must point sideways before the jump, because its direction decides where
            // the hop goes.
            HoldStick({side, 0});
            course.Wait(0.5);
            course.Tap("jump");
            ASSERT_TRUE(course.Until("ClimbJump", 1));
            HoldStick({});
            // The same ability must take hold again on the neighbour, and the position below shows
            // that it is not the old one.
            ASSERT_TRUE(course.Until(ability, 1));
            course.Wait(0.5);
            EXPECT_EQ(course.Read("ability"), ability);
            EXPECT_NEAR(course.Position().x, 2 * side, 0.6f);
            // Still looking at the wall after the hop, to within about 18 degrees.
            EXPECT_GT(course.Facing().z, 0.95f);
        }
    }
}

TEST_P(WallMoves, RunsAlongAWallOnEitherSide) {
    for (const float side : {-1.0f, 1.0f}) {
        for (const auto& [distance, slant] : {std::pair{0.5f, 0.0f}, {1.3f, 0.0f}, {3.5f, 20.0f}}) {
            SCOPED_TRACE(fmt::format("side {}, distance {}", side, distance));
            Course course(GetParam());
            // The centre lies 0.1 beyond `distance`, and the piece runs from kFace - 2 to kFace +
            // 12, so the jump at kFace comes when the athlete is already beside it.
            course.Piece("wall_run", R"("size": [14, 4])", {side * (distance + 0.1f), 0, kFace + 5}, side * 90);
            course.RunAndJump(0, side * slant);
            ASSERT_TRUE(course.UntilState(side < 0 ? "Wall Run Left" : "Wall Run Right", 1));
            course.Wait(0.5);
            // The run settles 0.65 from the wall wherever it began: from 3.5 away it is drawn in
            // to 2.85, and from 0.5 it is pushed out past the middle line to -0.15.
            EXPECT_NEAR(course.Position().x, side * (distance - 0.65f), 0.08f);
            EXPECT_GT(course.Position().y, 1.2f);
            EXPECT_GT(course.Facing().z, 0.99f);
            ASSERT_TRUE(course.Until("Locomotion"));
            // At least 8 m past the jump, which shows that the wall carried it.
            EXPECT_GT(course.Position().z, kFace + 8);
        }
    }
}

// The ladder ends at 4.6 and the ledge is at 6, so 1.4 has to be covered by a hop.
TEST_P(WallMoves, HopsUpFromALadderThatEndsShortOfALedge) {
    Course course(GetParam());
    course.Building(6);
    course.Piece("ladder", R"("height": 4.6)", {0, 0, kFace});
    course.Piece("ledge", "", {0, 6, kFace});
    course.RunAndJump(1);
    // Long enough to reach the top of the ladder, where the athlete must wait although the stick
    // is still pushed ahead.
    course.Wait(2.5);
    ASSERT_EQ(course.Read("ability"), "LadderAbility");
    course.Tap("jump");
    // With that push still held, the hold on the ledge goes straight on into the climb onto the
    // roof.
    ASSERT_TRUE(course.Until("ClimbingAbility"));
    course.ExpectToStand(6, kFace);
}

TEST_P(WallMoves, AWallRunCrossesAGapThatAJumpCannot) {
    constexpr float kHeight = 3;
    constexpr float kGap = 8;
    Course course(GetParam(), {0, kHeight, 0});
    // This platform ends at z = 6 and the next begins at 14. The wall covers 3.5 to 14.5, so it
    // overlaps both edges.
    course.Box(14, {0, kHeight / 2, 0}, {4, kHeight, 2 * kFace});
    course.Box(14, {0, kHeight / 2, 2 * kFace + kGap}, {4, kHeight, 2 * kFace});
    course.Piece("wall_run", R"("size": [11, 3.5])", {-1.1f, kHeight - 0.5f, kFace + kGap / 2 - 1}, -90);
    course.RunAndJump(0.5f);
    ASSERT_TRUE(course.Did("WallRun"));
    // The root may come to rest right at the far edge, hence the allowance of 0.2.
    course.ExpectToStand(kHeight, kFace + kGap - 0.2f);
}

// One route with four leaps: over the vault, up to the block at 1.2, by ladder from 1.2 to 5, and
// by climbing wall from 5 to 9. The height of each piece makes up exactly the difference between
// the levels it joins.
TEST(WallMovesOnRoutes, LeapGetsOverEveryKindOfObstacle) {
    Course course({});
    course.Piece("vault", "", {0, 0, 4});
    course.Piece("low_climb", R"("size": [4, 1.2, 6])", {0, 0, 12});
    course.Box(14, {0, 2.5f, 18}, {8, 5, 6});
    course.Piece("ladder", R"("height": 3.8)", {0, 1.2f, 15});
    course.Box(14, {0, 4.5f, 24}, {8, 9, 6});
    course.Piece("climb_wall", R"("size": [3, 4])", {0, 5, 21});
    course.Play("leap 0 0 7\nleap 0 1.2 11\nleap 0 5 17\nleap 0 9 24");
    for (const char* ability : {"VaultAbility", "LowerClimbAbility", "LadderAbility", "WallClimb"}) {
        // Reaching the end is not enough; the record of entered abilities shows that each obstacle
        // was passed in its own way.
        EXPECT_TRUE(course.Entered(ability)) << ability;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, WallMoves, testing::ValuesIn(AllSweeps()));

}  // namespace
