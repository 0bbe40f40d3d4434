/*
 * Keeps a Bullet bounding-box tree whose leaves point at the caller's items, and finds those near
 * a shape or in the way of a moving one. Both queries pass a box test and a choice of child to one
 * walk, which first rebuilds the tree if enough has been inserted. Visitors get candidates judged
 * by their boxes alone. The stack of pending nodes is shared, so one query can't run inside
 * another.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine::physics {

/// The broad phase: finds the items whose bounds a shape touches or sweeps through. Visitors must not use the tree.
template <typename Item>
class BoundsTree {
public:
    using Leaf = btDbvtNode*;

    // The tree keeps the item's address, so the item must stay where it is until its leaf is
    // removed.
    Leaf Insert(Item& item, const geometry::Shape& shape) {
        ++count;
        ++insertedSinceBalancing;
        return tree.insert(VolumeOf(shape), &item);
    }

    void Move(Leaf leaf, const geometry::Shape& shape) {
        btDbvtVolume volume = VolumeOf(shape);
        tree.update(leaf, volume, kSlackWhenMoving);
    }

    void Remove(Leaf leaf) {
        --count;
        tree.remove(leaf);
    }

    /// Calls `visit(item)` for whatever may lie within `margin` metres of the shape.
    template <typename Visit>
    void ForEachNear(const geometry::Shape& shape, double margin, Visit visit) {
        btDbvtVolume volume = VolumeOf(shape);
        const auto extra = static_cast<float>(margin);
        volume.Expand({extra, extra, extra});
        Walk([&](const btDbvtVolume& other) { return Intersect(volume, other); }, [](const btDbvtNode&) { return 0; },
             visit);
    }

    /// Calls `visit(item)`, near items first, for whatever the sweep may meet. The visitor may shorten `length`.
    template <typename Visit>
    void ForEachAlong(const geometry::Shape& shape, const glm::dvec3& direction, const double& length, Visit visit) {
        glm::dvec3 inverse;
        for (int axis = 0; axis < 3; ++axis) {
            // An axis without movement gets a huge finite rate instead of infinity, because zero
            // times infinity would be NaN where two faces just meet.
            inverse[axis] = 1.0 / std::copysign(std::max(std::abs(direction[axis]), kLeastRate), direction[axis]);
        }
        const glm::dvec3 front = shape.centre + shape.Extents();
        const glm::dvec3 back = shape.centre - shape.Extents();
        const auto crosses = [&](const btDbvtVolume& volume) {
            double enter = 0.0;
            // Read anew for each node, so a visitor that shortens the sweep also prunes the rest
            // of the walk.
            double leave = length;
            for (int axis = 0; axis < 3; ++axis) {
                // Where the boxes begin and cease to overlap on this axis. With a front at 1, a
                // back at 0 and an item from 5 to 6, moving along +x gives 4 and 6, so a sweep of
                // length 3 misses it.
                const double first = (volume.Mins()[axis] - front[axis]) * inverse[axis];
                const double second = (volume.Maxs()[axis] - back[axis]) * inverse[axis];
                enter = std::max(enter, std::min(first, second));
                leave = std::min(leave, std::max(first, second));
            }
            return enter <= leave;
        };
        const btVector3 heading = ToBullet(direction);
        const auto nearerChild = [&](const btDbvtNode& node) {
            return heading.dot(node.childs[1]->volume.Center() - node.childs[0]->volume.Center()) < 0.0F ? 1 : 0;
        };
        Walk(crosses, nearerChild, visit);
    }

private:
    /// Covers the rounding of bounds to single precision.
    static constexpr double kPadding = 2e-3;
    // A leaf that outgrows its box gets one with this much room to spare, so small moves that
    // follow leave the tree as it is.
    static constexpr float kSlackWhenMoving = 0.2F;
    static constexpr double kLeastRate = 1e-30;
    static constexpr int kFewestWorthBalancing = 32;
    static constexpr int kBottomUpGroup = 8;

    static btVector3 ToBullet(const glm::vec3& vector) { return {vector.x, vector.y, vector.z}; }

    static btDbvtVolume VolumeOf(const geometry::Shape& shape) {
        return btDbvtVolume::FromCE(ToBullet(shape.centre), ToBullet(shape.Extents() + kPadding));
    }

    template <typename Accept, typename FirstChild, typename Visit>
    void Walk(Accept accept, FirstChild firstChild, Visit visit) {
        // Insertion in authored order makes a lopsided tree, so it is rebuilt after a level has been loaded.
        if (insertedSinceBalancing >= std::max(kFewestWorthBalancing, count / 2)) {
            // Leaf nodes survive the rebuild, so handles from Insert stay valid. The root may
            // change, so it is read afterwards.
            tree.optimizeTopDown(kBottomUpGroup);
            insertedSinceBalancing = 0;
        }
        pending.assign(tree.empty() ? 0 : 1, tree.m_root);
        while (!pending.empty()) {
            const btDbvtNode& node = *pending.back();
            pending.pop_back();
            if (!accept(node.volume)) {
                continue;
            }
            if (node.isleaf()) {
                visit(*static_cast<Item*>(node.data));
            } else {
                const int first = firstChild(node);
                // The stack is emptied from the back, so the child to visit first goes on last.
                pending.push_back(node.childs[1 - first]);
                pending.push_back(node.childs[first]);
            }
        }
    }

    btDbvt tree;
    std::vector<const btDbvtNode*> pending;
    int count = 0;
    int insertedSinceBalancing = 0;
};

}  // namespace engine::physics
