#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace engine {

/// Whether a query finds trigger colliders.
enum class Triggers { Include, Ignore };

struct RaycastHit {
    Vec3 point{0};
    /// Out of the collider, towards what was cast.
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<SceneObject> object;
};

/// Gravity, and exact queries of the enabled colliders as they stand at this instant.
///
/// - A direction need not be a unit vector; a zero one hits nothing. A length may be `kInfinity`.
/// - A single cast ignores colliders that it starts in. An `All` cast reports them with distance 0, the zero point and
///   a normal against the direction. Hits come nearest first, overlaps in the order the colliders were enabled.
/// - Where a side meets a flat face, the point is the middle of what touches.
/// - A capsule is given by the centres of its two ends.
class Physics {
public:
    using Hit = std::optional<RaycastHit>;
    using Hits = std::vector<RaycastHit>;
    using Colliders = std::vector<Ref<Collider>>;

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    static Hit Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                       Triggers triggers = Triggers::Include);
    static Hits RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                           Triggers triggers = Triggers::Include);
    static Hit SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask,
                          Triggers triggers = Triggers::Include);
    static Hits SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask,
                              Triggers triggers = Triggers::Include);
    static Hit CapsuleCast(Vec3 first, Vec3 second, float radius, Vec3 direction, float length, LayerMask mask,
                           Triggers triggers = Triggers::Include);
    static Hits CapsuleCastAll(Vec3 first, Vec3 second, float radius, Vec3 direction, float length, LayerMask mask,
                               Triggers triggers = Triggers::Include);
    static Hits BoxCastAll(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float length, LayerMask mask,
                           Triggers triggers = Triggers::Include);

    static Colliders OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers = Triggers::Include);
    static Colliders OverlapCapsule(Vec3 first, Vec3 second, float radius, LayerMask mask,
                                    Triggers triggers = Triggers::Include);
    static Colliders OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask,
                                Triggers triggers = Triggers::Include);
};

}  // namespace engine
