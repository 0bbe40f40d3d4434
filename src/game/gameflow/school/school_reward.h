#pragma once

#include "game/prelude.h"

namespace game {

/// What passing the school earns.
class AbstractSchoolReward : public Component {
public:
    virtual void GetReward() = 0;
};

}  // namespace game
