#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/draw_bounds.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace engine {

/// A run of a merged solid's triangles that lie close together, to be left out when none of them can be seen.
struct Cluster {
    DrawBounds bounds;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
};

/// One draw call. Good for one frame.
struct Drawable {
    const gl::Triangles* triangles;
    const gl::Triangles* outline;  ///< A coarser version, good enough for a shadow.
    const Surface* surface;
    Mat4 model;
    Color tint;
    DrawBounds bounds;
    int layer;
    /// Large boxes among the solid's shapes, as what each makes of the cube from -1 to 1: they hide what lies behind.
    std::span<const Mat4> occluders = {};
    /// For merged solids, what their triangles make up, one cluster after the other.
    std::span<const Cluster> clusters = {};

    bool Translucent() const { return tint.a < 1 || surface->Translucent(); }
};

/// Turns the enabled meshes into draw calls. Those that have never moved or changed are merged by place and material;
/// one that then does is taken out again, so content need not say which is which. Private to the renderer.
class WorldGeometry {
public:
    /// `eye` decides how smooth loose things are.
    void Update(Vec3 eye);

    const std::vector<Drawable>& Merged() const { return merged; }
    const std::vector<Drawable>& Loose() const { return loose; }
    /// Changes whenever the merged geometry does.
    int MergedRevision() const { return revision; }

private:
    using Place = std::pair<int, int>;

    struct Batch {
        gl::Triangles triangles;
        Ref<Material> material;
        DrawBounds bounds;
        int layer;
        std::vector<Mat4> occluders;
        std::vector<Cluster> clusters;
    };

    struct Cell {
        std::vector<Ref<Mesh>> meshes;
        std::vector<Batch> batches;
    };

    struct Model {
        gl::Triangles triangles;
        int lastUsed;
    };

    struct ModelOrder {
        bool operator()(const std::pair<Primitive, int>& a, const std::pair<Primitive, int>& b) const;
    };

    void DropChangedMeshes();
    void Merge(const std::vector<Mesh*>& meshes);
    void Rebuild(Cell& cell);
    void AddLoose(Mesh& mesh, Vec3 eye);
    const gl::Triangles& ModelOf(const Primitive& primitive, int segments);

    std::map<Place, Cell> cells;
    std::map<std::pair<Primitive, int>, Model, ModelOrder> models;  ///< By primitive and segments.
    std::vector<Drawable> merged;
    std::vector<Drawable> loose;
    int revision = 0;
    int frame = 0;
};

}  // namespace engine
