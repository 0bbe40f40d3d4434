#pragma once

#include <array>

#include "engine/core/maths.h"

namespace engine {

/// A box along the axes that holds something drawn. Empty at first.
struct DrawBounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool Empty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Half() const { return (max - min) / 2.0f; }
    float Radius() const { return glm::length(Half()); }

    void Include(const DrawBounds& other);
    /// The box that holds this one after an affine transformation.
    DrawBounds Transformed(const Mat4& matrix) const;
};

/// What a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May also be true for a box just outside a corner.
    bool Touches(const DrawBounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
