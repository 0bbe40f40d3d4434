/*
 * Adds the keys result and stopwatch. A log listens for the end of the game and is cleared by each
 * scene load, so that the result can be read long after the event; the window key fills in for a
 * loss that sends no event.
 */
#include <fmt/format.h>

#include "engine/content/scenes.h"
#include "game/gameflow/best_times.h"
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
        // A later report does not replace the first: won stays true if false follows.
        GameEventManager::onEndGame.Add([this](bool result) { won = won.value_or(result); });
    }

    std::optional<bool> won;
};

// Puts the listeners in place without waiting for a script to read the result, when the event
// could have passed.
const SystemRegistration watcher(Phase::Effects, [] { Service<ResultLog>(); });

const Key result("result", "of the level: won, lost or none", [](Player& player, const std::string&) -> std::string {
    if (const std::optional<bool> won = Service<ResultLog>().won) {
        return *won ? "won" : "lost";
    }
    // A knock-down opens this window without announcing an end.
    return player.Read("window") == "Lose" ? "lost" : "none";
});

const Key stopwatch("stopwatch", "the level's stopwatch in seconds from Go, or none outside a level",
                    [](Player&, const std::string&) -> std::string {
                        const Ref<MissionTimer> timer = Scene::Find<MissionTimer>();
                        return timer ? fmt::format("{:.2f}", timer->CurrentTime()) : "none";
                    });

}  // namespace
}  // namespace playtest
