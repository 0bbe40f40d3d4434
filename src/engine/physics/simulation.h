#pragma once

#include <list>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"

namespace engine::physics {

/// Moves the enabled bodies through each physics step. Private to the physics layer.
class Simulation {
public:
    void Add(RigidBody& component);
    void Remove(RigidBody& component);
    void Step();

private:
    /// Finds each body's colliders and its place among nested bodies.
    void Regroup();
    Body* BodyOn(const SceneObject& object);
    static void Accelerate(Body& body, float seconds);
    void PlaceTumbling(const Body& body, float seconds);
    /// Slows a fast body so that it ends the step at what it would strike, not beyond.
    void ForeseeImpact(const Body& body, float seconds);
    void PlaceObstaclesNear(const Body& body, float seconds);
    void PlaceJoint(const Body& body);
    void TakeMotion(const Body& body);

    ColliderSpace& space = Service<ColliderSpace>();
    /// Outer bodies before the ones nested in them.
    std::list<Body> bodies;
    std::uint64_t groupedVersion = 0;
    Dynamics dynamics;
    Contacts contacts;
};

}  // namespace engine::physics
