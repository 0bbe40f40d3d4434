#pragma once

#include "game/prelude.h"

namespace game {

/// The signals through which the parts of a running level talk to each other.
struct GameEventManager {
    /// The level is set up and its characters are spawned.
    static inline StaticEvent<> onInit;
    /// The player took a checkpoint.
    static inline StaticEvent<> onAddCheckPoint;
    /// One checkpoint is left to the goal.
    static inline StaticEvent<> onLastCheckPoint;
    /// The checkpoint goal is reached.
    static inline StaticEvent<> onWinCheckPoint;
    /// The rival took a checkpoint.
    static inline StaticEvent<> onAddEnemyCheckPoint;
    static inline StaticEvent<bool> onAddScore;
    /// Seconds added to the countdown.
    static inline StaticEvent<float> onAddTime;
    /// The stage of the hint, and whether it is active.
    static inline StaticEvent<int, bool> onChangeHint;
    /// True for a win. It may be raised more than once in a round.
    static inline StaticEvent<bool> onEndGame;
    static inline StaticEvent<> onStartGame;
    /// A character's start pose ended.
    static inline StaticEvent<> onEndStartGame;
    /// Whether the player has control.
    static inline StaticEvent<bool> onControl;
    /// A point to look at.
    static inline StaticEvent<Vec3> onLootAtPoint;
    static inline StaticEvent<Ref<SceneObject>> onAddCheckPointTranform;
    /// The checkpoint just taken, raised before onAddCheckPoint or onAddEnemyCheckPoint.
    static inline StaticEvent<Ref<SceneObject>> onRemoveCheckPointTranform;
};

}  // namespace game
