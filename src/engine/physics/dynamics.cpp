/*
 * Keeps a Bullet world in line with the bodies and joints handed in, and reads the resulting
 * motion back out. A round places bodies, connects them and calls Step, after which their motion
 * can be read. Bullet's objects are reused between rounds: Step drops those not placed again,
 * simulates the rest and clears their flags. Joints point at the rigid bodies they link, so they
 * must go before those bodies do.
 */
#include "engine/physics/dynamics.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

namespace engine::physics {
namespace {

using geometry::Shape;

constexpr int kSubsteps = 2;
constexpr int kSolverIterations = 20;
constexpr int kPooledContacts = 256;
/// A body whose shapes changed by less than this, in metres, is not rebuilt.
constexpr double kSameSize = 1e-3;
/// Light, thin limbs would otherwise spin faster than their joints can be solved.
constexpr float kInertiaScale = 3;
constexpr float kShapelessRadius = 0.1f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    return btTransform({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}, ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // glm's constructor takes w first, Bullet's takes it last.
    return {FromBullet(transform.getOrigin()),
            glm::normalize(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()))};
}

Pose PoseOf(const Shape& shape) {
    if (shape.isBox) {
        return {shape.centre, glm::quat_cast(glm::mat3(shape.axes))};
    }
    // Bullet's capsule lies along its own Y axis, so it is turned from up to the segment. A sphere
    // has a zero `half`, which has no direction to normalise.
    return {shape.centre,
            shape.half == glm::dvec3(0) ? Quat(1, 0, 0, 0) : FromToRotation(kUp, glm::normalize(shape.half))};
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (shape.isBox) {
        return std::make_unique<btBoxShape>(ToBullet(shape.half));
    }
    // Bullet's height runs between the centres of the end caps: a `half` of length 0.5 and a
    // radius of 0.2 give height 1 and 1.4 overall.
    return std::make_unique<btCapsuleShape>(static_cast<float>(shape.radius),
                                            static_cast<float>(2 * glm::length(shape.half)));
}

/// A number that changes when the body's shapes do, but not when it moves.
double SizeOf(const BodyState& state) {
    double size = state.mass;
    for (const Shape& shape : state.shapes) {
        // Distances to the body's origin stay the same however it moves or turns. Mass 2 and a
        // sphere of radius 0.5 centred 1 m away give 3.5.
        size += glm::length(shape.half) + shape.radius +
                glm::distance(shape.centre, glm::dvec3(state.motion.pose.position));
    }
    return size;
}

Vec3 CentreOfMass(const BodyState& state) {
    Vec3 sum{0};
    for (const Shape& shape : state.shapes) {
        // A plain average in the body's frame, whatever the shapes' volumes: centres at heights 0
        // and 2 give 1. Without shapes nothing is divided and the origin is used.
        sum += state.motion.pose.Undo(shape.centre) / static_cast<float>(state.shapes.size());
    }
    return sum;
}

// Takes the place of Bullet's own test of groups and masks, so it repeats that test besides
// letting bodies of one assembly through each other.
struct AssemblyFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto assemblyOf = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
        };
        return assemblyOf(first) != assemblyOf(second) &&
               (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
               (second->m_collisionFilterGroup & first->m_collisionFilterMask) != 0;
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return sizes;
}

}  // namespace

struct Dynamics::World {
    World() {
        // The caller has applied gravity already, in order to foresee impacts.
        simulation.setGravity({0, 0, 0});
        simulation.getSolverInfo().m_numIterations = kSolverIterations;
        broadPhase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    // The simulation points at the other members, so it is declared last: built after them and
    // destroyed before them.
    AssemblyFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadPhase, &solver, &configuration};
};

struct Dynamics::Body {
    Body(btDynamicsWorld& simulation, const BodyState& state)
        : simulation(simulation), size(SizeOf(state)), centre(ToBullet(Pose{CentreOfMass(state)})) {
        const btTransform transform = ToBullet(state.motion.pose) * centre;
        for (const Shape& shape : state.shapes) {
            parts.push_back(MakeShape(shape));
            compound.addChildShape(transform.inverseTimes(ToBullet(PoseOf(shape))), parts.back().get());
        }
        btVector3 inertia{0, 0, 0};
        if (parts.empty()) {
            shapeless.calculateLocalInertia(state.mass, inertia);
            rigid.setCollisionShape(&shapeless);
            rigid.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        } else {
            compound.calculateLocalInertia(state.mass, inertia);
        }
        // A mass of 0 makes the body static. This has to follow setCollisionFlags, which would
        // overwrite the static flag set here.
        rigid.setMassProps(state.mass, inertia * kInertiaScale);
        rigid.setCenterOfMassTransform(transform);
        rigid.setUserIndex(static_cast<int>(state.assembly));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        // Comes last because adding the body can call the filter at once, and that reads the user
        // index.
        simulation.addRigidBody(&rigid, static_cast<int>(state.layers), static_cast<int>(state.collidesWith));
    }
    ~Body() { simulation.removeRigidBody(&rigid); }

