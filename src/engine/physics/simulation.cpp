/*
 * Runs the physics step over the enabled bodies, which are kinematic, characters or tumbling.
 * Velocities are updated for all of them first; then the tumbling bodies and the obstacles near
 * them are placed in the dynamics solver, characters are swept, the solver steps, and its results
 * are written back to the transforms. Contacts are gathered last, from the refreshed collider
 * space. The list of bodies is kept sorted by nesting depth, and both the joints and the
 * write-back rely on that order.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/character_move.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace engine::physics {
namespace {

/// How far beyond its own travel a tumbling body may be thrown in one step by its joints and its spin, in metres.
constexpr double kObstacleMargin = 0.5;
/// The share of its inner radius by which a fast body may sink into what it strikes; the solver pushes it out again.
constexpr double kAllowedSinking = 0.25;
// Each pass takes away the motion into one surface, so a corner needs several; the cap bounds the
// work per collider.
constexpr int kMostForeseenImpacts = 3;

Pose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

// A sphere of radius 0.5 shrinks by 0.125 to 0.375. A box loses the same amount on each axis, a
// share of its inner radius, so its thinnest side stays above zero. A capsule keeps its segment
// and loses only radius.
geometry::Shape Shrunk(geometry::Shape shape) {
    const double amount = shape.InnerRadius() * kAllowedSinking;
    if (shape.isBox) {
        shape.half -= amount;
    } else {
        shape.radius -= amount;
    }
    return shape;
}

/// What a tumbling body meets, apart from other tumbling bodies.
auto ObstaclesOf(const Body& body, const Placed& own) {
    // The predicate holds references to the body and its collider, so it must not outlive them.
    return [&](const Placed& other) {
        return body.Meets(own, other) && (!other.body || other.body->kind != Body::Kind::Tumbling);
    };
}

// A BodyState carries one friction and not one per pair, so the material is paired with itself.
float FrictionOf(const Placed& placed) {
    return PhysicsMaterial::FrictionBetween(placed.collider->Material(), placed.collider->Material());
}

}  // namespace

void Simulation::Add(RigidBody& component) {
    Body& body = bodies.emplace_back();
    // Bodies and colliders draw ids from one counter because both are placed in the solver under
    // their id.
    body.id = space.NextId();
    body.component = &component;
    // Regroup gives no body to a fixed collider, so the owner's must stop being fixed.
    space.Unfix(component.Owner());
}

void Simulation::Remove(RigidBody& component) {
    bodies.remove_if([&](const Body& body) { return body.component == &component; });
}

void Simulation::Step() {
    const float seconds = Time::Step();
    space.Refresh();
    // The exchange stores the current version and returns the old one, so regrouping happens only
    // after the scene's structure changed.
    if (std::exchange(groupedVersion, Scene::StructureVersion()) != Scene::StructureVersion()) {
        Regroup();
    }
    std::vector<const Body*> tumbling;
    // This pass must finish before any placing, which reads the kind and velocity of other bodies
    // as well.
    for (Body& body : bodies) {
        Accelerate(body, seconds);
        if (body.kind == Body::Kind::Tumbling) {
            tumbling.push_back(&body);
        }
    }
    // Tumbling bodies are placed first: a character's move would drag its own loose limbs along.
    for (const Body* body : tumbling) {
        PlaceTumbling(*body, seconds);
    }
    for (Body& body : bodies) {
        if (body.kind == Body::Kind::Character) {
            body.component->velocity = MoveCharacter(body, body.component->velocity, seconds, contacts);
        } else {
            body.footing = {};
        }
    }
    dynamics.Step(seconds);
    // Outer bodies come first, as in the list: moving a parent drags its children, whose own
    // results then overwrite that.
    for (const Body* body : tumbling) {
        TakeMotion(*body);
    }
    // The colliders have moved since the first refresh, and contacts must see where they ended.
    space.Refresh();
    for (const Body& body : bodies) {
        contacts.NoteAround(body);
    }
    contacts.Report();
}

void Simulation::Regroup() {
    for (Body& body : bodies) {
        body.colliders.clear();
        body.assembly = body.id;
        body.depth = 0;
    }
    for (Body& body : bodies) {
        // The climb goes to the root, so the outermost body's id remains as the assembly. A body
        // inside B inside A takes B's id, then A's, and gets depth 2.
        for (Ref<SceneObject> above = body.Owner().Parent(); above; above = above->Parent()) {
            if (const Body* outer = BodyOn(*above)) {
                body.assembly = outer->id;
                ++body.depth;
            }
        }
    }
    // Sorting a list relinks its nodes, so pointers to bodies stay valid, and equal depths keep
    // their order.
    bodies.sort([](const Body& first, const Body& second) { return first.depth < second.depth; });
    for (auto& [id, placed] : space.All()) {
        Body* body = nullptr;
        // A collider belongs to the nearest body on its own object or above. A fixed one skips the
        // climb and gets none.
        for (Ref<SceneObject> object = placed.object; object && !body && !placed.fixed; object = object->Parent()) {
            body = BodyOn(*object);
        }
        placed.body = body;
        if (body) {
            body->colliders.push_back(&placed);
        }
    }
}

// Finds only bodies that are enabled, since the others are not in the list.
Body* Simulation::BodyOn(const SceneObject& object) {
    const auto found = std::ranges::find(bodies, &object, [](const Body& body) { return &body.Owner(); });
    return found == bodies.end() ? nullptr : &*found;
}

void Simulation::Accelerate(Body& body, float seconds) {
    RigidBody& rigid = *body.component;
    body.collidesWith = rigid.collidesWith;
    if (rigid.isKinematic) {
        body.kind = Body::Kind::Kinematic;
        return;
    }
    body.kind = rigid.freezeRotation ? Body::Kind::Character : Body::Kind::Tumbling;
    // The exchange empties the pending impulse so that it counts once. With mass 2, an impulse of
    // 4 adds 2 metres per second.
    rigid.velocity += std::exchange(rigid.pendingImpulse, Vec3(0)) / rigid.mass;
    rigid.velocity += rigid.useGravity ? Physics::Gravity() * seconds : Vec3(0);
    // The clamp stops a strong drag from reversing the motion: drag 1 over 0.02 s keeps 0.98 of
    // the speed, and drag 100 leaves none.
    rigid.velocity *= Clamp01(1 - rigid.drag * seconds);
}

void Simulation::PlaceTumbling(const Body& body, float seconds) {
    PlaceObstaclesNear(body, seconds);
    // This may change the velocity, so it must run before the state below copies it. The obstacles
    // were sought with the unslowed velocity, which reaches further.
    ForeseeImpact(body, seconds);
    const RigidBody& rigid = *body.component;
    BodyState state;
    state.motion = {PoseOf(body.Owner()), rigid.velocity, rigid.angularVelocity};
    state.mass = rigid.mass;
    state.angularDrag = rigid.angularDrag;
    state.assembly = body.assembly;
    state.layers = LayerMask{body.Owner().Layer()}.Bits();
    state.collidesWith = body.collidesWith.Bits();
    for (const Placed* own : body.colliders) {
        if (!own->isTrigger) {
            state.shapes.push_back(own->shape);
            state.friction = FrictionOf(*own);
        }
    }
    dynamics.Place(body.id, state);
    // Comes after Place, as the connection names this body's id.
    PlaceJoint(body);
}

void Simulation::ForeseeImpact(const Body& body, float seconds) {
    Vec3& velocity = body.component->velocity;
    for (const Placed* own : body.colliders) {
        const geometry::Shape shape = Shrunk(own->shape);
        for (int impacts = 0; impacts < kMostForeseenImpacts; ++impacts) {
            const double travel = glm::length(velocity) * seconds;
            // A body this slow cannot pass its allowed sinking within the step. The test also
            // catches zero velocity, which could not be normalized below.
            if (travel <= own->shape.InnerRadius() * kAllowedSinking) {
                break;
            }
            const glm::dvec3 direction = glm::normalize(glm::dvec3(velocity));
            const auto strike =
                space.FirstAlong(shape, direction, travel, ObstaclesOf(body, *own),
                                 [&](const auto& impact) { return glm::dot(direction, impact.normal) < 0; });
            if (!strike) {
                break;
            }
            // Only the overshoot along the normal is removed; sliding motion stays. At 50 m/s
            // straight down, a step of 0.02 s covers 1 m; with a floor struck at 0.4 m the excess
            // is 0.6 m, so 30 m/s is taken off and the remaining 20 m/s covers just 0.4 m.
            const double excess = (travel - strike->impact.distance) * -glm::dot(direction, strike->impact.normal);
            velocity += Vec3(strike->impact.normal * excess) / seconds;
        }
    }
}

void Simulation::PlaceObstaclesNear(const Body& body, float seconds) {
    // At 10 m/s and a step of 0.02 s, this is 0.2 m of travel plus the margin, 0.7 m.
    const double reach = glm::length(body.component->velocity) * seconds + kObstacleMargin;
    for (const Placed* own : body.colliders) {
        for (const Placed* other : space.Touching(own->shape, reach, ObstaclesOf(body, *own))) {
            // Several tumbling bodies, or several colliders of one, can find the same obstacle.
            if (dynamics.IsPlaced(other->id)) {
                continue;
            }
            BodyState state;
            state.motion.pose = PoseOf(*other->object);
            state.motion.velocity = other->body ? other->body->component->velocity : Vec3(0);
            state.shapes = {other->shape};
            state.friction = FrictionOf(*other);
            state.assembly = other->body ? other->body->assembly : 0;
            state.layers = LayerMask{other->Layer()}.Bits();
            dynamics.Place(other->id, state);
        }
    }
}

void Simulation::PlaceJoint(const Body& body) {
    const Ref<Joint> joint = body.Owner().Get<Joint>();
    // Yields null without an enabled joint, or when the connected body is not enabled.
    const Body* connected =
        joint && joint->Enabled() && joint->connectedBody ? BodyOn(joint->connectedBody->Owner()) : nullptr;
    if (!connected) {
        return;
    }
    // A connected tumbling body was placed earlier, being further out. Any other kind gets an
    // anchor without shapes, under the body's id, for the joint to hang on.
    if (connected->kind != Body::Kind::Tumbling) {
        BodyState anchor;
        anchor.motion.pose = PoseOf(connected->Owner());
        anchor.assembly = connected->assembly;
        dynamics.Place(connected->id, anchor);
    }
    dynamics.Connect(
        {body.id, connected->id, {joint->restPosition, joint->restRotation}, joint->minAngles, joint->maxAngles});
}

void Simulation::TakeMotion(const Body& body) {
    const Motion motion = dynamics.MotionOf(body.id);
    body.Owner().SetPosition(motion.pose.position);
    body.Owner().SetRotation(motion.pose.rotation);
    body.component->SetVelocity(motion.velocity);
    body.component->angularVelocity = motion.angularVelocity;
}

namespace {

const SystemRegistration system(Phase::StepPhysics, [] { Service<Simulation>().Step(); });

}  // namespace
}  // namespace engine::physics
