/*
 * Keeps the named events in one shared deque and creates an entry when a name is first used,
 * whether by a listener or by a call.
 */
#include "game/controller/global_events.h"

#include <algorithm>

namespace game {

void GlobalEvents::ExecuteEvent(std::string_view name, Ref<SceneObject> target, const std::any& parameter) {
    Named(name)(target, parameter);
}

void GlobalEvents::OnWake() {
    gameEvents->clear();
}

GameAction& GlobalEvents::Named(std::string_view name) {
    const auto found = std::ranges::find(*gameEvents, name, &GameEvent::EventName);
    // Adding to the end of a deque keeps references to earlier events valid, even if a running
    // listener introduces a new name.
    return (found != gameEvents->end() ? *found : gameEvents->emplace_back(std::string(name), GameAction()))
        .ExecuteEvent;
}

namespace {

const Registration<GlobalEvents> registration;

}  // namespace
}  // namespace game
