/*
 * Lets the computer-run rival loose on small courses written as JSON and waits for it to take the
 * checkpoints. A listener on the enemy checkpoint event records what was taken, and it is added
 * before the course is entered so that nothing is missed. Links placed along the course mark where
 * a gap, climb or drop joins two surfaces. The runs repeat over frame rates, and on the roofs over
 * seeds too, since both can change the way the rival moves.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"
#include "support/test_run.h"

namespace {

using namespace game;

// Three roofs in a row: a gap of 3 m, then a ledge 2.4 m up.
constexpr const char* kCourse = R"(
    {"template": "game/location", "with": {"missions": ["#Tutorial"]}},
    {"template": "world/building", "position": [0, 0, 0], "with": {"size": [12, 20, 16]}},
    {"template": "world/building", "position": [0, 0, 19], "with": {"size": [12, 20, 16]}},
    {"template": "world/building", "position": [0, 2.4, 35], "with": {"size": [12, 20, 16]}},
    {"template": "world/moves/ledge", "position": [-3, 2.4, 27]},
    {"template": "world/links/gap", "position": [2, 0, 8]},
    {"template": "world/links/climb", "position": [-3, 0, 27]},
    {"template": "world/links/drop", "position": [3, 2.4, 27], "rotation": [0, 180, 0]},
    {"template": "game/mission", "name": "Tutorial", "with": {"data": "tutorial"}, "children": [
        {"template": "game/rival_level", "with": {"data": "tutorial/level0", "start": [-5, 0, -7], "objects": [
            {"template": "game/checkpoint", "position": [4, 0, -5]},
            {"template": "game/checkpoint", "position": [-4, 0, 14]},
            {"template": "game/checkpoint", "position": [3, 2.4, 38]},
            {"template": "game/checkpoint", "position": [-3, 2.4, 40]}
        ]}}
    ]})";

// The roofs span z from -8 to 8, 11 to 27 and 27 to 43. The checkpoints are spread over all three,
// and the last two are on the raised roof.
TEST(Rival, JumpsClimbsAndDropsToEveryCheckpointInWhateverOrder) {
    for (const int rate : {20, 60, 144}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            playtest::Settings settings;
            settings.run.seed = seed;
            settings.framesPerSecond = rate;
            testing_support::TestRun run(settings);
            int taken = 0;
            GameEventManager::onAddEnemyCheckPoint.Add([&taken] { ++taken; });
            run.Enter(kCourse);
            // One frame passes before the enemy's transform is first asked for.
            run.RunFrame();
            // The lowest roof is at 0, so anything below -1 has dropped between the buildings.
            // Stopping then saves the rest of the 60 s.
            const auto fell = [] { return LocationManager::EnemyTransform()->Position().y < -1; };
            run.WaitUntil(60, [&] { return taken == 4 || fell(); });
            const Vec3 at = LocationManager::EnemyTransform()->Position();
            EXPECT_EQ(taken, 4) << "seed " << seed << " at " << rate << ", standing at " << at.x << " " << at.y << " "
                                << at.z;
        }
    }
}

TEST(Rival, GetsOverEveryKindOfObstacleOnItsWay) {
    struct Obstacle {
        const char* piece;
        const char* place;  // Its face is at z = 8.
        float roof;         // The height of the building behind it.
        // Where the climb link ends and the checkpoint waits. For a low block this is the block's
        // own top, above a roof at 0; after the vault it is ground level again.
        float top;
    };
    constexpr Obstacle kObstacles[] = {
        {"vault", R"("position": [0, 0, 8.125], "with": {"length": 12})", 0, 0},
        {"low_climb", R"("position": [0, 0, 16], "with": {"size": [12, 1.2, 16]})", 0, 1.2f},
        {"low_climb", R"("position": [0, 0, 16], "with": {"size": [12, 1.9, 16]})", 0, 1.9f},
        {"ladder", R"("position": [0, 0, 8], "with": {"height": 5})", 5, 5},
        {"climb_wall", R"("position": [0, 0, 8], "with": {"size": [3, 5]})", 5, 5},
    };
    for (const auto& [piece, place, roof, top] : kObstacles) {
        for (const int rate : {20, 60, 144}) {
            testing_support::TestRun run({.framesPerSecond = rate});
            bool taken = false;
            GameEventManager::onAddEnemyCheckPoint.Add([&taken] { taken = true; });
            // The arguments are numbered because `top` is used twice, for the link and for the
            // checkpoint, and `place` is pasted in as JSON members. The two buildings meet at z =
            // 8, so the obstacle stands on the first, against the second.
            run.Enter(fmt::format(R"(
                {{"template": "game/location", "with": {{"missions": ["#Tutorial"]}}}},
                {{"template": "world/building", "with": {{"size": [12, 20, 16]}}}},
                {{"template": "world/building", "position": [0, {1}, 16], "with": {{"size": [12, 20, 16]}}}},
                {{"template": "world/moves/{0}", {3}}},
                {{"template": "world/links/climb", "position": [0, 0, 8], "with": {{"to": [0, {2}, 2]}}}},
                {{"template": "game/mission", "name": "Tutorial", "with": {{"data": "tutorial"}}, "children": [
                    {{"template": "game/rival_level", "with": {{"data": "tutorial/level0", "start": [-5, 0, -7],
                        "objects": [{{"template": "game/checkpoint", "position": [2, {2}, 18]}}]}}}}]}})",
                                  piece, roof, top, place));
            // There is a single checkpoint, beyond the obstacle, so taking it proves that the
            // rival got over.
            EXPECT_TRUE(run.WaitUntil(15, [&] { return taken; })) << piece << " at " << rate;
        }
    }
}

}  // namespace
