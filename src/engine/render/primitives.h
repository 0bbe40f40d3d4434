#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

/// Every shape is centred on its origin, and round ones stand along y.
enum class Shape {
    None,
    Box,
    RoundedBox,
    Sphere,   ///< An ellipsoid when the sides of its size differ.
    Capsule,  ///< `size.y` is the whole length, with both caps.
    Cylinder,
    Cone,
    Torus,  ///< Lies flat; `size.y` is the thickness of the tube.
    Wedge,  ///< A ramp that rises towards +z.
    Quad,   ///< Stands in the xy plane and is seen from both sides.
    Lathe,  ///< `profile` holds (radius, y) from bottom to top, turned about y and scaled by `size`.
    Prism,  ///< `profile` holds an (x, y) outline, all in sight of (0, 0), scaled by `size`; `size.z` deep.
};

/// All that decides a primitive's triangles.
struct Primitive {
    Shape shape = Shape::Box;
    glm::vec3 size{1};     ///< Full extents in metres.
    float taper = 1;       ///< Width of the top as a share of the bottom's: boxes, capsules and cylinders.
    float radius = 0.05f;  ///< Of a rounded box's edges, in metres.
    int sides = 0;         ///< Gives a round shape this many flat sides; 0 is smooth.
    std::vector<glm::vec2> profile;

    bool operator==(const Primitive&) const = default;
};

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    /// Metres from the middle of the face (xy) and half the face's size (zw), so that patterns fit their face.
    glm::vec4 face;
};

/// Triangles that run clockwise seen from outside.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Builds the triangles, with `segments` (a multiple of four) round a full circle. Under eight, a rounded box is a box.
Geometry Tessellate(const Primitive& primitive, int segments);

/// Half the size of a box about the origin that holds the primitive.
glm::vec3 HalfExtents(const Primitive& primitive);

/// Whether more segments make the primitive smoother.
bool IsCurved(const Primitive& primitive);

}  // namespace engine
