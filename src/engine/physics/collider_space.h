#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/collider.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/layer_mask.h"

namespace engine::physics {

struct Body;

/// An enabled collider as it stands in the world.
struct Placed {
    int Layer() const { return object->Layer(); }

    Id id = 0;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    bool isTrigger = false;
    geometry::Shape shape;
    /// Kept by the simulation, and only good during its step.
    const Body* body = nullptr;

    btDbvtNode* leaf = nullptr;
    bool stale = false;
    bool fixed = false;
    int stepsMoved = 0;
    std::uint64_t lastMovedInStep = 0;
};

/// What a sweep met. Of two equally near colliders the older comes first, so results do not depend on the tree.
struct Strike {
    bool operator<(const Strike& other) const {
        return std::pair(impact.distance, placed->id) < std::pair(other.impact.distance, other.placed->id);
    }

    geometry::Impact impact;
    const Placed* placed;
};

/// All enabled colliders. Private to the physics layer.
class ColliderSpace {
public:
    Id NextId() { return ++lastId; }

    Placed& Add(Collider& collider);
    void Remove(Placed& placed);
    void NoteChange(Placed& placed);
    /// The colliders on and below an object that has gained a body are no longer fixed.
    void Unfix(const SceneObject& object);
    std::map<Id, Placed>& All() { return colliders; }

    /// Brings the shapes of changed colliders up to date, as every search does.
    void Refresh();
    BoundsTree<Placed>& Tree();
    std::uint64_t FixedVersion();

    /// The first of the wanted colliders that a sweep meets with an impact that counts.
    template <class Wanted, class Counts>
    std::optional<Strike> FirstAlong(const geometry::Shape& shape, const glm::dvec3& direction, double length,
                                     Wanted wanted, Counts counts) {
        std::optional<Strike> first;
        Tree().ForEachAlong(shape, direction, length, [&](const Placed& placed) {
            const auto impact = wanted(placed) ? Sweep(shape, direction, length, placed.shape) : std::nullopt;
            if (impact && counts(*impact) && (!first || Strike{*impact, &placed} < *first)) {
                first = Strike{*impact, &placed};
                length = impact->distance;
            }
        });
        return first;
    }

    /// The wanted colliders within `margin` metres of the shape, oldest first.
    template <class Wanted>
    std::vector<const Placed*> Touching(const geometry::Shape& shape, double margin, Wanted wanted) {
        std::vector<const Placed*> found;
        Tree().ForEachNear(shape, margin, [&](const Placed& placed) {
            if (wanted(placed) && Separate(shape, placed.shape).gap <= margin) {
                found.push_back(&placed);
            }
        });
        std::ranges::sort(found, {}, &Placed::id);
        return found;
    }

private:
    void NoteFixedMoved(Placed& placed);

    std::map<Id, Placed> colliders;
    std::vector<Placed*> stale;
    BoundsTree<Placed> tree;
    Id lastId = 0;
    std::uint64_t fixedVersion = 1;
};

}  // namespace engine::physics
