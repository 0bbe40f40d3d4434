#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct Collision {
    /// What was met.
    Ref<Collider> collider;
    /// The object of that collider's body, or its own if it has none.
    Ref<SceneObject> object;
};

/// A component that also derives from this hears, while it is enabled, the contacts of the colliders on its object and
/// of those that belong to its object's RigidBody. They are reported at the end of each physics step.
///
/// One of the two colliders must belong to a body, and for a collision that body must not be kinematic. Two triggers
/// do notice each other. A collider that is disabled or destroyed ends its contacts without a report.
class ContactListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the contact, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
