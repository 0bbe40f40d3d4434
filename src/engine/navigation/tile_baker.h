#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine::navigation {

constexpr float kCellSize = 0.2f;
constexpr int kTileCells = 128;
constexpr float kTileSize = kCellSize * kTileCells;
/// How far sideways from the walkable area a link's end may be authored.
constexpr float kLinkReach = 1.0f;

// The walker for whom the mesh is made, in metres and degrees.
constexpr float kAgentRadius = 0.4f;
/// Low enough to lead under the bars that a runner slides under.
constexpr float kAgentHeight = 0.9f;
constexpr float kStepHeight = 0.5f;
constexpr float kSteepestSlope = 45.0f;

/// A way between two points that walking does not connect.
struct Link {
    bool operator==(const Link&) const = default;

    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    bool bidirectional = false;
};

/// Everything that a navigation mesh is made from.
struct Terrain {
    std::vector<geometry::Shape> solids;
    std::vector<Link> links;
};

/// Detour's data for one square of the world; empty when nothing in it is walkable.
std::vector<unsigned char> BakeTile(const Terrain& terrain, const glm::ivec2& tile);

}  // namespace engine::navigation
