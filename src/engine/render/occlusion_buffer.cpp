#include "engine/render/occlusion_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Cells of the grid across and down the screen: eight pixels square at 1280 by 720.
constexpr int kColumns = 160;
constexpr int kRows = 90;

/// A corner of a cell, kept on the grid; clamped first, as a point close to the near plane may lie very far out.
glm::ivec2 OnGrid(Vec2 corner) {
    return glm::ivec2(glm::clamp(corner, Vec2(0), Vec2(kColumns, kRows)));
}

/// A corner of the cube from -1 to 1, by the bits of `index`: x, y, z.
Vec3 CubeCorner(int index) {
    return {(index & 1) != 0 ? 1 : -1, (index & 2) != 0 ? 1 : -1, (index & 4) != 0 ? 1 : -1};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// At most a quad cut by one plane: five corners.
struct Polygon {
    std::array<Vec4, 5> corners;
    std::size_t count = 0;
};

/// The part of a quad that lies in front of the near plane, where z >= -w.
Polygon InFront(const std::array<Vec4, 4>& quad) {
    Polygon kept;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec4& a = quad[i];
        const Vec4& b = quad[(i + 1) % quad.size()];
        const float pastA = a.z + a.w;
        const float pastB = b.z + b.w;
        if (pastA >= 0) {
            kept.corners[kept.count++] = a;
        }
        if ((pastA >= 0) != (pastB >= 0)) {
            kept.corners[kept.count++] = glm::mix(a, b, pastA / (pastA - pastB));
        }
    }
    return kept;
}

/// Whether all of a box's corners lie beyond one side of the view.
bool OutOfView(const std::array<Vec4, 8>& corners) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            if (std::ranges::all_of(corners, [&](const Vec4& c) { return side * c[axis] > c.w; })) {
                return true;
            }
        }
    }
    return false;
}

/// Lowers the distances of the cells that a face, given in clip space in front of the near plane, wholly covers.
void AddFace(const Polygon& face, std::vector<float>& hiddenBeyond) {
    if (face.count < 3) {
        return;
    }
    std::array<Vec2, 5> at{};
    std::array<float, 5> inverseW{};
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (std::size_t i = 0; i < face.count; ++i) {
        const Vec4& corner = face.corners[i];
        at[i] = (Vec2(corner) / corner.w * 0.5f + 0.5f) * Vec2(kColumns, kRows);
        inverseW[i] = 1 / corner.w;
        // Right on the near plane a corner may lie out of reach of a float.
        if (!(corner.w > 0) || !std::isfinite(at[i].x) || !std::isfinite(at[i].y) || !std::isfinite(inverseW[i])) {
            return;
        }
        low = glm::min(low, at[i]);
        high = glm::max(high, at[i]);
    }
    const glm::ivec2 from = OnGrid(glm::ceil(low));
    const glm::ivec2 to = OnGrid(glm::floor(high));
    if (from.x >= to.x || from.y >= to.y) {
        return;  // It covers no whole cell.
    }
    // The inverse of w across the face, from the widest triangle of its corners.
    std::size_t widest = 1;
    float area = 0;
    for (std::size_t i = 1; i + 1 < face.count; ++i) {
        const float twice = Cross(at[i] - at[0], at[i + 1] - at[0]);
        if (std::abs(twice) > std::abs(area)) {
            area = twice;
            widest = i;
        }
    }
    if (std::abs(area) < 1e-6f) {
        return;
    }
    const Vec2 along = at[widest] - at[0];
    const Vec2 across = at[widest + 1] - at[0];
    const float rise = inverseW[widest] - inverseW[0];
    const float climb = inverseW[widest + 1] - inverseW[0];
    const Vec2 slope = Vec2(rise * across.y - climb * along.y, along.x * climb - across.x * rise) / area;
    const float base = inverseW[0] - glm::dot(slope, at[0]);
    // The corner of a cell where the inverse of w is least, and w greatest.
    const Vec2 farCorner(slope.x > 0 ? 0 : 1, slope.y > 0 ? 0 : 1);

    // Each edge as a x + b y + c, not below 0 on the inside; a cell is covered when all its corners are.
    const float turn = area > 0 ? 1.0f : -1.0f;
    std::array<glm::vec3, 5> edges{};
    for (std::size_t i = 0; i < face.count; ++i) {
        const Vec2 start = at[i];
        const Vec2 direction = at[(i + 1) % face.count] - start;
        edges[i] = turn * glm::vec3(-direction.y, direction.x, direction.y * start.x - direction.x * start.y);
    }
    for (int y = from.y; y < to.y; ++y) {
        // The run of cells in this row that every edge leaves inside. An edge is least on a cell at the corner that
        // its slopes point away from.
        int first = from.x;
        int last = to.x - 1;
        for (std::size_t i = 0; i < face.count && first <= last; ++i) {
            const glm::vec3& edge = edges[i];
            const float rest = edge.y * static_cast<float>(edge.y > 0 ? y : y + 1) + edge.z;
            if (edge.x == 0) {
                last = rest < 0 ? first - 1 : last;
                continue;
            }
            const float bound = -rest / edge.x;
            if (std::isnan(bound)) {
                last = first - 1;  // Too thin a sliver to tell: it covers nothing.
            } else if (edge.x > 0) {
                first = std::max(first, static_cast<int>(std::ceil(std::clamp(bound, -1.0f, float{kColumns}))));
            } else {
                last = std::min(last, static_cast<int>(std::floor(std::clamp(bound, -1.0f, float{kColumns}))) - 1);
            }
        }
        for (int x = first; x <= last; ++x) {
            const float least = base + glm::dot(slope, Vec2(x, y) + farCorner);
            if (least > 0) {
                float& cell = hiddenBeyond[static_cast<std::size_t>(y) * kColumns + x];
                cell = std::min(cell, 1 / least);
            }
        }
    }
}

}  // namespace

