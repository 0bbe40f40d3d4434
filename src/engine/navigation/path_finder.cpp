#include "engine/navigation/path_finder.h"

#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>

namespace engine::navigation {
namespace {

using glm::vec3;

// Detour's 32-bit polygon references leave 22 bits for these two.
constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsInTile = 2048;
constexpr int kMostSearchNodes = 8192;
constexpr int kLongestCorridor = 1024;
constexpr int kMostCorners = 256;

/// How far from walkable ground the ends of a path may be: a runner is often in the air, and so is a checkpoint.
constexpr vec3 kEndReach{3.0f, 6.0f, 3.0f};
/// A walker this near to walkable ground is standing on it.
constexpr vec3 kFootingReach{0.2f, 0.4f, 0.2f};
/// A walker this near to a link, seen from above, is taking it.
constexpr float kLinkHalfWidth = 1.0f;
/// How far above or below a link's ends a jump or a hang may take the walker.
constexpr float kLinkHeadroom = 2.5f;

glm::vec2 FromAbove(const vec3& point) {
    return {point.x, point.z};
}

bool IsOnLink(const vec3& point, const vec3& start, const vec3& end) {
    if (point.y < std::min(start.y, end.y) - kLinkHeadroom || point.y > std::max(start.y, end.y) + kLinkHeadroom) {
        return false;
    }
    const glm::vec2 span = FromAbove(end - start);
    const glm::vec2 offset = FromAbove(point - start);
    const float size = glm::dot(span, span);
    const float along = size > 0.0f ? std::clamp(glm::dot(offset, span) / size, 0.0f, 1.0f) : 0.0f;
    return glm::distance(offset, span * along) <= kLinkHalfWidth;
}

void Require(dtStatus status) {
    if (dtStatusFailed(status)) {
        throw std::runtime_error("The scene's walkable ground is too large for the navigation mesh");
    }
}

}  // namespace

PathFinder::PathFinder(Terrain source) : terrain(std::move(source)) {
    const dtNavMeshParams parameters{{0.0f, 0.0f, 0.0f}, kTileSize, kTileSize, kMostTiles, kMostPolygonsInTile};
    Require(mesh.init(&parameters));
    Require(query.init(&mesh, kMostSearchNodes));
}

NavMeshPath PathFinder::Find(const vec3& from, const vec3& to) {
    if (!Locate(from, kFootingReach)) {
        if (auto path = FinishLink(from, to)) {
            return *path;
        }
    }
    return Walk(from, to);
}

std::optional<PathFinder::Spot> PathFinder::Locate(const vec3& point, const vec3& reach) {
    BakeBetween(point - reach, point + reach);
    Spot spot;
    query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
    const bool inReach = glm::all(glm::lessThanEqual(glm::abs(spot.position - point), reach));
    return spot.polygon != 0 && inReach ? std::optional(spot) : std::nullopt;
}

bool PathFinder::BakeBetween(const vec3& low, const vec3& high) {
    const glm::ivec2 first = glm::floor(FromAbove(low) / kTileSize);
    const glm::ivec2 last = glm::floor(FromAbove(high) / kTileSize);
    bool grew = false;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            if (tiles.contains({x, z})) {
                continue;
            }
            std::vector<unsigned char>& data = tiles[{x, z}] = BakeTile(terrain, {x, z});
            if (!data.empty()) {
                Require(mesh.addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr));
                grew = true;
            }
        }
    }
    return grew;
}

bool PathFinder::BakeAroundLastSearch() {
    std::set<std::pair<int, int>> reached;
    const dtNodePool& nodes = *query.getNodePool();
    for (int index = 1; index <= nodes.getNodeCount(); ++index) {
        const dtMeshHeader& tile = *mesh.getTileByRef(nodes.getNodeAtIdx(static_cast<unsigned>(index))->id)->header;
        reached.emplace(tile.x, tile.y);
    }
    bool grew = false;
    for (const auto& [x, z] : reached) {
        const vec3 middle = (vec3(x, 0.0f, z) + 0.5f) * kTileSize;
        grew = BakeBetween(middle - kTileSize, middle + kTileSize) || grew;
    }
    return grew;
}

