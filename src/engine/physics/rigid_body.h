#pragma once

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Simulation;
}

/// Moves its object in each physics step. The object's transform is the body's place: write it to put the body
/// elsewhere.
///
/// With `freezeRotation` it is a character: it is swept along its velocity, slides along what it meets at any speed,
/// and rides on what it stands on. Otherwise it tumbles. Bodies nested under one body, such as the limbs of a ragdoll,
/// pass through it and through each other, and never stop a character.
class RigidBody final : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    /// Metres per second. That of a kinematic body is zero and cannot be set.
    Vec3 Velocity() const { return velocity; }
    /// A value that is not finite is refused and logged, as with forces.
    void SetVelocity(Vec3 value);
    /// Newtons, for the length of the next step.
    void AddForce(Vec3 force);
    /// Newton seconds. It takes effect in the next step, on top of whatever velocity is set until then.
    void AddImpulse(Vec3 impulse);

    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    /// A kinematic body moves only by writes to its transform. Becoming one stops the body.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);

private:
    friend class physics::Simulation;

    void OnEnable() override;
    void OnDisable() override;
    bool Accepts(Vec3 value, const char* what) const;

    float mass = 1;         ///< Kilograms.
    float drag = 0;         ///< The share of its speed that it loses per second.
    float angularDrag = 1;  ///< The same for its spin.
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    LayerMask collidesWith = LayerMask::All();  ///< Triggers notice it on any layer.

    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Vec3 pendingImpulse{0};
};

/// Hangs its object's tumbling body on the nearest body above it in the hierarchy, at its object's origin. The pose in
/// which it wakes is the rest pose.
class Joint final : public Component {
public:
    static void Describe(Schema<Joint>& schema);

private:
    friend class physics::Simulation;

    void OnWake() override;

    /// How far it may turn from the rest pose about its own x, y and z axes, in degrees. Keep y within 80 either way.
    Vec3 minAngles{-30};
    Vec3 maxAngles{30};

    Ref<RigidBody> connectedBody;
    /// The rest pose, seen from the connected body.
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
};

}  // namespace engine
