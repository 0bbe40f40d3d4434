/*
 * Bakes one square tile of the navigation mesh: solids and links go in, and the bytes of a Detour
 * tile come out. BakeTile makes a TileBaker for a single pass, in which the solids are gathered,
 * filled into a grid of columns, turned into polygons and packed together with the links. The
 * steps share the box from `low` to `high`, whose height is known only after GatherSolids, so the
 * grid cannot be made earlier. A tile without solids or walkable polygons gives an empty vector,
 * and a step that fails throws.
 */
#include "engine/navigation/tile_baker.h"

#include <fmt/format.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine::navigation {
namespace {

using geometry::Shape;

constexpr float kCellHeight = 0.1f;
/// Half a cell's diagonal: anything this thick covers the centre of a cell wherever it stands.
constexpr double kLeastHalfThickness = kCellSize * 0.71;
// How far a simplified outline may stray from the true edge of the ground, in cells; the two
// heights below are in metres.
constexpr float kOutlineErrorInCells = 1.3f;
constexpr float kHeightSampleSpacing = 2.0f;
constexpr float kHeightError = 0.25f;
// Detour's default filter refuses a polygon whose flags are all zero, so ground and links alike
// need at least one bit.
constexpr unsigned short kPassable = 1;

// The deleter is a plain function pointer, so each owner must be given the matching Recast or
// Detour function when it is made.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The same solid, fattened sideways if it could slip between the centres of cells.
Shape Thickened(Shape solid) {
    if (!solid.isBox) {
        solid.radius = std::max(solid.radius, kLeastHalfThickness);
        return solid;
    }
    // Each axis needs only its horizontal share of the least thickness. An upright axis has a
    // share of 0 and keeps its height, so floors do not rise; one tilted 60 degrees from the
    // ground has a share of 0.5.
    for (int axis = 0; axis < 3; ++axis) {
        const double sideways = std::hypot(solid.axes[axis].x, solid.axes[axis].z);
        solid.half[axis] = std::max(solid.half[axis], kLeastHalfThickness * sideways);
    }
    return solid;
}

class TileBaker {
public:
    // Only x and z are final here. Tile (2, -1) begins at x = 2 * kTileSize and z = -kTileSize,
    // and the box reaches beyond the tile by the border on each side.
    TileBaker(const Terrain& source, const glm::ivec2& place) : terrain(source), tile(place) {
        const glm::vec3 corner = glm::vec3(tile.x, 0.0f, tile.y) * kTileSize;
        low = corner - static_cast<float>(border) * kCellSize;
        high = corner + kTileSize + static_cast<float>(border) * kCellSize;
    }

    std::vector<unsigned char> Bake() {
        const std::vector<Shape> solids = GatherSolids();
        // Without a solid, `low.y` and `high.y` still hold their extreme starting values, from
        // which no grid could be made.
        if (solids.empty()) {
            return {};
        }
        Require(rcCreateHeightfield(&context, *field, cells, cells, &low.x, &high.x, kCellSize, kCellHeight));
        for (const Shape& solid : solids) {
            Fill(solid);
        }
        BuildPolygons();
        // If BuildPolygons found no outline, the mesh is still as it was allocated, with no
        // polygons.
        return polygons->npolys == 0 ? std::vector<unsigned char>{} : Pack();
    }

private:
    void Require(bool succeeded) const {
        if (!succeeded) {
            throw std::runtime_error(fmt::format("The navigation mesh near x {}, z {} cannot be built", low.x, low.z));
        }
    }

