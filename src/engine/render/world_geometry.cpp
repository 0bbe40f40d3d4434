#include "engine/render/world_geometry.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/render/roster.h"

namespace engine {
namespace {

constexpr float kCellWidth = 40;
/// Fewer new meshes than this, such as a spawned effect, are not worth a rebuild and a new shadow map.
constexpr std::size_t kWorthMerging = 48;
/// Frames after which the triangles of a shape that is no longer shown are freed.
constexpr int kModelLifetime = 600;
constexpr int kFewestSegments = 8;
/// A shadow's outline may be coarser still, down to a plain box for a small rounded one.
constexpr int kFewestOutlineSegments = 4;
/// Shadows fall on texels of about 4 cm, as wide as a pixel is some 30 m away: outlines are as smooth as a shape
/// needs to be from there.
constexpr float kOutlineDistance = 30;
constexpr int kMostSegments = 32;
/// Segments for a shape as wide as it is far away; the number falls with the root of its apparent size.
constexpr float kSegmentsUpClose = 72;
/// Merged shapes are as smooth as they need to be from this many metres away.
constexpr float kUsualDistance = 18;
/// Metres that two sides of a box must reach for it to be worth telling what it hides.
constexpr float kLeastOccluder = 3;
/// A cluster of a merged solid grows up to this many triangles and this many metres across: enough to be worth a
/// test, small enough that much of a building can be left out when only its roof shows.
constexpr std::uint32_t kClusterTriangles = 128;
constexpr float kClusterWidth = 8;
/// Metres between the steps of the order in which a merged solid's shapes are laid out, near ones after each other.
constexpr float kClusterStep = 2;

struct PaintedVertex {
    MeshVertex vertex;
    Color color;
};

struct PaintedGeometry {
    std::vector<PaintedVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const Geometry& geometry, const Mat4& matrix, Color color) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const MeshVertex& vertex : geometry.vertices) {
            const Vec3 position = matrix * Vec4(vertex.position, 1);
            vertices.push_back({{position, glm::normalize(normalMatrix * vertex.normal), vertex.face}, color});
        }
        const auto firstIndex = std::ssize(indices);
        for (const std::uint32_t index : geometry.indices) {
            indices.push_back(first + index);
        }
        if (glm::determinant(matrix) < 0) {
            std::reverse(indices.begin() + firstIndex, indices.end());
        }
    }

    gl::Triangles Upload() const {
        gl::Triangles triangles{3, 3, 4, 4};
        triangles.Fill(std::as_bytes(std::span(vertices)), indices, GL_STATIC_DRAW);
        return triangles;
    }
};

int SegmentsFor(const Primitive& primitive, const Mat4& matrix, float distance, int fewest = kFewestSegments) {
    if (!IsCurved(primitive)) {
        return kFewestSegments;  // One model serves, for the shape and its shadow alike.
    }
    const Vec3 half = HalfExtents(primitive);
    const float radius = primitive.shape == Shape::RoundedBox ? primitive.radius : glm::max(half.x, half.z);
    const float apparent = Clamp01(2 * radius * glm::length(Vec3(matrix[0])) / distance);
    const int quarter = static_cast<int>(std::lround(kSegmentsUpClose * std::sqrt(apparent) / 4));
    return std::clamp(quarter * 4, fewest, kMostSegments);
}

DrawBounds BoundsOf(const Primitive& primitive, const Mat4& matrix) {
    const Vec3 half = HalfExtents(primitive);
    return DrawBounds{-half, half}.Transformed(matrix);
}

/// A place's position along a curve that visits each octant in turn, 10 bits an axis, in steps of `kClusterStep`.
std::uint32_t SpatialOrder(Vec3 place, Vec3 origin) {
    std::uint32_t order = 0;
    const glm::uvec3 step = glm::clamp(glm::floor((place - origin) / kClusterStep), Vec3(0), Vec3(1023));
    for (int bit = 9; bit >= 0; --bit) {
        for (int axis = 0; axis < 3; ++axis) {
            order = order << 1 | (step[axis] >> bit & 1);
        }
    }
    return order;
}

