#include "engine/content/scenes.h"
#include "game/gameflow/game_event_manager.h"
#include "playtest/command.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using namespace game;

/// The first result since the scene was loaded.
struct ResultLog {
    ResultLog() {
        Scenes::onLoaded.Add([this] { won.reset(); });
        GameEventManager::onEndGame.Add([this](bool result) { won = won.value_or(result); });
    }

    std::optional<bool> won;
};

const SystemRegistration watcher(Phase::Effects, [] { Service<ResultLog>(); });

const Key result("result", "of the level: won, lost or none", [](Player& player, const std::string&) -> std::string {
    if (const std::optional<bool> won = Service<ResultLog>().won) {
        return *won ? "won" : "lost";
    }
    // A knock-down opens this window without announcing an end.
    return player.Read("window") == "Lose" ? "lost" : "none";
});

}  // namespace
}  // namespace playtest
