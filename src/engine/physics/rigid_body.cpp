/*
 * Holds the state that game code sets on a body, and records the rest pose of a joint. Velocities
 * and impulses are only stored here; the simulation, which a body joins when enabled and leaves
 * when disabled, consumes them in its next step.
 */
#include "engine/physics/rigid_body.h"

#include <fmt/format.h>

#include "engine/physics/simulation.h"

namespace engine {

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::mass);
    schema.Field("drag", &RigidBody::drag);
    schema.Field("angularDrag", &RigidBody::angularDrag);
    schema.Field("useGravity", &RigidBody::useGravity);
    schema.Field("isKinematic", &RigidBody::isKinematic);
    schema.Field("freezeRotation", &RigidBody::freezeRotation);
    schema.Field("collidesWith", &RigidBody::collidesWith);
    schema.Operation("SetKinematic", &RigidBody::SetKinematic);
}

void RigidBody::SetVelocity(Vec3 value) {
    if (Accepts(value, "velocity")) {
        velocity = value;
    }
}

void RigidBody::AddForce(Vec3 force) {
    // The step's length turns newtons into newton seconds: 100 N over a step of 0.02 s is an
    // impulse of 2.
    AddImpulse(force * Time::Step());
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (Accepts(impulse, "force")) {
        pendingImpulse += impulse;
    }
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) {
        // The pending impulse goes too, or it would strike when the body stops being kinematic.
        velocity = angularVelocity = pendingImpulse = Vec3(0);
    }
}

void RigidBody::OnEnable() {
    // The simulation divides impulses by the mass.
    if (mass <= 0) {
        throw DataError("\"mass\" must be above zero");
    }
    Service<physics::Simulation>().Add(*this);
}

void RigidBody::OnDisable() {
    velocity = angularVelocity = pendingImpulse = Vec3(0);
    Service<physics::Simulation>().Remove(*this);
}

// The finite check comes first, so a bad value is logged for a kinematic body too; a good one is
// then dropped silently.
bool RigidBody::Accepts(Vec3 value, const char* what) const {
    if (!IsFinite(value)) {
        Log::Error(fmt::format("A {} that is not finite is refused for {}", what, Owner().Name()), this);
        return false;
    }
    return !isKinematic;
}

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("minAngles", &Joint::minAngles);
    schema.Field("maxAngles", &Joint::maxAngles);
}

void Joint::OnWake() {
    Owner().Require<RigidBody>();
    // The search starts at the parent, since the joint's own object carries a body as well.
    connectedBody = Owner().Parent() ? Owner().Parent()->GetInParent<RigidBody>() : nullptr;
    if (!connectedBody) {
        throw DataError("A Joint needs a RigidBody above it in the hierarchy");
    }
    const SceneObject& connected = connectedBody->Owner();
    restPosition = connected.InverseTransformDirection(Owner().Position() - connected.Position());
    // Multiplying the connected body's rotation by this gives back the waking rotation: 90 and 120
    // degrees about one axis leave 30.
    restRotation = glm::inverse(connected.Rotation()) * Owner().Rotation();
}

namespace {

const Registration<RigidBody, Joint> registration;

}  // namespace
}  // namespace engine
