#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/tile_baker.h"

namespace engine::navigation {

/// Finds paths over one unchanging terrain, baking each tile when a search first reaches it.
class PathFinder {
public:
    explicit PathFinder(Terrain source);

    NavMeshPath Find(const glm::vec3& from, const glm::vec3& to);

private:
    struct Spot {
        dtPolyRef polygon = 0;
        glm::vec3 position{0.0f};
    };
    struct Corner {
        Spot spot;
        bool startsLink = false;
    };

    std::optional<Spot> Locate(const glm::vec3& point, const glm::vec3& reach);
    /// Bakes what is missing under a box; true when that added walkable ground.
    bool BakeBetween(const glm::vec3& low, const glm::vec3& high);
    bool BakeAroundLastSearch();
    NavMeshPath Walk(const glm::vec3& from, const glm::vec3& to);
    std::optional<NavMeshPath> FinishLink(const glm::vec3& from, const glm::vec3& to);
    std::vector<dtPolyRef> FindCorridor(const Spot& start, const Spot& goal);
    std::vector<Corner> PullTaut(const std::vector<dtPolyRef>& corridor, const glm::vec3& from,
                                 const glm::vec3& to) const;
    bool InPlainSight(const Spot& from, const glm::vec3& to) const;

    Terrain terrain;
    /// The mesh works in these buffers; a tile without walkable ground has an empty one.
    std::map<std::pair<int, int>, std::vector<unsigned char>> tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

}  // namespace engine::navigation