/// Someone in the middle of a jump or a climb must go on to the link's far end, not back to the nearest ground.
std::optional<NavMeshPath> PathFinder::FinishLink(const vec3& from, const vec3& to) {
    std::optional<NavMeshPath> best;
    const auto consider = [&](const vec3& end) {
        NavMeshPath path = Walk(end, to);
        path.corners.insert(path.corners.begin(), from);
        if (path.status == NavMeshPathStatus::Complete && (!best || path.Length() < best->Length())) {
            best = std::move(path);
        }
    };
    for (const Link& link : terrain.links) {
        if (IsOnLink(from, link.start, link.end)) {
            consider(link.end);
            if (link.bidirectional) {
                consider(link.start);
            }
        }
    }
    return best;
}

NavMeshPath PathFinder::Walk(const vec3& from, const vec3& to) {
    const auto start = Locate(from, kEndReach);
    const auto goal = Locate(to, kEndReach);
    const std::vector<dtPolyRef> corridor = start && goal ? FindCorridor(*start, *goal) : std::vector<dtPolyRef>{};
    if (corridor.empty()) {
        return {};
    }
    vec3 last = goal->position;
    query.closestPointOnPoly(corridor.back(), &goal->position.x, &last.x, nullptr);
    std::vector<Corner> corners = PullTaut(corridor, start->position, last);
    // Having reached the start of a link, the walker's next aim is its end.
    if (corners.size() > 2 && corners[1].startsLink &&
        IsOnLink(from, corners[1].spot.position, corners[2].spot.position)) {
        corners.erase(corners.begin() + 1);
    }
    NavMeshPath path;
    path.status = corridor.back() == goal->polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    for (const Corner& corner : corners) {
        if (path.corners.empty() || corner.spot.position != path.corners.back()) {
            path.corners.push_back(corner.spot.position);
        }
    }
    return path;
}

std::vector<dtPolyRef> PathFinder::FindCorridor(const Spot& start, const Spot& goal) {
    BakeBetween(glm::min(start.position, goal.position), glm::max(start.position, goal.position));
    std::array<dtPolyRef, kLongestCorridor> corridor{};
    int count = 0;
    do {
        query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter, corridor.data(),
                       &count, kLongestCorridor);
    } while (count > 0 && corridor[static_cast<size_t>(count) - 1] != goal.polygon && BakeAroundLastSearch());
    return {corridor.begin(), corridor.begin() + count};
}

std::vector<PathFinder::Corner> PathFinder::PullTaut(const std::vector<dtPolyRef>& corridor, const vec3& from,
                                                     const vec3& to) const {
    std::array<vec3, kMostCorners> positions{};
    std::array<unsigned char, kMostCorners> flags{};
    std::array<dtPolyRef, kMostCorners> polygons{};
    int count = 0;
    query.findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), &positions.front().x,
                           flags.data(), polygons.data(), &count, kMostCorners);
    std::vector<Corner> corners;
    for (size_t index = 0; index < static_cast<size_t>(count); ++index) {
        const Corner corner{{polygons[index], positions[index]},
                            (flags[index] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0};
        // The corridor can bend at the corner of a tile in open ground; such a bend is not a real corner.
        while (corners.size() >= 2 && !corners.back().startsLink && !corners[corners.size() - 2].startsLink &&
               InPlainSight(corners[corners.size() - 2].spot, corner.spot.position)) {
            corners.pop_back();
        }
        corners.push_back(corner);
    }
    return corners;
}

bool PathFinder::InPlainSight(const Spot& from, const vec3& to) const {
    std::array<dtPolyRef, kMostCorners> crossed{};
    int count = 0;
    float reached = 0.0f;
    vec3 normal{0.0f};
    query.raycast(from.polygon, &from.position.x, &to.x, &filter, &reached, &normal.x, crossed.data(), &count,
                  kMostCorners);
    constexpr float kNearlyAllTheWay = 0.999f;
    if (count == 0 || reached < kNearlyAllTheWay) {
        return false;
    }
    // The ray knows nothing of height, and may have ended on a floor above or below.
    vec3 arrival{0.0f};
    query.closestPointOnPoly(crossed[static_cast<size_t>(count) - 1], &to.x, &arrival.x, nullptr);
    return glm::distance(arrival, to) <= kStepHeight;
}

}  // namespace engine::navigation
