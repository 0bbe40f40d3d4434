#pragma once

#include <string>
#include <vector>

#include "game/controller/third_person_system.h"
#include "playtest/player.h"

namespace playtest {

/// Enters an empty scene and puts a character there without its start pose, feet at `feet`.
engine::Ref<game::ThirdPersonSystem> EnterSandbox(Player& player, engine::Vec3 feet, float yaw,
                                                  std::string_view character = "athlete/player");

/// The controller of the object tagged "Player". Throws when there is none.
engine::Ref<game::ThirdPersonSystem> Athlete();
/// The class name of its active ability, or "none".
std::string ActiveAbilityName();
/// The abilities that it has entered since the scene began, each once, in the order of their first entry.
const std::vector<std::string>& AbilitiesEntered();

/// These hold the controls of a gamepad.
void HoldStick(engine::Vec2 value);
void HoldLook(engine::Vec2 value);
/// `button` is "jump", "roll", "speed" or "time".
void HoldButton(std::string_view button, bool down);
/// Holds the stick so that the athlete heads along a direction in the world, wherever the camera looks.
void SteerAlong(engine::Vec3 direction);

}  // namespace playtest