struct PlacedPiece {
    const Mesh::Piece* piece;
    Mat4 matrix;
    DrawBounds bounds;
};

/// Lays out the pieces' triangles so that near ones follow each other, and tells in `clusters` which lie together.
PaintedGeometry Clustered(std::vector<PlacedPiece>& pieces, Vec3 origin, std::vector<Cluster>& clusters) {
    std::ranges::stable_sort(pieces, std::less(), [origin](const PlacedPiece& placed) {
        return SpatialOrder(placed.bounds.Centre(), origin);
    });
    PaintedGeometry geometry;
    for (const auto& [piece, matrix, bounds] : pieces) {
        const auto first = static_cast<std::uint32_t>(geometry.indices.size());
        geometry.Add(Tessellate(piece->primitive, SegmentsFor(piece->primitive, matrix, kUsualDistance)), matrix,
                     piece->color);
        const auto count = static_cast<std::uint32_t>(geometry.indices.size()) - first;
        if (!clusters.empty()) {
            Cluster& last = clusters.back();
            DrawBounds grown = last.bounds;
            grown.Include(bounds);
            const Vec3 size = grown.max - grown.min;
            if ((last.indexCount + count) / 3 <= kClusterTriangles &&
                glm::max(size.x, glm::max(size.y, size.z)) <= kClusterWidth) {
                last = {grown, last.firstIndex, last.indexCount + count};
                continue;
            }
        }
        clusters.push_back({bounds, first, count});
    }
    return geometry;
}

const Surface& SurfaceOf(Ref<Material> material) {
    static const Surface kPlain;
    return material ? static_cast<const Surface&>(*material) : kPlain;
}

/// What `matrix` makes of the cube from -1 to 1 for a large, plain and opaque box, or nothing.
std::optional<Mat4> OccluderOf(const Mesh::Piece& piece, const Mat4& matrix) {
    const Primitive& box = piece.primitive;
    if (box.shape != Shape::Box || box.taper != 1 || SurfaceOf(piece.material).Translucent()) {
        return std::nullopt;
    }
    const Mat4 placed = matrix * glm::scale(Mat4(1), box.size / 2.0f);
    int large = 0;
    for (int axis = 0; axis < 3; ++axis) {
        large += 2 * glm::length(Vec3(placed[axis])) >= kLeastOccluder ? 1 : 0;
    }
    return large >= 2 ? std::optional(placed) : std::nullopt;
}

}  // namespace

bool WorldGeometry::ModelOrder::operator()(const std::pair<Primitive, int>& a,
                                           const std::pair<Primitive, int>& b) const {
    const auto numbers = [](const std::pair<Primitive, int>& key) {
        const auto& [shape, size, taper, radius, sides, profile] = key.first;
        return std::tuple(size.x, size.y, size.z, shape, taper, radius, sides, key.second);
    };
    if (numbers(a) != numbers(b)) {
        return numbers(a) < numbers(b);
    }
    return std::ranges::lexicographical_compare(
        a.first.profile, b.first.profile, {}, [](Vec2 point) { return std::pair(point.x, point.y); },
        [](Vec2 point) { return std::pair(point.x, point.y); });
}

void WorldGeometry::Update(Vec3 eye) {
    ++frame;
    std::erase_if(models, [this](const auto& entry) { return frame - entry.second.lastUsed > kModelLifetime; });
    DropChangedMeshes();

    std::vector<Mesh*> settled;
    std::ranges::copy_if(Roster<Mesh>::All(), std::back_inserter(settled),
                         [](Mesh* mesh) { return !mesh->merged && mesh->Settled(); });
    if (settled.size() >= kWorthMerging) {
        Merge(settled);
    }

    loose.clear();
    for (Mesh* mesh : Roster<Mesh>::All()) {
        if (!mesh->merged && !mesh->hiddenByDistance) {
            AddLoose(*mesh, eye);
        }
    }
    merged.clear();
    for (const auto& [place, cell] : cells) {
        for (const auto& [triangles, material, bounds, layer, occluders, clusters] : cell.batches) {
            merged.push_back(
                {&triangles, &triangles, &SurfaceOf(material), Mat4(1), Color(), bounds, layer, occluders, clusters});
        }
    }
}

