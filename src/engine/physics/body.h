#pragma once

#include <vector>

#include "engine/physics/collider_space.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {

/// What a character stood on at the end of the last step.
struct Footing {
    Ref<SceneObject> object;
    Vec3 localPoint{0};
    Vec3 worldPoint{0};
};

/// What the simulation keeps of an enabled RigidBody.
struct Body {
    enum class Kind { Kinematic, Character, Tumbling };

    SceneObject& Owner() const { return component->Owner(); }
    /// Whether one of its solid colliders and `other` are solid to each other.
    bool Meets(const Placed& own, const Placed& other) const {
        if (own.isTrigger || other.isTrigger || !collidesWith.Contains(other.Layer())) {
            return false;
        }
        return !other.body || (other.body->assembly != assembly && other.body->collidesWith.Contains(own.Layer()));
    }

    Id id = 0;
    RigidBody* component = nullptr;
    Kind kind = Kind::Kinematic;
    LayerMask collidesWith;
    /// The outermost body above it, or itself.
    Id assembly = 0;
    /// How many bodies are above it.
    int depth = 0;
    std::vector<const Placed*> colliders;
    Footing footing;
};

}  // namespace engine::physics
