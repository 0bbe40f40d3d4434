#pragma once

#include <any>
#include <deque>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// A listener takes `(Ref<SceneObject> target, const std::any& parameter)`, or nothing.
using GameAction = Event<Ref<SceneObject>, std::any>;

struct GameEvent {
    std::string EventName;
    GameAction ExecuteEvent;
};

/// The controller's bus of named events. A host empties the bus when it wakes, so it must stand before the listeners
/// of its scene. A listener stays until then, or until its component is destroyed.
///
///     GlobalEvents::AddEvent("Damage", this, &HealthManager::Damage);
///     GlobalEvents::ExecuteEvent("Damage", victim, 10.0f);
class GlobalEvents final : public Component {
public:
    /// Takes a listener in any form that Event::Add does.
    template <class... Listener>
    static void AddEvent(std::string_view name, Listener... listener) {
        Named(name).Add(std::move(listener)...);
    }

    static void ExecuteEvent(std::string_view name, Ref<SceneObject> target = nullptr, const std::any& parameter = {});

private:
    void OnWake() override;
    static GameAction& Named(std::string_view name);

    static inline RunLocal<std::deque<GameEvent>> gameEvents;
};

}  // namespace game
