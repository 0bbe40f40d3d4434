/*
 * Holds an entry for each enabled collider and brings shapes and tree leaves up to date lazily:
 * changes are queued, and the next refresh applies them together. A version number rises whenever
 * the set of fixed shapes or one of its members changes, so that a user of those shapes can tell
 * when its copy is out of date.
 */
#include "engine/physics/collider_space.h"

#include "engine/physics/fixed_geometry.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

/// A collider that has been moved in more steps than this is a moving one, not one that was put in its place.
constexpr int kMostPlacements = 3;

}  // namespace

Placed& ColliderSpace::Add(Collider& collider) {
    const Id id = NextId();
    Placed& placed = colliders[id];
    placed.id = id;
    placed.collider = &collider;
    placed.object = &collider.Owner();
    placed.isTrigger = collider.IsTrigger();
    placed.shape = collider.WorldShape();
    placed.leaf = tree.Insert(placed, placed.shape);
    placed.fixed = !placed.isTrigger && !placed.object->GetInParent<RigidBody>();
    fixedVersion += placed.fixed ? 1 : 0;
    return placed;
}

void ColliderSpace::Remove(Placed& placed) {
    fixedVersion += placed.fixed ? 1 : 0;
    if (placed.stale) {
        // The queue holds plain pointers, and the next refresh would follow this one to an erased
        // entry.
        std::erase(stale, &placed);
    }
    tree.Remove(placed.leaf);
    // The id is copied because the original is destroyed along with the entry.
    colliders.erase(Id{placed.id});
}

void ColliderSpace::NoteChange(Placed& placed) {
    if (!std::exchange(placed.stale, true)) {
        stale.push_back(&placed);
    }
}

void ColliderSpace::Unfix(const SceneObject& object) {
    for (auto& [id, placed] : colliders) {
        if (placed.fixed && placed.object->IsWithin(object)) {
            placed.fixed = false;
            ++fixedVersion;
        }
    }
}

void ColliderSpace::Refresh() {
    for (Placed* placed : stale) {
        placed->stale = false;
        placed->shape = placed->collider->WorldShape();
        tree.Move(placed->leaf, placed->shape);
        if (placed->fixed) {
            NoteFixedMoved(*placed);
        }
    }
    stale.clear();
}

void ColliderSpace::NoteFixedMoved(Placed& placed) {
    ++fixedVersion;
    // Several refreshes within one step count as one move. The step that brings the count to 4
    // ends the collider's time as a fixed one, and nothing here makes the same entry fixed again.
    if (std::exchange(placed.lastMovedInStep, Time::StepCount()) != Time::StepCount()) {
        placed.fixed = ++placed.stepsMoved <= kMostPlacements;
    }
}

BoundsTree<Placed>& ColliderSpace::Tree() {
    Refresh();
    return tree;
}

std::uint64_t ColliderSpace::FixedVersion() {
    // Queued moves raise the version only when they are applied, so they must come first.
    Refresh();
    return fixedVersion;
}

std::vector<geometry::Shape> FixedShapes() {
    ColliderSpace& space = Service<ColliderSpace>();
    space.Refresh();
    std::vector<geometry::Shape> shapes;
    for (const auto& [id, placed] : space.All()) {
        if (placed.fixed) {
            shapes.push_back(placed.shape);
        }
    }
    return shapes;
}

std::uint64_t FixedShapesVersion() {
    return Service<ColliderSpace>().FixedVersion();
}

}  // namespace engine::physics
