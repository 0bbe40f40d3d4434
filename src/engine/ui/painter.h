#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

/// A rectangle with round corners whose top may lean to the right.
struct Outline {
    Rect rect;
    float radius = 0;  ///< At most half the shorter side is used.
    float skew = 0;    ///< Sideways shift per unit of height, about the middle.
};

/// Triangles in an element's own space, three vertices each.
class FlatMesh {
public:
    /// The colour at a point; it should vary linearly.
    using Paint = std::function<Color(Vec2 point)>;

    /// `uv.min` belongs to `rect.min`.
    void AddQuad(const Rect& rect, const Rect& uv, const Paint& paint);
    /// The edge fades over `feather` units, half of them outside the outline.
    void AddShape(const Outline& outline, float feather, const Paint& paint);
    /// A band of `width` just inside the outline.
    void AddBorder(const Outline& outline, float width, float feather, const Paint& paint);
    void AddShadow(const Outline& outline, float blur, Color color);

    /// Stretches the part `uv` of a texture over `rect`.
    void MapTexture(const Rect& rect, const Rect& uv);
    /// Keeps what lies on the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    /// Keeps a fraction of a full turn about `centre`, clockwise from the top.
    void CutSector(Vec2 centre, float fraction);

    const std::vector<DrawList::Vertex>& Vertices() const { return vertices; }

private:
    struct Contour {
        float inset;
        float opacity;
    };

    void AddContours(const Outline& outline, const std::vector<Contour>& inwards, bool solid, const Paint& paint);

    std::vector<DrawList::Vertex> vertices;
};

/// Puts the meshes of one element on the screen.
class Painter {
public:
    /// `tint` multiplies every colour.
    Painter(DrawList& list, const Mat4& toScreen, Color tint) : list(list), toScreen(toScreen), tint(tint) {}

    float PixelsPerUnit() const;
    bool IsUpright() const;
    void Draw(const FlatMesh& mesh, std::shared_ptr<const Texture> texture = {}) const;

private:
    DrawList& list;
    Mat4 toScreen;
    Color tint;
};

inline FlatMesh::Paint Solid(Color color) {
    return [color](Vec2) { return color; };
}

}  // namespace engine
