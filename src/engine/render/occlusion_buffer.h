#pragma once

#include <vector>

#include "engine/render/draw_bounds.h"

namespace engine {

/// A coarse picture of how far away the nearest large boxes are, on a grid laid over the screen, to leave out what
/// they hide before the driver sees it. Each cell keeps a distance beyond which everything in it is hidden: a box
/// counts only where it covers the whole cell, and at the farthest that it lies within it, so what is left out could
/// not have shown. Private to the renderer.
class OcclusionBuffer {
public:
    /// Empties the grid for a view; distances are clip w, which grows along every ray from the eye.
    void Begin(const Mat4& viewProjection);
    /// Adds the box that `box` makes of the cube from -1 to 1, where it lies in front of the near plane.
    void AddBox(const Mat4& box, Vec3 eye);
    /// Whether the boxes added hide every point of `bounds`.
    bool Hides(const DrawBounds& bounds) const;

private:
    Mat4 toClip{1};
    std::vector<float> hiddenBeyond;  ///< for each cell, by row and then column
};

}  // namespace engine