    /// The solids that reach into the tile; also fits the tile's height around them.
    std::vector<Shape> GatherSolids() {
        std::vector<Shape> solids;
        low.y = std::numeric_limits<float>::max();
        high.y = std::numeric_limits<float>::lowest();
        for (const Shape& solid : terrain.solids) {
            const glm::vec3 from = solid.centre - solid.Extents();
            const glm::vec3 to = solid.centre + solid.Extents();
            if (from.x <= high.x && to.x >= low.x && from.z <= high.z && to.z >= low.z) {
                solids.push_back(Thickened(solid));
                // An underside at -0.3 gives -2. Keeping to whole metres lets the height levels of
                // neighbouring tiles line up, and the spare metre lets the sweeps begin outside
                // the solid.
                low.y = std::min(low.y, std::floor(from.y) - 1.0f);
                high.y = std::max(high.y, to.y + 1.0f);
            }
        }
        return solids;
    }

    /// Fills each column from the solid's underside to its top. Rasterising only the faces would leave it hollow, and
    /// walkable islands would grow inside.
    void Fill(const Shape& solid) {
        // Clamping cuts off what lies outside the grid, so a solid larger than the tile fills only
        // the cells that exist.
        const auto cellOf = [&](const glm::dvec3& point) {
            return glm::ivec3(glm::clamp((point - glm::dvec3(low)) / double{kCellSize}, 0.0, cells - 1.0));
        };
        const glm::ivec3 first = cellOf(solid.centre - solid.Extents());
        const glm::ivec3 last = cellOf(solid.centre + solid.Extents());
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                FillColumn(solid, x, z);
            }
        }
    }

    // Sweeps a sphere of no radius down and then up through the centre of the cell, and fills
    // everything between the two hits. In a box 10 m high, a top met after 6 m and an underside
    // met after 3.5 m fill levels 35 to 40.
    void FillColumn(const Shape& solid, int x, int z) {
        const glm::dvec3 up{0.0, 1.0, 0.0};
        const double height = high.y - low.y;
        const glm::dvec3 foot = glm::dvec3(low) + glm::dvec3(x + 0.5, 0.0, z + 0.5) * double{kCellSize};
        const auto top = Sweep(Shape::Sphere(foot + up * height, 0.0), -up, height, solid);
        const auto underside = top ? Sweep(Shape::Sphere(foot, 0.0), up, height, solid) : std::nullopt;
        // Fill visits the whole bounding box, so some of its columns miss the solid.
        if (!underside) {
            return;
        }
        const auto levelOf = [](double metres) {
            return std::clamp(static_cast<int>(std::lround(metres / kCellHeight)), 1, RC_SPAN_MAX_HEIGHT);
        };
        const int upper = levelOf(height - top->distance);
        // A span must be at least one level thick. If top and underside both round to 40, it runs
        // from 39 to 40; as `upper` is at least 1, `lower` cannot fall below 0.
        const int lower = std::min(levelOf(underside->distance), upper - 1);
        // Steep tops are added too, as unwalkable, since they still block the way and limit the
        // headroom below. Where spans merge and their tops differ by at most one level, the
        // walkable mark wins.
        Require(rcAddSpan(&context, *field, x, z, static_cast<unsigned short>(lower),
                          static_cast<unsigned short>(upper),
                          top->normal.y > leastWalkableNormal ? RC_WALKABLE_AREA : RC_NULL_AREA, 1));
    }

    // The order is fixed, as each step reads what the one before it left. Low ceilings are ruled
    // out first, then the ground shrinks by the agent's radius, so that a walker's centre may
    // follow the very edge of a polygon. Regions need the distance field, and outlines need the
    // regions.
    void BuildPolygons() {
        const int headroom = static_cast<int>(std::lround(kAgentHeight / kCellHeight));
        const int step = static_cast<int>(std::lround(kStepHeight / kCellHeight));
        const Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        rcFilterWalkableLowHeightSpans(&context, headroom, *field);
        Require(rcBuildCompactHeightfield(&context, headroom, step, *field, *open));
        Require(rcErodeWalkableArea(&context, clearance, *open));
        Require(rcBuildDistanceField(&context, *open));
        // The border shapes the result but gets no polygons of its own, so the mesh stops at the
        // tile's edge. The zero sizes mean that no region is dropped for being small.
        Require(rcBuildRegions(&context, *open, border, 0, 0));
        Require(rcBuildContours(&context, *open, kOutlineErrorInCells, 0, *outlines));
        if (outlines->nconts > 0) {
            Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
            Require(rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kHeightError, *heights));
        }
    }

    // Every tile is offered all the links of the terrain; Detour keeps those that start inside
    // this tile.
    std::vector<unsigned char> Pack() {
        std::vector<glm::vec3> ends;
        std::vector<unsigned char> directions;
        for (const Link& link : terrain.links) {
            ends.insert(ends.end(), {link.start, link.end});
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
        // The parameters hold bare pointers into these vectors, which must therefore live until
        // the tile data is made.
        const std::vector<float> reaches(directions.size(), kLinkReach);
        const std::vector<unsigned short> flags(directions.size(), kPassable);
        const std::vector<unsigned char> areas(directions.size(), RC_WALKABLE_AREA);

        dtNavMeshCreateParams parameters = DescribePolygons();
        // An empty vector has no front to point at.
        parameters.offMeshConVerts = ends.empty() ? nullptr : glm::value_ptr(ends.front());
        parameters.offMeshConRad = reaches.data();
        parameters.offMeshConFlags = flags.data();
        parameters.offMeshConAreas = areas.data();
        parameters.offMeshConDir = directions.data();
        parameters.offMeshConCount = static_cast<int>(directions.size());

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&parameters, &data, &size));
        // Frees Detour's buffer on leaving, after its bytes have been copied into the result.
        const Owned<void> owner{data, dtFree};
        return {data, data + size};
    }

    // The result points into `polygons` and `heights`, so it is good only while this baker lives
    // and both stay unchanged.
    dtNavMeshCreateParams DescribePolygons() {
        // Recast leaves the flags for its caller to set.
        std::fill_n(polygons->flags, polygons->npolys, kPassable);
        dtNavMeshCreateParams parameters{};
        parameters.verts = polygons->verts;
        parameters.vertCount = polygons->nverts;
        parameters.polys = polygons->polys;
        parameters.polyFlags = polygons->flags;
        parameters.polyAreas = polygons->areas;
        parameters.polyCount = polygons->npolys;
        parameters.nvp = polygons->nvp;
        parameters.detailMeshes = heights->meshes;
        parameters.detailVerts = heights->verts;
        parameters.detailVertsCount = heights->nverts;
        parameters.detailTris = heights->tris;
        parameters.detailTriCount = heights->ntris;
        parameters.tileX = tile.x;
        parameters.tileY = tile.y;
        rcVcopy(parameters.bmin, polygons->bmin);
        rcVcopy(parameters.bmax, polygons->bmax);
        // Metres here, whereas BuildPolygons needs the same sizes in whole cells.
        parameters.walkableHeight = kAgentHeight;
        parameters.walkableRadius = kAgentRadius;
        parameters.walkableClimb = kStepHeight;
        parameters.cs = kCellSize;
        parameters.ch = kCellHeight;
        return parameters;
    }

    const Terrain& terrain;
    const glm::ivec2 tile;
    const double leastWalkableNormal = std::cos(glm::radians(kSteepestSlope));
    // Members are initialised in the order of their declaration: `border` needs this one, and
    // `cells` needs `border`.
    const int clearance = static_cast<int>(std::lround(kAgentRadius / kCellSize));
    /// Cells of the neighbouring tiles that are baked too, so that the edges agree.
    const int border = clearance + 3;
    const int cells = kTileCells + 2 * border;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    // False turns off Recast's logging and timers.
    rcContext context{false};
    Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// The caller owns the bytes. PathFinder adds them to its mesh without handing them over, so they
// must outlast that mesh and not move.
std::vector<unsigned char> BakeTile(const Terrain& terrain, const glm::ivec2& tile) {
    return TileBaker(terrain, tile).Bake();
}

}  // namespace engine::navigation