void OcclusionBuffer::Begin(const Mat4& viewProjection) {
    toClip = viewProjection;
    hiddenBeyond.assign(static_cast<std::size_t>(kColumns) * kRows, kInfinity);
}

void OcclusionBuffer::AddBox(const Mat4& box, Vec3 eye) {
    std::array<Vec3, 8> corners{};
    std::array<Vec4, 8> inClip{};
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = box * Vec4(CubeCorner(corner), 1);
        inClip[corner] = toClip * Vec4(corners[corner], 1);
    }
    if (OutOfView(inClip)) {
        return;
    }
    const Vec3 centre = box[3];
    for (int axis = 0; axis < 3; ++axis) {
        const int first = 1 << ((axis + 1) % 3);
        const int second = 1 << ((axis + 2) % 3);
        for (const int side : {0, 1 << axis}) {
            // Round the face, so that its corners make a loop.
            const std::array<int, 4> loop{side, side | first, side | first | second, side | second};
            const Vec3 middle = (corners[loop[0]] + corners[loop[2]]) / 2.0f;
            // A face turned away from the eye lies behind one turned towards it.
            if (glm::dot(middle - centre, eye - middle) > 0) {
                AddFace(InFront({inClip[loop[0]], inClip[loop[1]], inClip[loop[2]], inClip[loop[3]]}), hiddenBeyond);
            }
        }
    }
}

bool OcclusionBuffer::Hides(const DrawBounds& bounds) const {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    float nearest = kInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = toClip * Vec4(bounds.Centre() + bounds.Half() * CubeCorner(corner), 1);
        if (!(clip.w > 0) || clip.z < -clip.w) {
            return false;  // It reaches in front of the near plane, or it is no box at all.
        }
        const Vec2 onGrid = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(kColumns, kRows);
        low = glm::min(low, onGrid);
        high = glm::max(high, onGrid);
        nearest = std::min(nearest, clip.w);
    }
    const glm::ivec2 from = OnGrid(glm::floor(low));
    const glm::ivec2 to = OnGrid(glm::ceil(high));
    if (from.x >= to.x || from.y >= to.y) {
        return false;
    }
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (hiddenBeyond[static_cast<std::size_t>(y) * kColumns + x] >= nearest) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
