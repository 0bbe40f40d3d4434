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
            run.RunFrame();
            const auto fell = [] { return LocationManager::EnemyTransform()->Position().y < -1; };
            run.WaitUntil(60, [&] { return taken == 4 || fell(); });
            const Vec3 at = LocationManager::EnemyTransform()->Position();
            EXPECT_EQ(taken, 4) << "seed " << seed << " at " << rate << ", standing at " << at.x << " " << at.y << " "
                                << at.z;
        }
    }
}

}  // namespace
