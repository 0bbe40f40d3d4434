#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/physics/geometry.h"

namespace engine::physics {

/// Names one collider or body for the whole run.
using Id = std::uint64_t;

struct Pose {
    Vec3 Undo(Vec3 point) const { return glm::inverse(rotation) * (point - position); }

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

struct Motion {
    Pose pose;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
};

struct BodyState {
    Motion motion;
    /// In world space.
    std::vector<geometry::Shape> shapes;
    /// 0 for what pushes but is not pushed.
    float mass = 0;
    float friction = 0;
    float angularDrag = 0;
    /// Bodies of one assembly pass through each other.
    Id assembly = 0;
    std::uint32_t layers = ~0U;
    std::uint32_t collidesWith = ~0U;
};

struct JointState {
    Id body = 0;
    Id connectedBody = 0;
    /// The body's pose at rest, in the frame of the connected one.
    Pose rest;
    Vec3 minAngles{0};
    Vec3 maxAngles{0};
};

/// Simulates tumbling bodies and their joints with Bullet. Everything that takes part is placed anew before each step,
/// and what is not is forgotten, so only the few things near a falling ragdoll are ever in the simulation.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Place(Id id, const BodyState& state);
    /// Both bodies have been placed. A body has one joint at most.
    void Connect(const JointState& state);
    bool IsPlaced(Id body) const;
    void Step(float seconds);
    Motion MotionOf(Id body) const;

private:
    struct World;
    struct Body;
    struct Constraint;

    void RemoveConstraintsOf(const Body& body);

    std::unique_ptr<World> world;
    std::map<Id, std::unique_ptr<Body>> bodies;
    std::map<Id, std::unique_ptr<Constraint>> constraints;
};

}  // namespace engine::physics
