#include "engine/physics/character_move.h"

namespace engine::physics {
namespace {

using glm::dvec3;

/// The gap kept to every surface. It is wider than the rounding of positions, so a sweep along a floor passes over the
/// edge of the next one.
constexpr double kSkin = 3e-4;
constexpr int kMostPushes = 6;
constexpr int kMostSlides = 6;
/// A surface whose normal rises at least this much is one to stand on.
constexpr double kLeastFloorNormal = 0.5;
/// Speeds and approach rates below this count as none.
constexpr double kNegligible = 1e-7;

class CharacterMove {
public:
    CharacterMove(Body& body, Vec3 velocity, Contacts& contacts) : body(body), contacts(contacts), velocity(velocity) {}

    Vec3 Run(double seconds) {
        Ride();
        LeaveOverlaps();
        Slide(seconds);
        body.Owner().SetPosition(dvec3(body.Owner().Position()) + offset);
        RememberFooting();
        return velocity;
    }

private:
    struct Touch {
        const Placed* own;
        const Placed* other;
        dvec3 normal;
        /// The gap that is left, or the distance to go.
        double distance;
    };

    /// Loose things are pushed aside by the character, not the character by them.
    auto Obstacles(const Placed& own) const {
        return [this, &own](const Placed& other) {
            return body.Meets(own, other) &&
                   (!other.body || (other.body->depth == 0 && other.body->kind != Body::Kind::Tumbling));
        };
    }

    void Ride() {
        const Footing& footing = body.footing;
        if (footing.object && !body.Owner().IsWithin(*footing.object)) {
            offset = footing.object->TransformPoint(footing.localPoint) - footing.worldPoint;
        }
    }

    void RememberFooting() {
        body.footing = {};
        if (floor) {
            const Vec3 localPoint = floor->InverseTransformPoint(body.Owner().Position());
            body.footing = {floor, localPoint, floor->TransformPoint(localPoint)};
        }
    }

    void LeaveOverlaps() {
        for (int push = 0; push < kMostPushes; ++push) {
            if (!LeaveDeepestOverlap(false)) {
                return;
            }
        }
        // Wedged: better the head in the ceiling than the feet through the floor.
        LeaveDeepestOverlap(true);
    }

    bool LeaveDeepestOverlap(bool floorsOnly) {
        std::optional<Touch> deepest;
        for (const Placed* own : body.colliders) {
            const geometry::Shape shape = own->shape.Moved(offset);
            for (const Placed* other : space.Touching(shape, kSkin / 2, Obstacles(*own))) {
                const auto [gap, normal] = Separate(shape, other->shape);
                if ((!floorsOnly || normal.y >= kLeastFloorNormal) && (!deepest || gap < deepest->distance)) {
                    deepest = Touch{own, other, normal, gap};
                }
            }
        }
        if (deepest) {
            offset += deepest->normal * (kSkin - deepest->distance);
            contacts.Note(*deepest->own, *deepest->other);
        }
        return deepest.has_value();
    }

    void Slide(double seconds) {
        for (int slide = 0; slide < kMostSlides; ++slide) {
            const double speed = glm::length(velocity);
            if (speed < kNegligible) {
                velocity = dvec3(0);
                return;
            }
            const dvec3 direction = velocity / speed;
            const std::optional<Touch> touch = FirstTouch(direction, speed * seconds);
            if (!touch) {
                offset += velocity * seconds;
                return;
            }
            const double travel = std::max(touch->distance + kSkin / glm::dot(direction, touch->normal), 0.0);
            offset += direction * travel;
            seconds -= travel / speed;
            Deflect(*touch);
        }
    }

    std::optional<Touch> FirstTouch(const dvec3& direction, double length) {
        const auto opposes = [&](const geometry::Impact& impact) {
            return glm::dot(direction, impact.normal) < -kNegligible;
        };
        std::optional<Touch> first;
        for (const Placed* own : body.colliders) {
            if (const auto strike =
                    space.FirstAlong(own->shape.Moved(offset), direction, length, Obstacles(*own), opposes)) {
                length = strike->impact.distance;
                first = Touch{own, strike->placed, strike->impact.normal, length};
            }
        }
        return first;
    }

    /// Takes away the speed into the surface, and as much along it as friction can.
    void Deflect(const Touch& touch) {
        const double impactSpeed = -glm::dot(velocity, touch.normal);
        velocity += touch.normal * impactSpeed;
        KeepOutOfEarlierSurfaces(touch.normal);
        const double grip = impactSpeed * PhysicsMaterial::FrictionBetween(touch.own->collider->Material(),
                                                                           touch.other->collider->Material());
        const double speed = glm::length(velocity);
        velocity *= speed > grip ? 1 - grip / speed : 0.0;

        surfaces.push_back(touch.normal);
        contacts.Note(*touch.own, *touch.other);
        if (touch.normal.y >= kLeastFloorNormal) {
            floor = touch.other->object;
        }
    }

    /// Between two surfaces only the crease is left to move along, and between three nothing.
    void KeepOutOfEarlierSurfaces(const dvec3& normal) {
        const auto entered = [&](const dvec3& surface) { return glm::dot(velocity, surface) < -kNegligible; };
        const auto surface = std::ranges::find_if(surfaces, entered);
        if (surface == surfaces.end()) {
            return;
        }
        const dvec3 crease = glm::cross(normal, *surface);
        if (glm::length(crease) > kNegligible) {
            velocity = crease * glm::dot(velocity, crease) / glm::dot(crease, crease);
            if (std::ranges::any_of(surfaces, entered)) {
                velocity = dvec3(0);
            }
        }
    }

    Body& body;
    Contacts& contacts;
    ColliderSpace& space = Service<ColliderSpace>();
    dvec3 velocity;
    /// From where the body's object stands.
    dvec3 offset{0};
    std::vector<dvec3> surfaces;
    SceneObject* floor = nullptr;
};

}  // namespace

Vec3 MoveCharacter(Body& body, Vec3 velocity, float seconds, Contacts& contacts) {
    Service<ColliderSpace>().Refresh();
    return CharacterMove(body, velocity, contacts).Run(seconds);
}

}  // namespace engine::physics
