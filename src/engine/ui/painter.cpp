/*
 * Builds shapes with soft edges as plain triangle lists and puts them on the screen. Filled
 * shapes, borders and shadows are described as nested contours with an opacity each, which
 * AddContours joins into bands. MapTexture and the cuts rework what the mesh holds at that moment,
 * so they come after the shapes they are meant for. Painter then transforms and tints a copy and
 * hands it to the draw list.
 */
#include "engine/ui/painter.h"

#include <array>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kCorners = 4;
constexpr float kSharpest = 0.1f;

float RadiusOf(const Outline& outline) {
    const Vec2 half = outline.rect.Size() * 0.5f;
    return std::min({outline.radius, half.x, half.y});
}

/// Anticlockwise from the right side. Every inset gives the same number of points.
std::vector<Vec2> Trace(const Outline& outline, float inset, int segments) {
    constexpr std::array<Vec2, kCorners> kSigns{Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)};
    // half and radius shrink by the same inset, so the centres of the arcs stay put until one of
    // them reaches 0. A negative inset grows the outline: radius 10 at inset -1 gives 11.
    const Vec2 half = glm::max(outline.rect.Size() * 0.5f - inset, Vec2(0));
    const float radius = glm::clamp(RadiusOf(outline) - inset, 0.0f, std::min(half.x, half.y));
    std::vector<Vec2> points;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Both ends of each arc are included, which gives 4 * (segments + 1) points; at radius 0
        // those of a corner coincide.
        for (int step = 0; step <= segments; ++step) {
            const float angle = static_cast<float>(corner * segments + step) / static_cast<float>(segments) * kPi / 2;
            const Vec2 point = kSigns[corner] * (half - radius) + radius * Vec2(std::cos(angle), std::sin(angle));
            points.push_back(outline.rect.Centre() + Vec2(point.x + point.y * outline.skew, point.y));
        }
    }
    return points;
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

// Needs a convex polygon; one with fewer than three corners adds nothing.
void AppendFan(std::vector<Vertex>& triangles, const std::vector<Vertex>& polygon) {
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        triangles.insert(triangles.end(), {polygon[0], polygon[index - 1], polygon[index]});
    }
}

}  // namespace

void FlatMesh::AddQuad(const Rect& rect, const Rect& uv, const Paint& paint) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({rect.At(corner), uv.At(corner), paint(rect.At(corner))});
    }
}

void FlatMesh::AddShape(const Outline& outline, float feather, const Paint& paint) {
    AddContours(outline, {{-feather / 2, 0}, {feather / 2, 1}}, true, paint);
}

void FlatMesh::AddBorder(const Outline& outline, float width, float feather, const Paint& paint) {
    // A band thinner than its feather is drawn wider and fainter, which keeps the contours in
    // order: width 1 with feather 2 gives insets -1, 1, 1, 3 at opacities 0, 0.5, 0.5, 0.
    const float inner = std::max(width, feather);
    const float opacity = width / inner;
    const float half = feather / 2;
    AddContours(outline, {{-half, 0}, {half, opacity}, {inner - half, opacity}, {inner + half, 0}}, false, paint);
}

void FlatMesh::AddShadow(const Outline& outline, float blur, Color color) {
    constexpr int kBands = 4;
    std::vector<Contour> contours;
    for (int band = 0; band <= kBands; ++band) {
        const float t = static_cast<float>(band) / kBands;
        // A blur of 8 gives insets -8, -4, 0, 4, 8 at opacities 0, 0.16, 0.5, 0.84, 1.
        contours.push_back({Lerp(-blur, blur, t), glm::smoothstep(0.0f, 1.0f, t)});
    }
    AddContours({outline.rect, std::max(outline.radius, blur), outline.skew}, contours, true, Solid(color));
}

