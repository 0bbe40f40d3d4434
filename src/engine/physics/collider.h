#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

namespace geometry {
struct Shape;
}
namespace physics {
struct Placed;
}

/// How two frictions make one. When the two materials disagree, the later member holds.
enum class FrictionCombine { Average, Minimum, Multiply, Maximum };

class PhysicsMaterial final : public DataAsset {
public:
    /// That of a collider without a material.
    static constexpr float kDefaultFriction = 0.6f;

    static void Describe(Schema<PhysicsMaterial>& schema);
    /// Either may be empty.
    static float FrictionBetween(Ref<PhysicsMaterial> first, Ref<PhysicsMaterial> second);

private:
    void OnLoaded() override;

    float friction = kDefaultFriction;
    FrictionCombine combine = FrictionCombine::Average;
};

/// An axis-aligned box in the world.
struct Bounds {
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }

    Vec3 center{0};
    Vec3 extents{0};  ///< Half the size.
};

/// A shape that queries find and bodies meet while it is enabled. It follows its object's transform, scale included,
/// lies on its object's layer, and belongs to the nearest RigidBody on or above its object.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// A trigger reports what enters it and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    /// In the object's space, like all sizes.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    Ref<PhysicsMaterial> Material() const { return material; }
    void SetMaterial(Ref<PhysicsMaterial> value) { material = value; }

    Bounds WorldBounds() const;
    /// A point inside the collider is its own answer.
    Vec3 ClosestPoint(Vec3 point) const;
    virtual geometry::Shape WorldShape() const = 0;

protected:
    /// Sets one of the shape's dimensions, unless the value is not finite.
    void Resize(Vec3& dimension, Vec3 value);
    void Resize(float& dimension, float value);

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final;

    Vec3 center{0};
    bool isTrigger = false;
    Ref<PhysicsMaterial> material;

    physics::Placed* placed = nullptr;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }
    geometry::Shape WorldShape() const override;

private:
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    geometry::Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    /// From tip to tip. Below twice the radius, the capsule is a sphere.
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }
    geometry::Shape WorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

}  // namespace engine
