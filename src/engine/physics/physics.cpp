/*
 * Answers casts and overlaps against the colliders held by the ColliderSpace service, and holds
 * the gravity that the simulation applies. Each public query builds a geometry shape and a filter
 * from its arguments and hands them to one of three helpers, for the first hit, all hits or
 * overlaps. The two cast helpers check their input, normalize the direction in double precision
 * and turn each impact into a RaycastHit through one shared function.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/collider_space.h"

namespace engine {
namespace {

using geometry::Impact;
using geometry::Shape;
using physics::ColliderSpace;
using physics::Placed;

// Metres per second squared; the simulation multiplies it by the step's seconds.
const RunLocal<Vec3> worldGravity{Vec3(0, -9.81f, 0)};

// Passes a collider whose layer is in the mask, unless it is a trigger and triggers are ignored.
struct Filter {
    bool operator()(const Placed& placed) const {
        return mask.Contains(placed.Layer()) && (triggers == Triggers::Include || !placed.isTrigger);
    }

    LayerMask mask;
    Triggers triggers;
};

// A zero direction is turned away because it cannot be normalized. The length test also rejects
// NaN, which fails every comparison, but lets infinity through.
bool CanCast(const Shape& shape, Vec3 direction, float length) {
    return IsFinite(shape.centre + shape.half) && IsFinite(direction) && direction != Vec3(0) && length >= 0;
}

RaycastHit Report(const Shape& shape, const glm::dvec3& direction, const Impact& impact, const Placed& placed) {
    if (impact.startedInside) {
        return {Vec3(0), -direction, 0, placed.collider, placed.object};
    }
    return {TouchPoint(shape.Moved(direction * impact.distance), placed.shape), impact.normal,
            static_cast<float>(impact.distance), placed.collider, placed.object};
}

Physics::Hit Cast(const Shape& shape, Vec3 heading, float length, Filter filter) {
    if (!CanCast(shape, heading, length)) {
        return std::nullopt;
    }
    const glm::dvec3 direction = glm::normalize(glm::dvec3(heading));
    // The last argument rejects colliders that the shape already touches, so that a cast from
    // inside one can still hit what lies beyond it.
    const auto first = Service<ColliderSpace>().FirstAlong(shape, direction, length, filter,
                                                           [](const Impact& impact) { return !impact.startedInside; });
    return first ? Physics::Hit(Report(shape, direction, first->impact, *first->placed)) : std::nullopt;
}

// Unlike the single cast, this keeps impacts that started inside, with distance 0.
Physics::Hits CastAll(const Shape& shape, Vec3 heading, float length, Filter filter) {
    if (!CanCast(shape, heading, length)) {
        return {};
    }
    const glm::dvec3 direction = glm::normalize(glm::dvec3(heading));
    std::vector<physics::Strike> strikes;
    Service<ColliderSpace>().Tree().ForEachAlong(shape, direction, length, [&](const Placed& placed) {
        // The tree only offers candidates; the sweep decides whether one is hit. The filter runs
        // first to spare the sweep for colliders that do not count.
        if (const auto impact = filter(placed) ? Sweep(shape, direction, length, placed.shape) : std::nullopt) {
            strikes.push_back({*impact, &placed});
        }
    });
    // Hits are gathered in the order of the tree's visit, so the nearest-first order comes from
    // this sort.
    std::sort(strikes.begin(), strikes.end());
    Physics::Hits hits;
    for (const auto& [impact, placed] : strikes) {
        hits.push_back(Report(shape, direction, impact, *placed));
    }
    return hits;
}

// A reach of 0 asks for what the shape itself touches, without a margin around it.
Physics::Colliders Overlap(const Shape& shape, Filter filter) {
    Physics::Colliders colliders;
    for (const Placed* placed : Service<ColliderSpace>().Touching(shape, 0, filter)) {
        colliders.emplace_back(placed->collider);
    }
    return colliders;
}

}  // namespace

Vec3 Physics::Gravity() {
    return *worldGravity;
}

// A value that is not finite would spread into the velocity of each body that uses gravity, so the
// old gravity stays.
void Physics::SetGravity(Vec3 gravity) {
    if (IsFinite(gravity)) {
        *worldGravity = gravity;
    } else {
        Log::Error("A gravity that is not finite is refused");
    }
}

// A ray is a sphere of radius 0, so it follows the same path as the thicker casts.
Physics::Hit Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers) {
    return SphereCast(origin, 0, direction, length, mask, triggers);
}

Physics::Hits Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask mask, Triggers triggers) {
    return SphereCastAll(origin, 0, direction, length, mask, triggers);
}

Physics::Hit Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask,
                                 Triggers triggers) {
    return Cast(Shape::Sphere(origin, radius), direction, length, {mask, triggers});
}

Physics::Hits Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask,
                                     Triggers triggers) {
    return CastAll(Shape::Sphere(origin, radius), direction, length, {mask, triggers});
}

Physics::Hit Physics::CapsuleCast(Vec3 first, Vec3 second, float radius, Vec3 direction, float length, LayerMask mask,
                                  Triggers triggers) {
    return Cast(Shape::Capsule(first, second, radius), direction, length, {mask, triggers});
}

Physics::Hits Physics::CapsuleCastAll(Vec3 first, Vec3 second, float radius, Vec3 direction, float length,
                                      LayerMask mask, Triggers triggers) {
    return CastAll(Shape::Capsule(first, second, radius), direction, length, {mask, triggers});
}

Physics::Hits Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float length,
                                  LayerMask mask, Triggers triggers) {
    return CastAll(Shape::Box(center, halfExtents, rotation), direction, length, {mask, triggers});
}

Physics::Colliders Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return Overlap(Shape::Sphere(center, radius), {mask, triggers});
}

Physics::Colliders Physics::OverlapCapsule(Vec3 first, Vec3 second, float radius, LayerMask mask, Triggers triggers) {
    return Overlap(Shape::Capsule(first, second, radius), {mask, triggers});
}

Physics::Colliders Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                       Triggers triggers) {
    return Overlap(Shape::Box(center, halfExtents, rotation), {mask, triggers});
}

}  // namespace engine
