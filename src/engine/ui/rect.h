/*
 * Basic geometry of interface rectangles: a pair of corners, with helpers that return new
 * rectangles and leave the original as it is. min may lie above max; IsEmpty tells when an axis
 * has no extent.
 */
#pragma once

#include "engine/core/maths.h"

namespace engine {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    // Without overlap, min ends up above max, which IsEmpty reports: 0 to 2 and 5 to 7 give 5 to
    // 2.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