void WorldGeometry::DropChangedMeshes() {
    for (auto& [place, cell] : cells) {
        const auto dropped = std::erase_if(cell.meshes, [](const Ref<Mesh>& mesh) {
            if (mesh) {
                mesh->merged = mesh->Settled();
            }
            return !mesh || !mesh->merged;
        });
        if (dropped > 0) {
            Rebuild(cell);
        }
    }
    std::erase_if(cells, [](const auto& entry) { return entry.second.meshes.empty(); });
}

void WorldGeometry::Merge(const std::vector<Mesh*>& meshes) {
    std::map<Place, Cell*> grown;
    for (Mesh* mesh : meshes) {
        const glm::ivec3 at = glm::floor(mesh->Bounds().Centre() / kCellWidth);
        const Place place{at.x, at.z};
        grown[place] = &cells[place];
        grown[place]->meshes.emplace_back(mesh);
        mesh->merged = true;
    }
    for (const auto& [place, cell] : grown) {
        Rebuild(*cell);
    }
}

void WorldGeometry::Rebuild(Cell& cell) {
    struct Gathered {
        Ref<Material> material;
        int layer;
        std::vector<PlacedPiece> pieces = {};
        DrawBounds bounds = {};
        std::vector<Mat4> occluders = {};
    };
    std::vector<Gathered> groups;
    for (const Ref<Mesh>& mesh : cell.meshes) {
        const int layer = mesh->Owner().Layer();
        for (const Mesh::Piece& piece : mesh->Pieces()) {
            auto group = std::ranges::find_if(groups, [&](const Gathered& other) {
                return other.material == piece.material && other.layer == layer;
            });
            if (group == groups.end()) {
                group = groups.insert(group, {piece.material, layer});
            }
            const Mat4 matrix = mesh->Owner().DrawMatrix() * piece.matrix;
            group->pieces.push_back({&piece, matrix, BoundsOf(piece.primitive, matrix)});
            group->bounds.Include(group->pieces.back().bounds);
            if (const std::optional<Mat4> occluder = OccluderOf(piece, matrix)) {
                group->occluders.push_back(*occluder);
            }
        }
    }
    cell.batches.clear();
    for (Gathered& group : groups) {
        std::vector<Cluster> clusters;
        PaintedGeometry geometry = Clustered(group.pieces, group.bounds.min, clusters);
        cell.batches.push_back({geometry.Upload(), group.material, group.bounds, group.layer,
                                std::move(group.occluders), std::move(clusters)});
    }
    ++revision;
}

void WorldGeometry::AddLoose(Mesh& mesh, Vec3 eye) {
    const Mat4 placed = mesh.Owner().DrawMatrix();
    if (glm::determinant(placed) == 0) {
        return;
    }
    for (const Mesh::Piece& piece : mesh.Pieces()) {
        const Mat4 matrix = placed * piece.matrix;
        const DrawBounds bounds = BoundsOf(piece.primitive, matrix);
        const float distance = glm::distance(eye, bounds.Centre());
        const int segments = SegmentsFor(piece.primitive, matrix, distance);
        const int coarse =
            SegmentsFor(piece.primitive, matrix, std::max(distance, kOutlineDistance), kFewestOutlineSegments);
        loose.push_back({&ModelOf(piece.primitive, segments), &ModelOf(piece.primitive, coarse),
                         &SurfaceOf(piece.material), matrix, piece.color, bounds, mesh.Owner().Layer()});
    }
}

const gl::Triangles& WorldGeometry::ModelOf(const Primitive& primitive, int segments) {
    const std::pair key(primitive, segments);
    auto found = models.find(key);
    if (found == models.end()) {
        PaintedGeometry geometry;
        geometry.Add(Tessellate(primitive, segments), Mat4(1), Color());
        found = models.emplace(key, Model{geometry.Upload(), frame}).first;
    }
    found->second.lastUsed = frame;
    return found->second.triangles;
}

}  // namespace engine
