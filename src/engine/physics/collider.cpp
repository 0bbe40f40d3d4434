/*
 * Turns the sizes of colliders and the transforms of their objects into world shapes, and keeps
 * the collider space informed of them. Enabling a collider registers it and stores the entry it is
 * given; a new size or transform only marks that entry as changed, and disabling gives it up. The
 * friction of a touching pair is also worked out here, from two materials of which either may be
 * missing.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collider_space.h"

namespace engine {

using geometry::Shape;
using physics::ColliderSpace;

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
    schema.Field("friction", &PhysicsMaterial::friction);
    schema.Field("combine", &PhysicsMaterial::combine);
}

void PhysicsMaterial::OnLoaded() {
    if (friction < 0) {
        throw DataError(Path() + ": \"friction\" must not be negative");
    }
}

float PhysicsMaterial::FrictionBetween(Ref<PhysicsMaterial> first, Ref<PhysicsMaterial> second) {
    const auto frictionOf = [](Ref<PhysicsMaterial> material) {
        return material ? material->friction : kDefaultFriction;
    };
    const auto combineOf = [](Ref<PhysicsMaterial> material) {
        return material ? material->combine : FrictionCombine::Average;
    };
    // The order of the enum's members decides: Minimum with friction 0.2 against Maximum with 0.8
    // gives 0.8. A missing material counts as Average with the default, so it never overrules the
    // other one's rule.
    switch (std::max(combineOf(first), combineOf(second))) {
        case FrictionCombine::Minimum:
            return std::min(frictionOf(first), frictionOf(second));
        case FrictionCombine::Multiply:
            return frictionOf(first) * frictionOf(second);
        case FrictionCombine::Maximum:
            return std::max(frictionOf(first), frictionOf(second));
        case FrictionCombine::Average:
            break;
    }
    return (frictionOf(first) + frictionOf(second)) / 2;
}

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("center", &Collider::center);
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("material", &Collider::material);
}

void Collider::SetCenter(Vec3 value) {
    Resize(center, value);
}

Bounds Collider::WorldBounds() const {
    // Worked out from the present transform, not from the space's stored shape, which may still
    // await a refresh.
    const Shape shape = WorldShape();
    return {shape.centre, shape.Extents()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return geometry::ClosestPoint(WorldShape(), point);
}

void Collider::Resize(Vec3& dimension, Vec3 value) {
    // Each axis is judged alone: one that is not finite keeps its old value while the others are
    // taken.
    for (int axis = 0; axis < 3; ++axis) {
        Resize(dimension[axis], value[axis]);
    }
}

void Collider::Resize(float& dimension, float value) {
    if (!std::isfinite(value)) {
        Log::Error("A size that is not finite is refused for " + Owner().Name(), this);
    } else if (std::exchange(dimension, value) != value) {
        OnTransformChanged();
    }
}

void Collider::OnEnable() {
    placed = &Service<ColliderSpace>().Add(*this);
}

void Collider::OnDisable() {
    Service<ColliderSpace>().Remove(*std::exchange(placed, nullptr));
}

void Collider::OnTransformChanged() {
    // A disabled collider has no entry to mark. Nothing is lost, as its shape is computed afresh
    // when it is enabled.
    if (placed) {
        Service<ColliderSpace>().NoteChange(*placed);
    }
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("size", &BoxCollider::size);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Owner().TransformPoint(Center()), size * Owner().WorldScale() / 2.0f, Owner().Rotation());
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // A sphere can't be stretched, so the largest scale counts: radius 0.5 under a scale of (1, 3,
    // 2) becomes 1.5.
    return Shape::Sphere(Owner().TransformPoint(Center()), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("radius", &CapsuleCollider::radius);
    schema.Field("height", &CapsuleCollider::height);
    schema.Field("axis", &CapsuleCollider::axis);
}

Shape CapsuleCollider::WorldShape() const {
    const int along = static_cast<int>(axis);
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 toEnd{0};
    // Half the way between the centres of the caps, with the scale already in it. Radius 0.5 and
    // height 2 under a scale of (1, 2, 1) give 2 - 0.5 = 1.5. A height too small for the caps
    // gives 0, which leaves a sphere.
    toEnd[along] = std::max(height * scale[along] / 2 - worldRadius, 0.0f);
    const glm::dvec3 middle = Owner().TransformPoint(Center());
    const glm::dvec3 half = Owner().TransformDirection(toEnd);
    return Shape::Capsule(middle - half, middle + half, worldRadius);
}

namespace {

const Registration<PhysicsMaterial, BoxCollider, SphereCollider, CapsuleCollider> registration;

}  // namespace
}  // namespace engine
