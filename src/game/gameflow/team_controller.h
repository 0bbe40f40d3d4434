#pragma once

#include "game/prelude.h"

namespace game {

/// Marks a character as the player's or the rival's.
class TeamController final : public Component {
public:
    static void Describe(Schema<TeamController>& schema);

    bool player = true;
};

}  // namespace game
