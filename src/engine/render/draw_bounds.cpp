/*
 * Merges and transforms axis-aligned boxes and tests them against the six planes of a view.
 */
#include "engine/render/draw_bounds.h"

#include <algorithm>

namespace engine {

void DrawBounds::Include(const DrawBounds& other) {
    // An empty box runs from plus to minus infinity, so including it changes nothing.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

DrawBounds DrawBounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    // Absolute axes give the furthest reach: half sizes (1, 1, 0) turned 45 degrees about z become
    // about (1.41, 1.41, 0).
    const Vec3 half =
        glm::mat3(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))) * Half();
    return {centre - half, centre + half};
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    // Clip space keeps -w <= x <= w, so w + x >= 0 is one plane, and likewise for the others.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const DrawBounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the corner furthest along the plane's normal; both terms scale alike, so planes
        // need no normalising.
        return glm::dot(plane, Vec4(bounds.Centre(), 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.Half()) >= 0;
    });
}

}  // namespace engine
