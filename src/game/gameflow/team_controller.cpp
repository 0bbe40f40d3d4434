/*
 * Lets content set whose side a character is on, through one described field.
 */
#include "game/gameflow/team_controller.h"

namespace game {

void TeamController::Describe(Schema<TeamController>& schema) {
    schema.Field("player", &TeamController::player);
}

namespace {

const Registration<TeamController> registration;

}  // namespace
}  // namespace game
