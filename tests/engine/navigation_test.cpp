/*
 * Builds small levels out of boxes and checks the corners, length and status of the paths found
 * through them. No test asks for the mesh to be built: a query simply has to reflect the level as
 * it stands, including walls and links switched off since the last one. Whether a path is clear is
 * judged by physics raycasts and not by the navigation code itself.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/scenery.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace engine {
namespace {

using testing_support::AddBox;
using testing_support::TestRun;
using testing_support::Text;
using enum NavMeshPathStatus;

// Half a metre of slack leaves room for the distance that paths keep from edges and walls.
MATCHER_P(IsNear, point, "") {
    *result_listener << Text(arg);
    return glm::distance(arg, point) < 0.5f;
}

// Looks for the first two neighbouring corners with something solid between them. A path of one
// corner or none counts as clear.
bool IsClear(const NavMeshPath& path) {
    const auto blocked = [](Vec3 from, Vec3 to) {
        // The ray runs 0.6 above the corners so that it does not graze the ground, and stops at
        // the next corner.
        return Physics::Raycast(from + kUp * 0.6f, to - from, glm::distance(from, to), LayerMask::All(),
                                Triggers::Ignore)
            .has_value();
    };
    return std::ranges::adjacent_find(path.corners, blocked) == path.corners.end();
}

TEST(Navigation, PathsThroughClutterAreClearAndShort) {
    TestRun run;
    // A fixed seed repeats the same clutter, so a failing trial number can be looked at again.
    std::mt19937 random(3);
    const auto anywhere = [&] {
        std::uniform_real_distribution across(-30.0f, 30.0f);
        return Vec3{across(random), 0, across(random)};
    };
    AddBox({0, -0.5f, 0}, {70, 1, 70});
    for (int box = 0; box < 120; ++box) {
        AddBox(anywhere(), {1, 3, 3}, {0, box * 37, 0});
    }
    for (int trial = 0; trial < 200; ++trial) {
        const Vec3 from = anywhere();
        const Vec3 to = anywhere();
        const NavMeshPath path = NavMesh::CalculatePath(from, to);
        EXPECT_TRUE(IsClear(path)) << trial;
        // The fixed 6 metres matter on short trips: points 2 metres apart may have a box between
        // them and are allowed 8.5.
        EXPECT_LT(path.Length(), glm::distance(from, to) * 1.25f + 6) << trial;
        // Partial is accepted, since a random point may be hemmed in by boxes.
        EXPECT_NE(path.status, Invalid) << trial;
    }
}

TEST(Navigation, OpenGroundIsCrossedInAStraightLine) {
    TestRun run;
    AddBox({0, -0.5f, 0}, {400, 1, 400});
    for (float yaw = 0; yaw < 360; yaw += 50) {
        const Vec3 from{3, 0, 7};
        const Vec3 to = Euler(0, yaw, 0) * kForward * 60.0f;
        // The goal hangs 1.5 above the ground and is brought down to it. Exactly two corners means
        // no needless bend at any of these angles.
        EXPECT_THAT(NavMesh::CalculatePath(from, to + kUp * 1.5f).corners,
                    testing::ElementsAre(IsNear(from), IsNear(to)));
    }
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 0}).corners.size(), 1);
    EXPECT_EQ(NavMesh::CalculatePath({0, 0, 0}, {0, 50, 0}).status, Invalid);
}

TEST(Navigation, PathsGoRoundThinWallsHoweverFarAndFollowChanges) {
    TestRun run;
    // The trigger lies across the whole floor and must not count as an obstacle.
    run.Enter(R"({"name": "Zone", "position": [0, 1, -2], "BoxCollider": {"isTrigger": true, "size": [300, 2, 1]}})");
    AddBox({0, -0.5f, 0}, {200, 1, 20});
    // The underside of this beam is at 1.15, and the paths pass beneath it.
    AddBox({0, 1.3f, 3}, {200, 0.3f, 0.3f});
    // The wall reaches from x = -100 to 80, so the only way round is at its right end. Twice the
    // slant from (0, -5) to (80, 0) is a little over 160, and keeping clear of the wall's end
    // brings it to about 162.
    const Ref<SceneObject> wall = AddBox({-10, 1, 0}, {180, 2, 0.03f});

    const NavMeshPath path = NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(path.status, Complete);
    EXPECT_NEAR(path.Length(), 162, 2);
    EXPECT_TRUE(IsClear(path));
    wall->SetActive(false);
    EXPECT_NEAR(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}).Length(), 10, 0.1);
}

TEST(Navigation, RampsLeadUpAndNothingGrowsInsideABuilding) {
    TestRun run;
    AddBox({0, -0.5f, 0}, {60, 1, 60});
    AddBox({0, 2, 0}, {20, 4, 20});
    // The start is inside the solid block, so the path begins on its roof.
    EXPECT_THAT(NavMesh::CalculatePath({0, 0, 0}, {1, 4, 0}).corners.front(), IsNear(Vec3(0, 4, 0)));
    EXPECT_EQ(NavMesh::CalculatePath({-20, 0, 0}, {0, 4, 0}).status, Partial);
    // Nine metres at 26.6 degrees rise by about 4, from the ground at z = 18 to the roof's edge at
    // z = 10.
    AddBox({0, 1.9f, 14}, {3, 0.2f, 9}, {26.6f, 0, 0});
    EXPECT_EQ(NavMesh::CalculatePath({-20, 0, 0}, {0, 4, 0}).status, Complete);
}

TEST(Navigation, LinksLeadOverGapsAndUpWallsAndNeverBackOnceBegun) {
    TestRun run;
    // Gap leads from z = 24 to 28 and back. Climb leads only upwards, from height 10 to 13.
    run.Enter(R"({"name": "Gap", "position": [0, 10, 24], "NavMeshLink": {"end": [0, 0, 4], "bidirectional": true}},
                 {"name": "Climb", "NavMeshLink": {"start": [3, 10, 39.7], "end": [3, 13, 40.3]}})");
    AddBox({0, -0.5f, 20}, {60, 1, 100});
    // Two platforms of height 10 leave a gap from z = 24 to 28, and the third stands 3 metres
    // higher from z = 40.
    AddBox({0, 5, 12}, {12, 10, 24});
    AddBox({0, 5, 34}, {12, 10, 12});
    AddBox({0, 6.5f, 45}, {12, 13, 10});
    const Vec3 start{-4, 10, 2};
    const Vec3 goal{-4, 13, 48};
    const Vec3 landing{0, 10, 28.3f};
    const Vec3 top{3, 13, 40.3f};
    EXPECT_THAT(NavMesh::CalculatePath(start, goal).corners,
                testing::ElementsAre(IsNear(start), IsNear(Vec3(0, 10, 23.7f)), IsNear(landing),
                                     IsNear(Vec3(3, 10, 39.7f)), IsNear(top), IsNear(goal)));
    // From z = 24 on, these starts hang in the air as if in the middle of a jump. The next corner
    // must be the landing, not the link's beginning.
    for (float z = 23; z < 28; z += 0.25f) {
        EXPECT_THAT(NavMesh::CalculatePath({0.3f, z < 24 ? 10 : 11, z}, goal).corners.at(1), IsNear(landing)) << z;
    }
    for (float y = 10; y < 12.6f; y += 0.5f) {
        EXPECT_THAT(NavMesh::CalculatePath({3, y, 39.7f}, goal).corners.at(1), IsNear(top)) << y;
    }
    // The way back over the gap exists, but from the highest platform no link leads down.
    EXPECT_EQ(NavMesh::CalculatePath({0, 10, 35}, start).status, Complete);
    EXPECT_EQ(NavMesh::CalculatePath(goal, start).status, Partial);
    Scene::FindNamed("Gap")->SetActive(false);
    EXPECT_EQ(NavMesh::CalculatePath(start, goal).status, Partial);
}

}  // namespace
}  // namespace engine
