#pragma once

#include "game/prelude.h"

namespace game {

/// Base of a panel that builds itself and listens to the game while it is shown.
class AbstractSubPanel : public Component {
protected:
    virtual void Init() = 0;
    /// What it adds with Listen is removed by itself.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() {}

    void OnEnable() override {
        Init();
        Subscribe();
    }
    void OnDisable() override { Unsubscribe(); }
};

}  // namespace game