void FlatMesh::AddContours(const Outline& outline, const std::vector<Contour>& inwards, bool solid,
                           const Paint& paint) {
    if (outline.rect.IsEmpty()) {
        return;
    }
    // A soft edge hides the corners between an arc's chords, so it needs fewer of them.
    constexpr float kSegmentsPerRoot = 1.2f;
    // Needs at least two contours. Radius 10 with feather 2 gives an outermost radius of 11 and a
    // softness of 2, so 1 + int(2.8) = 3 segments per corner.
    const float softness = inwards[1].inset - inwards[0].inset;
    const float radius = std::max(RadiusOf(outline) - inwards[0].inset, 0.0f);
    const int segments = 1 + static_cast<int>(kSegmentsPerRoot * std::sqrt(radius / std::max(softness, kSharpest)));
    std::vector<Vertex> outer;
    for (const Contour& contour : inwards) {
        std::vector<Vertex> inner;
        for (const Vec2& point : Trace(outline, contour.inset, segments)) {
            const Color color = paint(point);
            inner.push_back({point, Vec2(0), color.WithAlpha(color.a * contour.opacity)});
        }
        // Empty for the first contour, which only starts the ring. Later ones have equally many
        // points, so equal indices face each other, and next wraps round to close the band.
        for (std::size_t index = 0; index < outer.size(); ++index) {
            const std::size_t next = (index + 1) % outer.size();
            vertices.insert(vertices.end(),
                            {outer[index], outer[next], inner[next], outer[index], inner[next], inner[index]});
        }
        outer = std::move(inner);
    }
    if (solid) {
        AppendFan(vertices, outer);
    }
}

void FlatMesh::MapTexture(const Rect& rect, const Rect& uv) {
    for (Vertex& vertex : vertices) {
        vertex.uv = uv.At((vertex.position - rect.min) / rect.Size());
    }
}

void FlatMesh::Cut(Vec2 point, Vec2 normal) {
    std::vector<Vertex> kept;
    std::vector<Vertex> polygon;
    // Each triangle is clipped on its own and leaves a polygon of 0, 3 or 4 corners. A corner on
    // the line itself counts as outside.
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        polygon.clear();
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = vertices[first + corner];
            const Vertex& to = vertices[first + (corner + 1) % 3];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide > 0) {
                polygon.push_back(from);
            }
            if ((fromSide > 0) != (toSide > 0)) {
                // Just one end is inside, so the divisor is not 0. Sides of 3 and -1 put the new
                // corner 3/4 of the way along.
                polygon.push_back(Between(from, to, fromSide / (fromSide - toSide)));
            }
        }
        AppendFan(kept, polygon);
    }
    vertices = std::move(kept);
}

void FlatMesh::CutSector(Vec2 centre, float fraction) {
    // Copied before the first cut, which drops the left half.
    FlatMesh leftHalf = *this;
    Cut(centre, {1, 0});
    const float angle = fraction * 2 * kPi;
    // For a fraction of 0.25 this is (0, 1), which keeps the upper part of the right half; for
    // 0.75 it is (0, -1), which keeps the lower part of the left half beside the whole right one.
    const Vec2 backwards(-std::cos(angle), std::sin(angle));
    if (fraction <= 0.5f) {
        Cut(centre, backwards);
        return;
    }
    leftHalf.Cut(centre, {-1, 0});
    leftHalf.Cut(centre, backwards);
    vertices.insert(vertices.end(), leftHalf.vertices.begin(), leftHalf.vertices.end());
}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
}

bool Painter::IsUpright() const {
    return toScreen[0].y == 0 && toScreen[1].x == 0;
}

void Painter::Draw(const FlatMesh& mesh, std::shared_ptr<const Texture> texture) const {
    std::vector<Vertex> vertices = mesh.Vertices();
    if (vertices.empty()) {
        return;
    }
    for (Vertex& vertex : vertices) {
        vertex.position = Vec2(toScreen * Vec4(vertex.position, 0, 1));
        vertex.color = vertex.color * tint;
    }
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    list.Add(vertices, indices, std::move(texture));
}

}  // namespace engine
