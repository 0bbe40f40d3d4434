/*
 * Adds the level command, which picks a mission and level in the game's own progress data, opens
 * the loading scene and runs frames until the level's scene is active. The selection must be in
 * place before the loading scene opens.
 */
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/scene/scene.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/loading.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kLongestLoad = 60;  // Seconds.

void EnterLevel(Player& player, Arguments& arguments) {
    // Two statements, because the order in which function arguments are evaluated is not fixed.
    const int mission = arguments.Integer();
    const int level = arguments.Integer();
    Instantiate(Content::Load<SceneObject>("game/progress"));  // It holds the list of missions.
    if (!LocationInfoManager::GetLevelInfo(mission, level)) {
        throw std::invalid_argument("there is no such level");
    }
    LocationInfoManager::SetMission(mission);
    LocationInfoManager::SetLevel(mission, level);
    const Ref<SceneSettings> location = LocationInfoManager::CurrentLocationInfo()->sceneSettings;
    *LoadingController::CurrentSceneSettings = location;
    player.Play("open Loading");
    // This is game time: at 60 frames a second it allows 3600 frames.
    if (!player.WaitUntil(kLongestLoad, [&] { return Scenes::ActiveName() == location->SceneName(); })) {
        throw std::runtime_error(location->SceneName() + " does not load");
    }
}

const Command level("level", "MISSION LEVEL", "starts from that level, locked or not, by way of the loading screen",
                    EnterLevel);

}  // namespace
}  // namespace playtest
