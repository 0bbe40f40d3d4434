#pragma once

#include "engine/physics/contacts.h"

namespace engine::physics {

/// Moves a body that does not rotate through one step, by exact sweeps: no speed takes it through a wall, and the seam
/// between two flush boxes is not there for it. Returns its new velocity.
Vec3 MoveCharacter(Body& body, Vec3 velocity, float seconds, Contacts& contacts);

}  // namespace engine::physics
