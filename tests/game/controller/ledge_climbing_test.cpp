// Every ledge move, by stick and buttons with the shipped athlete, over headings, heights and frame rates.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "game/controller/third_person_ability.h"
#include "support/sandbox.h"

namespace game {
namespace {

using testing_support::Sandbox;
using testing_support::Sweep;

// The text in `with` is pasted between braces as it is, so callers pass JSON members without outer
// braces. The doubled braces in the format come out as single ones.
std::string Piece(std::string_view name, Vec3 at, std::string_view with, float yaw = 0) {
    return fmt::format(
        R"({{"template": "world/{}", "position": [{}, {}, {}], "rotation": [0, {}, 0], "with": {{{}}}}})", name, at.x,
        at.y, at.z, yaw, with);
}

/// Its face is at z = 0.
std::string Wall(float height) {
    // The block is 6 deep about z = 3, so its near side lands at 3 - 6 / 2 = 0.
    return Piece("block", {0, 0, 3}, fmt::format(R"("size": [20, {}, 6])", height));
}

// The yaw is the way the athlete faces while holding on: 0 looks along +z, 90 along +x. The length
// runs to both sides of `at`.
std::string Ledge(Vec3 at, float length = 3, float yaw = 0) {
    return Piece("moves/ledge", at, fmt::format(R"("length": {})", length), yaw);
}

/// Places are given in the frame of a course that is turned to the heading. The athlete runs along its z axis.
class Ledges : public testing::TestWithParam<Sweep> {
protected:
    // The root of a holding athlete is expected this far below the top of the ledge.
    static constexpr float kHandsAboveRoot = 1.5f;
    static constexpr float kHoldDepth = -0.42f;  // Of the root, at a ledge on Wall().

    // Reads through the optional, so a test of this fixture must have called Build.
    void TearDown() override { EXPECT_EQ(run->TakeErrors(), ""); }

    /// One end of the range or its middle: each heading and each frame rate meets all three.
    static float Between(float least, float most) {
        // The row of the current sweep picks the end of the range. Adding row / 3 shifts the cycle
        // by one after three rows: rows 0 to 2 give 0, 1, 2 and rows 3 to 5 give 1, 2, 0. Halved,
        // that is the least, the middle or the most. Calls within one test share the row, so its
        // lowest ledge goes with its shortest gap.
        const std::vector<Sweep> sweeps = testing_support::AllSweeps();
        const auto row = std::ranges::find_if(sweeps,
                                              [](const Sweep& sweep) {
                                                  return sweep.heading == GetParam().heading &&
                                                         sweep.framesPerSecond == GetParam().framesPerSecond;
                                              }) -
                         sweeps.begin();
        return Lerp(least, most, static_cast<float>((row + row / 3) % 3) / 2);
    }

    void Build(const std::vector<std::string>& pieces, Vec3 start = {0, 0, -8},
               std::string_view character = "athlete/player") {
        // Replaces the sandbox of an earlier call, which lets a test build a fresh course in each
        // pass of a loop.
        run.emplace(GetParam(), start, character);
        run->Floor();
        for (const std::string& piece : pieces) {
            run->Place(piece);
        }
        run->Wait(0.3);
    }

    void Await(std::string_view state, float seconds = 3) {
        run->Play(fmt::format("until {} state {}", seconds, state));
    }

    void RunAndJump(float distance = 1.8f) {
        run->Play("stick 0 1");
        // The wall's face is at z = 0, so `distance` is how far short of it the jump comes. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(run->UntilPast(-distance));
        run->Tap("jump");
    }

    void Grab(std::string_view idle = "Climb.Braced Idle", float distance = 1.8f) {
        RunAndJump(distance);
        // The stick is centred as soon as the hold begins, because a push ahead during a hold
        // means climbing up, and the idle state would not be reached.
        run->Play("until 1 ability ClimbingAbility\nstick 0 0");
        Await(idle);
    }

