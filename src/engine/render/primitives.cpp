/*
 * Turns a primitive into triangles centred on the origin, clockwise as seen from outside. Flat
 * shapes are built face by face with AddFace, while the rounded box and the turned shapes lay out
 * grids of vertices for JoinGrid; both ways end in AddTriangle, which reads positions, so vertices
 * must be added before their triangles. A turned shape is first a list of rings from bottom to
 * top, which AddTurned sweeps round the y axis. Each vertex also carries its place on its face,
 * from the middle, and half the face's size.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/maths.h"

namespace engine {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kTiny = 1e-6f;
/// A profile that turns by more than about 50 degrees at a point has a crease there.
constexpr float kCreaseCosine = 0.64f;

/// One circle of a turned shape: (radius, y) and the outward normal in the same plane.
struct Ring {
    vec2 point;
    vec2 normal;
};

// `up` crossed with `right` must give `normal`, as (0, 0, 1) x (1, 0, 0) = (0, 1, 0) does for the
// top; otherwise the face's triangles would turn inwards.
struct FaceAxes {
    vec3 normal;
    vec3 right;
    vec3 up;
};

const std::array<FaceAxes, 6> kBoxFaces{{
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
}};

// A vector of no length stays zero instead of becoming NaN, as happens with the top of a box whose
// taper is 0.
template <typename Vector>
Vector Unit(Vector vector) {
    return vector / std::max(glm::length(vector), kTiny * kTiny);
}

/// Adds a triangle unless it has no area.
void AddTriangle(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const vec3 corner = geometry.vertices[a].position;
    const vec3 area = glm::cross(geometry.vertices[b].position - corner, geometry.vertices[c].position - corner);
    if (glm::length(area) > kTiny * kTiny) {
        geometry.indices.insert(geometry.indices.end(), {a, b, c});
    }
}

/// Joins the last `columns` x `rows` vertices, laid out rightwards and then upwards as seen from outside.
void JoinGrid(Geometry& geometry, std::size_t columns, std::size_t rows) {
    const std::size_t first = geometry.vertices.size() - columns * rows;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            // With 3 columns, the first cell joins 0, 3, 4 and 0, 4, 1, both clockwise.
            const auto low = static_cast<std::uint32_t>(first + row * columns + column);
            const auto high = static_cast<std::uint32_t>(low + columns);
            AddTriangle(geometry, low, high, high + 1);
            AddTriangle(geometry, low, high + 1, low + 1);
        }
    }
}

/// Adds a flat face as a fan about its first corner. The corners run clockwise seen from outside.
void AddFace(Geometry& geometry, const std::vector<vec3>& corners) {
    // Summed over the whole fan, as one triangle may have no area: with a taper of 0 the upper two
    // corners of a box's side coincide, and only the second triangle gives a normal.
    vec3 area{0};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        area += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    const vec3 normal = Unit(area);
    // The cross product with the y axis vanishes for a level face, so its `right` is set directly,
    // in agreement with kBoxFaces.
    const bool level = std::abs(normal.y) > 1 - kTiny;
    const vec3 right = level ? vec3{normal.y, 0, 0} : Unit(glm::cross(normal, vec3{0, 1, 0}));
    const vec3 up = glm::cross(right, normal);
    const auto onFace = [&](vec3 corner) { return vec2{glm::dot(corner, right), glm::dot(corner, up)}; };

    vec2 low = onFace(corners[0]);
    vec2 high = low;
    for (const vec3& corner : corners) {
        low = glm::min(low, onFace(corner));
        high = glm::max(high, onFace(corner));
    }
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const vec3& corner : corners) {
        geometry.vertices.push_back({corner, normal, {onFace(corner) - (low + high) / 2.0f, (high - low) / 2.0f}});
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        AddTriangle(geometry, first, first + i, first + i + 1);
    }
}

vec3 Tapered(vec3 point, const Primitive& primitive) {
    const float width = glm::mix(1.0f, primitive.taper, point.y / std::max(primitive.size.y, kTiny) + 0.5f);
    return point * vec3{width, 1, width};
}

void AddBox(Geometry& geometry, const Primitive& box) {
    for (const FaceAxes& face : kBoxFaces) {
        const auto corner = [&](float x, float y) {
            return Tapered((face.normal + face.right * x + face.up * y) * box.size / 2.0f, box);
        };
        AddFace(geometry, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
}

/// Each face is a grid whose outer rows bend halfway round the edge, where they meet the next face's.
void AddRoundedBox(Geometry& geometry, const Primitive& box, int segments) {
    const vec3 half = box.size / 2.0f;
    const float radius = std::min({box.radius, half.x, half.y, half.z});
    // Needs at least 8 `segments`, or the slopes below divide by 0; Tessellate sees to that. With
    // 8, the stops are (-1, -1), (-1, 0), (1, 0) and (1, 1), so each face has 4 x 4 vertices, and
    // its middle cell is the flat part.
    const int steps = segments / 8;
    std::vector<vec2> stops;  // which side of the face, and the slope of the normal there
    for (int i = -steps; i <= steps + 1; ++i) {
        const float step = static_cast<float>(i <= 0 ? i : i - 1);
        stops.emplace_back(i <= 0 ? -1 : 1, std::tan(step / static_cast<float>(steps) * kPi / 4));
    }
    for (const FaceAxes& face : kBoxFaces) {
        const vec2 faceHalf{glm::dot(glm::abs(face.right), half), glm::dot(glm::abs(face.up), half)};
        for (const vec2& row : stops) {
            for (const vec2& column : stops) {
                const vec3 normal = Unit(face.normal + face.right * column.y + face.up * row.y);
                // A corner of an inner box that is smaller by the radius on each side; the surface
                // lies one radius from it along the normal.
                const vec3 core = (face.normal + face.right * column.x + face.up * row.x) * (half - radius);
                const vec3 point = core + normal * radius;
                const vec2 onFace{glm::dot(point, face.right), glm::dot(point, face.up)};
                geometry.vertices.push_back({Tapered(point, box), normal, {onFace, faceHalf}});
            }
        }
        JoinGrid(geometry, stops.size(), stops.size());
    }
}

// A ramp that rises from the bottom edge at -z to its full height at +z.
void AddWedge(Geometry& geometry, vec3 size) {
    const auto at = [&](float x, float y, float z) { return vec3{x, y, z} * size / 2.0f; };
    AddFace(geometry, {at(-1, -1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, -1, -1)});
    AddFace(geometry, {at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1)});
    AddFace(geometry, {at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1)});
    AddFace(geometry, {at(1, -1, -1), at(1, 1, 1), at(1, -1, 1)});
    AddFace(geometry, {at(-1, -1, 1), at(-1, 1, 1), at(-1, -1, -1)});
}

// Two faces back to back, as each is wound to be seen from one side only. The depth in `size` is
// not used.
void AddQuad(Geometry& geometry, vec3 size) {
    const vec2 half = vec2{size} / 2.0f;
    for (const float x : {half.x, -half.x}) {
        AddFace(geometry, {{-x, -half.y, 0}, {-x, half.y, 0}, {x, half.y, 0}, {x, -half.y, 0}});
    }
}

// Extrudes the outline along z. The ends are fans about the profile's origin, so each edge of the
// outline must be in plain view from there. The outline is a copy because it is changed here:
// turned clockwise, so that the sides face outwards, and closed by repeating its first point.
void AddPrism(Geometry& geometry, std::vector<vec2> outline, vec3 size) {
    float anticlockwiseArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec2 next = outline[(i + 1) % outline.size()];
        anticlockwiseArea += outline[i].x * next.y - outline[i].y * next.x;
    }
    if (anticlockwiseArea > 0) {
        std::ranges::reverse(outline);
    }
    outline.push_back(outline.front());
    const auto at = [&](vec2 point, float side) { return vec3{point, side / 2} * size; };
    std::vector<vec3> front{at({0, 0}, -1)};
    std::vector<vec3> back{at({0, 0}, 1)};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        front.push_back(at(outline[i], -1));
        back.push_back(at(outline[outline.size() - 1 - i], 1));
        if (i > 0) {
            AddFace(geometry, {at(outline[i - 1], -1), at(outline[i - 1], 1), at(outline[i], 1), at(outline[i], -1)});
        }
    }
    AddFace(geometry, front);
    AddFace(geometry, back);
}

/// Appends the rings of an arc about `centre`; angles are measured up from the outward direction.
void AddArc(std::vector<Ring>& rings, vec2 centre, float radius, vec2 angles, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(angles.x, angles.y, static_cast<float>(i) / static_cast<float>(steps));
        const vec2 normal{std::cos(angle), std::sin(angle)};
        const vec2 point = centre + normal * radius;
        // A pole must lie exactly on the axis, or its triangles are slivers and not left out.
        rings.push_back({{point.x < kTiny ? 0 : point.x, point.y}, normal});
    }
}

// The points must run upwards along the outside, as the normal is the direction turned a quarter
// clockwise: (0, 1) gives (1, 0). At a gentle bend two stretches share a ring with a blended
// normal. At a crease each has a ring of its own in the same place, and the triangles between
// these have no area and are dropped.
std::vector<Ring> RingsOfProfile(std::span<const vec2> points) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const vec2 along = Unit(points[i + 1] - points[i]);
        const vec2 normal{along.y, -along.x};
        if (!rings.empty() && glm::dot(rings.back().normal, normal) > kCreaseCosine) {
            rings.back().normal = Unit(rings.back().normal + normal);
        } else {
            rings.push_back({points[i], normal});
        }
        rings.push_back({points[i + 1], normal});
    }
    return rings;
}

std::vector<Ring> RingsOfCapsule(const Primitive& capsule, int segments) {
    const float half = capsule.size.y / 2;
    // Kept small enough for both caps to fit into the height: 2 wide and 1 high with a taper of 1
    // gives 0.5, a ball.
    const float bottom = std::min(capsule.size.x / 2, capsule.size.y / (1 + capsule.taper));
    const float top = bottom * capsule.taper;
    const float between = std::max(capsule.size.y - bottom - top, kTiny);
    // Both caps end where the normal has this angle, so that the straight wall touches both
    // circles without a crease. Radii of 1 and 0.5 with centres 1 apart give asin(0.5), 30
    // degrees.
    const float slope = std::asin(std::clamp((bottom - top) / between, -1.0f, 1.0f));
    std::vector<Ring> rings;
    AddArc(rings, {0, bottom - half}, bottom, {-kPi / 2, slope}, segments / 4);
    AddArc(rings, {0, half - top}, top, {slope, kPi / 2}, segments / 4);
    return rings;
}

// Sweeps from +z through -z and back. The first and last columns lie in the same place but are
// separate vertices, as `turn` is -1 on one and 1 on the other; shared, they would make the last
// cell run back across the whole face.
void AddTurned(Geometry& geometry, std::span<const Ring> rings, vec3 scale, int segments) {
    vec2 half{0};
    for (const Ring& ring : rings) {
        half = glm::max(half, glm::abs(ring.point) * vec2{scale.x * kPi, scale.y});
    }
    for (const Ring& ring : rings) {
        for (int i = 0; i <= segments; ++i) {
            const float turn = 2 * static_cast<float>(i) / static_cast<float>(segments) - 1;
            const vec3 outward{std::sin(turn * kPi), 1, -std::cos(turn * kPi)};
            const vec3 point = outward * vec3{ring.point, ring.point.x} * scale;
            // Normals are divided by the scale that multiplies the points, which keeps them at
            // right angles to a stretched surface.
            const vec3 normal = Unit(outward * vec3{ring.normal, ring.normal.x} / glm::max(scale, kTiny));
            geometry.vertices.push_back({point, normal, {turn * half.x, point.y, half}});
        }
    }
    JoinGrid(geometry, static_cast<std::size_t>(segments) + 1, rings.size());
}

/// Gives every triangle corners of its own and a flat normal.
Geometry Faceted(const Geometry& smooth) {
    Geometry flat;
    for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return smooth.vertices[smooth.indices[i + n]]; };
        const vec3 origin = corner(0).position;
        const vec3 normal = Unit(glm::cross(corner(1).position - origin, corner(2).position - origin));
        for (std::size_t n = 0; n < 3; ++n) {
            flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
            flat.vertices.push_back({corner(n).position, normal, corner(n).face});
        }
    }
    return flat;
}

Geometry TessellateTurned(const Primitive& primitive, int segments) {
    const vec3 size = primitive.size;
    const int around = primitive.sides > 0 ? primitive.sides : segments;
    // Rings that already have the real width and height need only their depth corrected: a size of
    // (2, 1, 3) gives 1.5. The sphere and the lathe, whose rings are not yet sized, take the whole
    // `size` instead.
    vec3 scale{1, 1, size.z / std::max(size.x, kTiny)};
    std::vector<Ring> rings;
    if (primitive.shape == Shape::Sphere) {
        AddArc(rings, {0, 0}, 0.5f, {-kPi / 2, kPi / 2}, std::max(2, around / 2));
        scale = size;
    } else if (primitive.shape == Shape::Capsule) {
        // RingsOfCapsule gives each cap a quarter of the segments, and fewer than 4 would leave it
        // no step to divide by.
        rings = RingsOfCapsule(primitive, std::max(4, around));
    } else if (primitive.shape == Shape::Torus) {
        // `segments` suit the whole ring. The tube needs fewer as it is thinner, with the root of its share of the
        // width, as for any shape; up to half of them when it is thick.
        const float share = size.y / std::max(size.x, kTiny);
        // With 32 segments, a tube a sixteenth as thick as the whole is wide gets 32 * 0.25 = 8.
        const int tube = static_cast<int>(std::lround(static_cast<float>(segments) * std::sqrt(share)));
        AddArc(rings, {(size.x - size.y) / 2, 0}, size.y / 2, {-kPi, kPi},
               std::clamp(tube, 4, std::max(4, segments / 2)));
    } else if (primitive.shape == Shape::Lathe) {
        rings = RingsOfProfile(primitive.profile);
        scale = size;
    } else {
        const float top = primitive.shape == Shape::Cone ? 0 : primitive.taper;
        const vec2 half = vec2{size} / 2.0f;
        // At right angles to the wall: a cone 2 wide and 1 high gives (1, 1), which points 45
        // degrees upwards.
        const vec2 side = Unit(vec2{size.y, half.x * (1 - top)});
        const vec2 low{half.x, -half.y};
        const vec2 high{half.x * top, half.y};
        // Each rim appears twice, with the cap's normal and with the wall's, which keeps the edge
        // sharp.
        rings = {{{0, low.y}, {0, -1}}, {low, {0, -1}}, {low, side},
                 {high, side},          {high, {0, 1}}, {{0, high.y}, {0, 1}}};
    }
    Geometry geometry;
    AddTurned(geometry, rings, scale, primitive.shape == Shape::Torus && primitive.sides == 0 ? 2 * around : around);
    return primitive.sides > 0 ? Faceted(geometry) : geometry;
}

}  // namespace

Geometry Tessellate(const Primitive& primitive, int segments) {
    Geometry geometry;
    switch (primitive.shape) {
        case Shape::None:
            break;
        case Shape::Box:
            AddBox(geometry, primitive);
            break;
        case Shape::RoundedBox:
            if (segments < 8) {
                AddBox(geometry, primitive);  // Too small to show its rounding, which takes 108 triangles at least.
            } else {
                AddRoundedBox(geometry, primitive, segments);
            }
            break;
        case Shape::Wedge:
            AddWedge(geometry, primitive.size);
            break;
        case Shape::Quad:
            AddQuad(geometry, primitive.size);
            break;
        case Shape::Prism:
            // AddPrism reads the outline's first point, so there must be one.
            if (!primitive.profile.empty()) {
                AddPrism(geometry, primitive.profile, primitive.size);
            }
            break;
        default:
            return TessellateTurned(primitive, segments);
    }
    return geometry;
}

// Reaches are taken from the origin, not from the middle of the profile: x from 0.1 to 0.4 gives
// 0.4. A taper above 1 makes the top the widest part; below 1, the bottom still is.
vec3 HalfExtents(const Primitive& primitive) {
    vec2 reach{0};
    for (const vec2& point : primitive.profile) {
        reach = glm::max(reach, glm::abs(point));
    }
    if (primitive.shape == Shape::Lathe) {
        return vec3{reach, reach.x} * primitive.size;
    }
    if (primitive.shape == Shape::Prism) {
        return vec3{reach, 0.5f} * primitive.size;
    }
    const float widest = std::max(1.0f, primitive.taper);
    return primitive.size * vec3{widest, 1, widest} / 2.0f;
}

// The listed shapes come out the same whatever the `segments`, and a turned shape with `sides`
// consists of flat facets.
bool IsCurved(const Primitive& primitive) {
    constexpr std::array kFlat{Shape::Box, Shape::Wedge, Shape::Quad, Shape::Prism};
    return primitive.sides == 0 && std::ranges::find(kFlat, primitive.shape) == kFlat.end();
}

}  // namespace engine
