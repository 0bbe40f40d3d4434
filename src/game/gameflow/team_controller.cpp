#include "game/gameflow/team_controller.h"

namespace game {

void TeamController::Describe(Schema<TeamController>& schema) {
@F player
}

@R TeamController

}  // namespace game
