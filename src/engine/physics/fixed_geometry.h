#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine::physics {

/// The shapes of the colliders that stay where they are: no triggers, none of a body, none that keep being moved.
std::vector<geometry::Shape> FixedShapes();
/// Changes whenever those do.
std::uint64_t FixedShapesVersion();

}  // namespace engine::physics