    btDynamicsWorld& simulation;
    double size;
    /// The centre of mass, about which Bullet's body is built, in the frame of its object.
    btTransform centre;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape compound{false};
    btSphereShape shapeless{kShapelessRadius};
    btRigidBody rigid{1, nullptr, &compound};
    bool placed = true;
};

struct Dynamics::Constraint {
    // Both frames mark the body's origin and coincide when it is at rest relative to the connected
    // one, so angles count from the rest pose. The linear limits stay at Bullet's default of zero,
    // which holds the origin in place.
    Constraint(Body& body, Body& connected, const JointState& state)
        : simulation(body.simulation),
          joint(body.rigid, connected.rigid, body.centre.inverse(),
                connected.centre.inverseTimes(ToBullet(state.rest))) {
        joint.setAngularLowerLimit(ToBullet(glm::radians(state.minAngles)));
        joint.setAngularUpperLimit(ToBullet(glm::radians(state.maxAngles)));
        simulation.addConstraint(&joint, true);
    }
    ~Constraint() { simulation.removeConstraint(&joint); }

    btDynamicsWorld& simulation;
    btGeneric6DofSpring2Constraint joint;
    bool placed = true;
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Place(Id id, const BodyState& state) {
    std::unique_ptr<Body>& body = bodies[id];
    if (body && std::abs(body->size - SizeOf(state)) > kSameSize) {
        // The constraints refer to the rigid body about to be destroyed; Connect makes them anew.
        RemoveConstraintsOf(*body);
        body.reset();
    }
    if (!body) {
        body = std::make_unique<Body>(world->simulation, state);
    }
    body->placed = true;
    body->rigid.setCenterOfMassTransform(ToBullet(state.motion.pose) * body->centre);
    body->rigid.setLinearVelocity(ToBullet(state.motion.velocity));
    body->rigid.setAngularVelocity(ToBullet(state.motion.angularVelocity));
    // Bullet multiplies the frictions of two bodies; with roots, that is their geometric mean.
    body->rigid.setFriction(std::sqrt(state.friction));
    // Bullet scales the spin by (1 - damping) to the power of the time, which gives
    // exp(-angularDrag * time): with a drag of 0.5, about 61% is left after one second.
    body->rigid.setDamping(0, 1 - std::exp(-state.angularDrag));
}

void Dynamics::Connect(const JointState& state) {
    std::unique_ptr<Constraint>& constraint = constraints[state.body];
    // Only a new constraint reads the rest pose and limits; one that lives on keeps those it was
    // made with.
    if (!constraint) {
        constraint = std::make_unique<Constraint>(*bodies.at(state.body), *bodies.at(state.connectedBody), state);
    }
    constraint->placed = true;
}

bool Dynamics::IsPlaced(Id body) const {
    const auto found = bodies.find(body);
    return found != bodies.end() && found->second->placed;
}

void Dynamics::Step(float seconds) {
    const auto forgotten = [](const auto& entry) { return !entry.second->placed; };
    std::erase_if(constraints, forgotten);
    std::erase_if(bodies, forgotten);
    for (int substep = 0; substep < kSubsteps && !bodies.empty(); ++substep) {
        // With 0 as the most substeps, Bullet advances by exactly the time given instead of in
        // fixed steps of its own: 0.02 s becomes two steps of 0.01 s.
        world->simulation.stepSimulation(seconds / kSubsteps, 0);
    }
    for (auto& [id, constraint] : constraints) {
        constraint->placed = false;
    }
    for (auto& [id, body] : bodies) {
        body->placed = false;
    }
}

Motion Dynamics::MotionOf(Id id) const {
    const Body& body = *bodies.at(id);
    // Goes back from the centre of mass to the object's origin: unturned, with the centre 1 m
    // above the origin, a body at height 6 gives 5.
    return {FromBullet(body.rigid.getCenterOfMassTransform() * body.centre.inverse()),
            FromBullet(body.rigid.getLinearVelocity()), FromBullet(body.rigid.getAngularVelocity())};
}

void Dynamics::RemoveConstraintsOf(const Body& body) {
    std::erase_if(constraints, [&](const auto& entry) {
        const btTypedConstraint& joint = entry.second->joint;
        // A body can be the connected one in several constraints, so both ends are compared.
        return &joint.getRigidBodyA() == &body.rigid || &joint.getRigidBodyB() == &body.rigid;
    });
}

}  // namespace engine::physics