    /// Both hands are on an edge at that height, straight ahead.
    void ExpectHolding(float top, Vec3 facing = kForward) {
        // Gives the hold time to settle before the tight tolerances. With the top at 2.2 the root
        // must be at 0.7 and both wrists near 2.125.
        run->Wait(0.4);
        EXPECT_EQ(run->Read("ability"), "ClimbingAbility");
        EXPECT_NEAR(run->Position().y, top - kHandsAboveRoot, 0.01);
        EXPECT_LT(Angle(run->Facing(), facing), 1);
        for (const Bone bone : {Bone::LeftHand, Bone::RightHand}) {
            const Vec3 wrist = run->athlete->m_Animator->BoneObject(bone)->Position();
            // The height of a wrist alone would not show that the hand is at an edge; something
            // climbable must also lie within 5 cm of it.
            EXPECT_FALSE(Physics::OverlapSphere(wrist, 0.05f, LayerMaskManager::ClimbMask).empty());
            EXPECT_NEAR(wrist.y, top - 0.075f, 0.03);
        }
    }

    void ExpectStanding(float height) {
        // The ability is checked again after a short wait, so that standing for a moment and then
        // slipping off does not pass.
        run->Play("stick 0 0\nuntil 3 ability Locomotion\nwait 0.3\nexpect ability Locomotion");
        EXPECT_NEAR(run->Position().y, height, 0.03);
    }

