#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

/// The exact narrow phase: distances and sweeps between boxes, spheres and capsules, in double precision.
namespace engine::geometry {

/// A box, or a segment thickened by a radius: a capsule, a sphere (no length) or a point (no radius either).
struct Shape {
    static Shape Box(const glm::dvec3& centre, const glm::dvec3& halfExtents, const glm::dquat& rotation);
    static Shape Capsule(const glm::dvec3& first, const glm::dvec3& second, double radius);
    static Shape Sphere(const glm::dvec3& centre, double radius);

    Shape Moved(const glm::dvec3& offset) const;
    /// Half the size of the axis-aligned box around the shape.
    glm::dvec3 Extents() const;
    /// The radius of the largest sphere that fits inside.
    double InnerRadius() const;

    bool isBox = false;
    glm::dvec3 centre{0.0};
    /// A box's half extents along its axes; for a capsule, the world vector from its centre to one end of its segment.
    glm::dvec3 half{0.0};
    glm::dmat3 axes{1.0};
    double radius = 0.0;
};

/// How one shape lies against another.
struct Separation {
    /// Metres between the surfaces, negative when they overlap. Between two boxes that are apart, a lower bound.
    double gap = 0.0;
    /// The unit direction in which the first shape leaves the second soonest.
    glm::dvec3 normal{0.0, 1.0, 0.0};
};

/// The first touch of a sweep.
struct Impact {
    double distance = 0.0;
    /// The obstacle's outward normal at the touch.
    glm::dvec3 normal{0.0};
    /// The shapes touched before moving; the distance is 0 and the normal is the way out.
    bool startedInside = false;
};

Separation Separate(const Shape& shape, const Shape& obstacle);

/// Moves `shape` along the unit `direction` for at most `length` metres, which may be infinite.
std::optional<Impact> Sweep(const Shape& shape, const glm::dvec3& direction, double length, const Shape& obstacle);

/// Where two shapes that just touch do so: the middle of the stretch or patch, when it is more than a point.
glm::dvec3 TouchPoint(const Shape& shape, const Shape& obstacle);

/// The point of the solid shape nearest to `point`; a point inside is its own answer.
glm::dvec3 ClosestPoint(const Shape& shape, const glm::dvec3& point);

}  // namespace engine::geometry