    // Set when the fixture is constructed, by which time GetParam is valid. It is 1.9, 2.325 or
    // 2.75, depending on the sweep.
    const float height = Between(1.9f, 2.75f);
    // Starts higher than `height`, so that a hanging root is at least 2.2 - 1.5 = 0.7 above the
    // floor.
    const float hangHeight = Between(2.2f, 2.75f);
    // Empty until Build, since tests choose their own start and character.
    std::optional<Sandbox> run;
};

TEST_P(Ledges, ARunningJumpGrabsWheneverItIsPressedAndClimbsUp) {
    for (const float distance : {0.45f, 1.0f, 1.6f, 2.2f, 2.8f, 3.2f}) {
        SCOPED_TRACE(distance);
        Build({Wall(height), Ledge({0, height, 0})});
        Grab("Climb.Braced Idle", distance);
        ExpectHolding(height);
        EXPECT_NEAR(run->Position().z, kHoldDepth, 0.01);
        run->Play("stick 0 1");
        Await("Climb Up.Brace Climb Up");
        ExpectStanding(height);
        // The face is at 0 and the hold was in front of it, so a positive z means the body has
        // come over the edge onto the top.
        EXPECT_GT(run->Position().z, 0.1f);
    }
}

TEST_P(Ledges, WithoutAWallItHangsShimmiesRoundACornerAndClimbsUp) {
    Build({Piece("moves/ledge_slab", {0, hangHeight, 1.5f}, "")});
    Grab("Climb.Hang Idle");
    ExpectHolding(hangHeight);
    run->Play("stick -1 0");
    Await("Climb Left.Shimmy");
    Await("Climb Left.Hang Corner Out");
    run->Play("stick 0 0");
    Await("Climb.Hang Idle");
    // Going left round the slab's corner leaves the athlete on its left side, looking in along +x.
    ExpectHolding(hangHeight, kRight);
    run->Play("stick 0 1");
    Await("Climb Up.Hang Climb Up");
    ExpectStanding(hangHeight);
}

TEST_P(Ledges, ItShimmiesFasterOnJumpStopsAtTheEndAndDrops) {
    Build({Wall(6), Ledge({0, hangHeight, 0}, 8)});
    Grab();
    run->Play("stick 1 0\nwait 1\nexpect state Climb Right.Braced Shimmy");
    const float slow = run->Position().x;
    // About 1 m in the first second; with jump held the next second must bring about 2 m, twice
    // the pace.
    EXPECT_NEAR(slow, 1, 0.2);
    run->Play("press jump\nwait 1\nexpect state Climb Right.Braced Fast Shimmy\nrelease jump");
    EXPECT_NEAR(run->Position().x - slow, 2, 0.3);
    Await("Climb Right.Look Side");
    ExpectHolding(hangHeight);
    // The ledge is 8 long about x = 0 and ends at 4, so the root stops a quarter of a metre short.
    EXPECT_NEAR(run->Position().x, 3.75f, 0.06);
    // The wall goes on to 6, well above the ledge, so there is no top to stand on and pushing
    // ahead must leave the hold as it is.
    run->Play("stick 0 1\nwait 0.5\nexpect state Climb.Braced Idle\nstick 0 0");
    run->Tap("roll");
    run->Play("expect state Climb Down.Brace Drop");
    ExpectStanding(0);
}

TEST_P(Ledges, ItTurnsAnOutsideCornerBraced) {
    Build({Piece("moves/ledge_block", {0, 0, 1.5f}, fmt::format(R"("size": [3, {}, 3])", height))});
    Grab();
    run->Play("stick 1 0");
    Await("Climb Right.Brace Corner Out");
    run->Play("stick 0 0");
    Await("Climb.Braced Idle");
    ExpectHolding(height, -kRight);
    // The block is 3 wide, so its right side is at x = 1.5 and the root hangs 0.3 out from it.
    EXPECT_NEAR(run->Position().x, 1.8f, 0.01);
}

TEST_P(Ledges, ItTurnsAnInsideCornerBraced) {
    // The second block's left side is at x = 2, where the first ledge ends, and its own ledge runs
    // from z = -4 to 0. The two ledges meet in the corner at (2, 0).
    Build({Wall(6), Ledge({0, height, 0}, 4), Piece("block", {3, 0, -2}, R"("size": [2, 6, 4])"),
           Ledge({2, height, -2}, 4, 90)});
    Grab();
    run->Play("stick 1 0");
    Await("Climb Right.Brace Corner In");
    Await("Climb Right.Braced Shimmy");
    run->Play("wait 0.5\nstick 0 0");
    ExpectHolding(height, kRight);
    EXPECT_LT(run->Position().z, -0.8f);
}

TEST_P(Ledges, ItHangsWhereTheWallEndsAndTurnsAnInsideCornerSo) {
    // The wall is only 2 wide under a ledge of 6. Past x = -1 the feet find nothing to brace on,
    // and the corner with the second ledge at x = -3 lies in that open part.
    Build({Piece("block", {0, 0, 1}, R"("size": [2, 6, 2])"), Ledge({0, hangHeight, 0}, 6),
           Ledge({-3, hangHeight, -2}, 4, -90)});
    Grab();
    run->Play("stick -1 0");
    Await("Climb.Braced to Hang");
    // Turning back towards the wall must bring the braced hold again before the way to the corner
    // goes on.
    run->Play("stick 1 0");
    Await("Climb.Hang to Braced");
    run->Play("stick -1 0");
    Await("Climb Left.Hang Corner In", 5);
    run->Play("stick 0 0");
    Await("Climb.Hang Idle");
    ExpectHolding(hangHeight, -kRight);
}

TEST_P(Ledges, ItHopsUpAndDropsBackToTheLedgeBelow) {
    // From 3.3 to 4.2, always within a hop of the lower ledge at 2.4.
    const float upper = 2.4f + Between(0.9f, 1.8f);
    Build({Wall(8), Ledge({0, 2.4f, 0}), Ledge({0, upper, 0})});
    Grab();
    run->Play("stick 0 1");
    run->Tap("jump");
    Await("Climb Up.Hop Up Air");
    Await("Climb Up.Hop Up End");
    Await("Climb.Braced Idle");
    ExpectHolding(upper);
    run->Play("stick 0 0");
    // Letting go here must not end on the floor: the fall passes the lower ledge, and the hands
    // catch it.
    run->Tap("roll");
    Await("Climb.Braced Idle");
    ExpectHolding(2.4f);
}

TEST_P(Ledges, ItHopsOverAGapToTheRightAndBack) {
    const float gap = Between(0.6f, 1.6f);
    // Both ledges are 2 long, so the first ends at x = 1 and the second begins at 1 + gap, which
    // leaves exactly `gap` between them.
    Build({Wall(8), Ledge({0, height, 0}, 2), Ledge({2 + gap, height, 0}, 2)});
    Grab();
    for (const auto& [stick, side] : {std::pair{1, "Right"}, std::pair{-1, "Left"}}) {
        run->Play(fmt::format("stick {} 0", stick));
        // Looking aside is what the athlete does at the end of a ledge with the stick still pushed
        // outwards; the jump is given from there.
        Await(fmt::format("Climb {}.Look Side", side));
        run->Tap("jump");
        run->Play("stick 0 0");
        Await(fmt::format("Climb {}.Hop Air", side));
        Await(fmt::format("Climb {}.Hop End", side));
        Await("Climb.Braced Idle");
        ExpectHolding(height);
        // Half a ledge is 1 long, so 0.9 puts the root on the right ledge without fixing where on
        // it.
        EXPECT_NEAR(run->Position().x, stick > 0 ? 2 + gap : 0, 0.9);
    }
}

TEST_P(Ledges, ItJumpsBackToTheWallBehind) {
    const float gap = Between(2.2f, 3.8f);
    const float opposite = 3;
    // The block is 2 deep about -gap - 1, so its near side is at -gap, and the ledge there is
    // turned to face the first wall.
    Build({Wall(8), Ledge({0, 2.4f, 0}), Piece("block", {0, 0, -gap - 1}, R"("size": [6, 8, 2])"),
           Ledge({0, opposite, -gap}, 3, 180)},
          {0, 0, -1.5f});
    // The athlete starts only 1.5 from the wall to fit between the two, so the default run-up of
    // 1.8 would lie behind it.
    Grab("Climb.Braced Idle", 1);
    run->Play("stick 0 -1");
    Await("Climb Down.Look Back");
    run->Tap("jump");
    run->Play("stick 0 0");
    Await("Climb Down.Jump Back End");
    Await("Climb.Braced Idle");
    ExpectHolding(opposite, -kForward);
}

TEST_P(Ledges, WalkingSlowlyOverALedgeLowersItIntoAHold) {
    // The block reaches from z = -6 to 0 and the athlete starts on top of it, walking towards the
    // edge at 0. It ends up below that edge, looking back at the block.
    Build({Piece("moves/ledge_block", {0, 0, -3}, fmt::format(R"("size": [6, {}, 6])", height + 1))},
          {0, height + 1, -1.5f});
    run->Play("stick 0.1 0.35\nuntil 4 ability DropToClimbAbility\nstick 0 0");
    Await("Climb.Braced Idle");
    ExpectHolding(height + 1, -kForward);
}

TEST_P(Ledges, AMovingLedgeCarriesIt) {
    Build({Wall(8), Piece("moves/moving_ledge", {0, height, 0}, R"("travel": [4, 1, 0], "seconds": 16)")});
    Grab();
    const float start = run->Position().x;
    // The ledge rises by 1 in all. This waits until the root is within 5 mm of that rise, so the 4
    // m sideways should be complete too.
    ASSERT_TRUE(run->WaitUntil(8, [&] { return run->Position().y > height + 0.995f - kHandsAboveRoot; }));
    ExpectHolding(height + 1);
    EXPECT_NEAR(run->Position().x - start, 4, 0.15);
}

TEST_P(Ledges, TheProjectileJumpReachesALedgeThatAPlainJumpMisses) {
    // Begins 0.1 above the highest ledge that the plain jump is given in this fixture. The run-up
    // below takes the same end of its range, so the highest ledge also comes with the longest
    // jump.
    const float top = Between(2.85f, 3);
    Build({Wall(top), Ledge({0, top, 0})}, {0, 0, -8}, "athlete/projectile_player");
    Grab("Climb.Braced Idle", Between(2, 3.2f));
    ExpectHolding(top);
    EXPECT_TRUE(run->Entered("JumpProjectile"));
}

TEST_P(Ledges, RandomInputInAYardOfLedgesNeitherFreezesItNorPutsItInAWall) {
    std::vector<std::string> yard{Piece("moves/ledge_block", {1, 0, 1}, R"("size": [1.5, 2.3, 1.5])"),
                                  Piece("moves/ledge_slab", {-1.5f, 2.6f, -1.5f}, R"("width": 1.2, "depth": 1.2)")};
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat side = AngleAxis(yaw, kUp);
        // The four walls are 2 thick at 4.5 from the middle, so their inner faces are at 3.5,
        // where the ledges sit. Being 11 wide, they overlap and close the corners.
        yard.push_back(Piece("block", side * Vec3(0, 0, 4.5f), R"("size": [11, 12, 2])", yaw));
        yard.push_back(Ledge(side * Vec3(0, height, 3.5f), 7, yaw));
        yard.push_back(Ledge(side * Vec3(-1.5f, height + 1.4f, 3.5f), 2, yaw));
        yard.push_back(Ledge(side * Vec3(1.5f, height + 1.2f, 3.5f), 2, yaw));
    }
    Build(yard, {2, 0, -2});
    // Seeded from the sweep, so a failing run can be repeated with the same input.
    std::mt19937 random(static_cast<unsigned>(GetParam().heading) + static_cast<unsigned>(GetParam().framesPerSecond));
    const auto axis = [&] { return static_cast<float>(random() % 3) - 1; };
    double lastFree = 0;
    while (Time::Now() < 180) {
        // The braces fix the order in which the two random numbers are drawn, left to right.
        playtest::HoldStick({axis(), axis()});
        playtest::HoldButton("jump", random() % 3 == 0);
        playtest::HoldButton("roll", random() % 20 == 0);
        run->Wait(0.1 * static_cast<double>(1 + random() % 8));
        const ThirdPersonSystem& athlete = *run->athlete;
        const Vec3 middle = athlete.Owner().Position() + athlete.m_Capsule->Center();
        // A small sphere about the middle of the body overlaps something solid only when the
        // athlete is well inside it, not when it merely touches. The check is left out while the
        // capsule is switched off.
        ASSERT_TRUE(!athlete.m_Capsule->Enabled() ||
                    Physics::OverlapSphere(middle, 0.15f, LayerMaskManager::GroundMask).empty())
            << run->Read("state") << " at " << run->Read("position");
        ASSERT_LT(std::max(std::abs(run->Position().x), std::abs(run->Position().z)), 3.5f);
        // Counts as free when some ability is active and no coroutine holds the body. Four seconds
        // without such a moment mean that it is stuck.
        lastFree = athlete.IsCoroutinePlaying || !athlete.ActiveAbility() ? lastFree : Time::Now();
        ASSERT_LT(Time::Now() - lastFree, 4) << run->Read("state") << " at " << run->Read("position");
    }
    EXPECT_TRUE(run->Entered("ClimbingAbility"));
}

// Switching the athlete off in the middle of a scripted move must stop the coroutine and give the
// body back to gravity, or it would stay on the wall.
TEST(LedgeHold, EndedDuringTheGrabOrACornerItLeavesTheBodyFree) {
    for (const std::string state : {"Climb.Brace From Down", "Climb Right.Brace Corner In"}) {
        Sandbox run({}, {0, 0, -1});
        run.Floor();
        for (const std::string& piece : {Wall(6), Ledge({0, 2.5f, 0}, 4), Ledge({2, 2.5f, -2}, 4, 90)}) {
            run.Place(piece);
        }
        // The stick goes to the right once the grab begins, which carries the athlete on to the
        // inside corner at x = 2 for the second state.
        run.Play("wait 0.2\nstick 0 1\nwait 0.1\npress jump\nuntil 1 ability ClimbingAbility\nrelease jump\nstick 1 0");
        ASSERT_TRUE(run.UntilState(state));
        // The state and its coroutine need not start in the same frame, so a moment is allowed
        // between them.
        ASSERT_TRUE(run.WaitUntil(0.1, [&] { return run.athlete->IsCoroutinePlaying; }));
        run.athlete->SetEnabled(false);
        run.Play("stick 0 0\nwait 1");
        EXPECT_FALSE(run.athlete->IsCoroutinePlaying);
        EXPECT_NEAR(run.Position().y, 0, 0.01);
    }
}

TEST(LedgeHold, WhatIsNoLedgeIsNotGrabbed) {
    const std::string ledge = Ledge({0, 2.4f, 0});
    // Three reasons to refuse: a ledge only 0.3 long, a trigger volume across the edge, and a
    // solid bar just in front of it.
    const std::vector<std::string> cases[] = {
        {Ledge({0, 2.4f, 0}, 0.3f)},
        {ledge,
         R"({"layer": 20, "position": [0, 2.4, -0.1], "BoxCollider": {"size": [1, 0.3, 0.1], "isTrigger": true}})"},
        {ledge, R"({"layer": 0, "position": [0, 2.35, -0.18], "BoxCollider": {"size": [1, 0.3, 0.05]}})"},
    };
    for (const auto& pieces : cases) {
        Sandbox run({}, {0, 0, -2});
        run.Floor();
        run.Place(Wall(6));
        for (const std::string& piece : pieces) {
            run.Place(piece);
        }
        run.Play("wait 0.2\nstick 0 1\nwait 0.2");
        run.Tap("jump");
        // A pass uses up the whole 1.5 s, since the ability must not appear at any time during the
        // jump.
        EXPECT_FALSE(run.Until("ClimbingAbility", 1.5)) << pieces.back();
    }
}

// Between looks the current sweep up in this same list, so another source of values here would
// leave it without a row.
INSTANTIATE_TEST_SUITE_P(Sweep, Ledges, testing::ValuesIn(testing_support::AllSweeps()));

}  // namespace
}  // namespace game
