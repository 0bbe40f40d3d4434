/*
 * Compares the engine's casts and overlaps with a slow calculation of their answers. RandomSolid
 * makes the shapes, one is authored into a scene as the obstacle, March finds where the other
 * would touch it, and CheckQuery holds the engine's hit against that. The remaining tests use
 * levels whose answers can be worked out by hand, for the order of hits, contact points, layers,
 * triggers and changes made just before a query.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/physics/physics.h"
#include "engine/physics/scenery.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace engine {
namespace {

using testing_support::AddBox;
using testing_support::TestRun;
using testing_support::Text;

constexpr LayerMask kAll = LayerMask::All();

/// Bare arithmetic, since tests are built without optimisation and the reference does a great deal of it.
struct Point {
    double x, y, z;
};

/// The slow reference shares nothing with the engine. Every shape is a box, perhaps flat or thin, grown by a radius,
/// and the shortest way between two boxes is found by descent.
struct Solid {
    glm::dvec3 centre;
    // Half the extent along each axis before growing by the radius. A capsule has only y, half the
    // line between the centres of its caps, and a sphere or ray has none.
    glm::dvec3 half;
    double radius;
    Quat rotation;

    // Normalised again in double, because a quaternion of floats is off unit length by more than
    // the reference can tolerate.
    glm::dvec3 Axis(int index) const { return glm::mat3_cast(glm::normalize(glm::dquat(rotation)))[index]; }
    // An end of the capsule's inner line, for a sign of -1 or 1. The round cap reaches a radius
    // further.
    Vec3 End(double sign) const { return centre + Axis(1) * half.y * sign; }
};

double Dot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Point Plus(const Point& a, const Point& b, double times) {
    return {a.x + b.x * times, a.y + b.y * times, a.z + b.z * times};
}

/// All differences between a point of one box and a point of another: a centre plus a share from -1 to 1 of each span.
class Differences {
public:
    Differences(const Solid& first, const Solid& second) : radius(first.radius + second.radius) {
        const glm::dvec3 between = first.centre - second.centre;
        centre = {between.x, between.y, between.z};
        // Both boxes add their spans with the same sign. That is allowed because shares run from
        // -1 to 1, which makes each span symmetric.
        for (const Solid* solid : {&first, &second}) {
            for (int axis = 0; axis < 3; ++axis) {
                // A span without length adds nothing, and Shortest would divide by its squared
                // length.
                if (const glm::dvec3 span = solid->Axis(axis) * solid->half[axis]; solid->half[axis] > 0) {
                    spans[count++] = {span.x, span.y, span.z};
                }
            }
        }
    }

    /// The shortest difference once the first box has moved, by projecting on one span at a time until nothing changes.
    Point Shortest(const Point& direction, double distance) {
        Point shortest = Plus(centre, direction, distance);
        for (int index = 0; index < count; ++index) {
            // Begins from the shares the previous call ended with. March moves only a little
            // between calls, so few rounds are needed.
            shortest = Plus(shortest, spans[index], shares[index]);
        }
        for (double change = 1; change > 1e-11;) {
            change = 0;
            for (int index = 0; index < count; ++index) {
                const Point& span = spans[index];
                // The share that would bring the difference closest to zero along this span,
                // before it is limited to -1 to 1. For a difference of (3, 0, 0), a span of (2, 0,
                // 0) and a share of 0 this is -6 / 4 = -1.5. It is limited to -1, and the
                // difference becomes (1, 0, 0).
                const double free = shares[index] - Dot(shortest, span) / Dot(span, span);
                const double step = (free > 1 ? 1 : free < -1 ? -1 : free) - shares[index];
                shortest = Plus(shortest, span, step);
                shares[index] += step;
                change += step < 0 ? -step : step;
            }
        }
        return shortest;
    }

    // Negative where rounded shapes overlap. Two plain boxes have no radius to subtract, so their
    // gap goes no lower than 0.
    double Gap(const Point& direction = {}, double distance = 0) {
        const Point shortest = Shortest(direction, distance);
        return std::sqrt(Dot(shortest, shortest)) - radius;
    }

private:
    double radius;
    Point centre{};
    Point spans[6]{};
    double shares[6]{};
    int count = 0;
};

// A distance of 0 means the shapes touch at the start. CheckQuery then ignores the normal.
struct Expected {
    double distance;
    Vec3 normal;
};

constexpr double kTouching = 1e-6;
// Queries start within 3 of the obstacle on each axis and shapes are at most a few metres large,
// so a march this long has missed.
constexpr double kFar = 30;

/// Steps forward by the gap, which cannot overshoot, until the shapes touch.
std::optional<Expected> March(const Solid& moving, Vec3 heading, const Solid& obstacle) {
    const glm::dvec3 unit = glm::normalize(glm::dvec3(heading));
    const Point direction{unit.x, unit.y, unit.z};
    Differences differences(moving, obstacle);
    Point away{};
    for (double distance = 0; distance < kFar;) {
        // Tested before `away` is renewed, so the normal comes from the last place where the
        // shapes were still apart. At the touch itself the difference of two boxes shrinks to
        // almost nothing and has no dependable direction.
        const double gap = differences.Gap(direction, distance);
        if (gap < kTouching) {
            return Expected{distance, glm::normalize(glm::dvec3(away.x, away.y, away.z))};
        }
        away = differences.Shortest(direction, distance);
        // Only nine tenths of the gap, so the shapes stay apart after each step. Head on, a gap of
        // 1 becomes 0.1, then 0.01, and is soon below the threshold.
        distance += gap * 0.9;
    }
    return std::nullopt;
}

// Draws shapes and queries from one seeded generator, so the order of the draws decides every
// case: an extra draw changes those that follow.
class RandomQueries : public testing::Test {
protected:
    // The order matters: obstacles take a number modulo 3 and so are never a ray, while queries
    // take one modulo 4.
    enum Kind { Box, Capsule, Sphere, Ray };

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    // Braces evaluate from left to right, so x, y and z are drawn in a fixed order.
    Vec3 Within(float reach) { return {Between(-reach, reach), Between(-reach, reach), Between(-reach, reach)}; }

    Solid RandomSolid(int kind, Vec3 centre) {
        // Half of them stand upright, as in a level, so that sides meet flat faces.
        const Quat rotation = random() % 2 == 0 ? Euler(Within(180)) : Euler(0, Between(0, 360), 0);
        // From a millimetre to a metre, with each power of ten equally likely, so tiny radii are
        // as common as large ones.
        const float radius = std::pow(10.0f, Between(-3, 0));
        const Vec3 half = glm::abs(Within(1.5f)) + 0.02f;
        // A ray comes out as a single point, with neither extent nor radius.
        return {centre, kind == Box ? half : Vec3(0, kind == Capsule ? half.y : 0, 0),
                kind == Box || kind == Ray ? 0 : radius, rotation};
    }

    // The collider's size is the full extent, and its height includes the caps: a half line of 0.5
    // with a radius of 0.2 gives 1.4.
    static std::string Authored(int kind, const Solid& solid) {
        if (kind == Box) {
            return fmt::format(R"("BoxCollider": {{"size": {}}})", Text(solid.half * 2.0));
        }
        return kind == Sphere ? fmt::format(R"("SphereCollider": {{"radius": {}}})", solid.radius)
                              : fmt::format(R"("CapsuleCollider": {{"radius": {}, "height": {}}})", solid.radius,
                                            2 * (solid.half.y + solid.radius));
    }

    // Spheres and rays are cast as capsules whose two ends coincide, for a ray with a radius of 0.
    static Physics::Hits CastAll(int kind, const Solid& solid, Vec3 direction, float length) {
        return kind == Box
                   ? Physics::BoxCastAll(solid.centre, solid.half, solid.rotation, direction, length, kAll)
                   : Physics::CapsuleCastAll(solid.End(-1), solid.End(1), solid.radius, direction, length, kAll);
    }

    static bool Overlaps(int kind, const Solid& solid) {
        return !(kind == Box ? Physics::OverlapBox(solid.centre, solid.half, solid.rotation, kAll)
                             : Physics::OverlapCapsule(solid.End(-1), solid.End(1), solid.radius, kAll))
                    .empty();
    }

    // Treats the point as a solid without size, so the same reference measures it.
    static double GapTo(const Solid& solid, Vec3 point) {
        return Differences({point, {0, 0, 0}, 0, Quat()}, solid).Gap();
    }

    void CheckQuery(int kind, const Solid& obstacle) {
        Solid moving = RandomSolid(kind, Vec3(obstacle.centre) + Within(3));
        // Aims at some point on the obstacle's own y axis and then strays by up to 0.7 of its size
        // per axis, which mixes square hits, grazes and misses.
        const Vec3 aim = obstacle.centre + obstacle.Axis(1) * obstacle.half.y * double{Between(-1, 1)};
        const Vec3 direction =
            aim + Within(0.7f * static_cast<float>(glm::length(obstacle.half) + obstacle.radius)) - Vec3(moving.centre);
        const float length = random() % 2 == 0 ? kInfinity : Between(0, 5);
        const std::optional<Expected> expected = March(moving, direction, obstacle);
        const Physics::Hits hits = CastAll(kind, moving, direction, length);

        // Overlapping at the start and touching at distance 0 have to be the same thing.
        ASSERT_EQ(Overlaps(kind, moving), expected && expected->distance == 0);
        // The obstacle is the only collider in the scene, so there is one hit or none. A touch
        // beyond the cast's length counts as none.
        ASSERT_EQ(hits.size(), expected && expected->distance <= length ? 1 : 0);
        if (hits.empty()) {
            return;
        }
        ASSERT_NEAR(hits[0].distance, expected->distance, 1e-3);
        // A cast that starts inside has no surface to compare, so only its distance is checked.
        if (expected->distance == 0) {
            ++startsInside;
            return;
        }
        ++touches;
        ASSERT_LT(Angle(hits[0].normal, expected->normal), 1);
        // Moves the shape to where it touches. The reported point then has to lie on both shapes.
        moving.centre += glm::normalize(glm::dvec3(direction)) * expected->distance;
        ASSERT_LT(GapTo(obstacle, hits[0].point), 1e-3);
        ASSERT_LT(GapTo(moving, hits[0].point), 1e-3);
    }

    TestRun run;
    std::mt19937 random{7};
    int touches = 0;
    int startsInside = 0;
};

TEST_F(RandomQueries, AgreeWithASlowReference) {
    for (int round = 0; round < 150; ++round) {
        const int kind = round % 3;
        const Solid obstacle = RandomSolid(kind, Within(20));
        run.Enter(fmt::format(R"({{"name": "Obstacle", "position": {}, {}}})", Text(obstacle.centre),
                              Authored(kind, obstacle)));
        // No step runs before the queries, so they have to see this rotation straight away.
        Scene::FindNamed("Obstacle")->SetRotation(obstacle.rotation);
        for (int query = 0; query < 40; ++query) {
            // An ASSERT inside CheckQuery only leaves that method. This wrapper ends the test as
            // well, at the first query that fails.
            ASSERT_NO_FATAL_FAILURE(CheckQuery(query % 4, obstacle)) << "round " << round << ", query " << query;
        }
    }
    // Out of 6000 queries. Without these minimums the comparison could pass on misses alone.
    EXPECT_GT(touches, 3000);
    EXPECT_GT(startsInside, 100);
}

TEST_F(RandomQueries, ASingleCastAmongManyIsTheFirstOfAllHitsThatItDidNotStartIn) {
    for (int index = 0; index < 300; ++index) {
        AddBox(Within(15), glm::abs(Within(4)), Within(180));
    }
    for (int query = 0; query < 300; ++query) {
        const Vec3 from = Within(15);
        const Vec3 direction = query % 3 == 0 ? kDown : Within(1);
        Physics::Hits hits = Physics::CapsuleCastAll(from, from + kUp, 0.3f, direction, kInfinity, kAll);
        ASSERT_TRUE(std::ranges::is_sorted(hits, {}, &RaycastHit::distance));
        // A single cast passes over colliders it starts in, whereas the full list has them at
        // distance 0. They are dropped before the two are compared.
        std::erase_if(hits, [](const RaycastHit& hit) { return hit.distance == 0; });
        const Physics::Hit first = Physics::CapsuleCast(from, from + kUp, 0.3f, direction, kInfinity, kAll);
        ASSERT_EQ(first ? first->collider : nullptr, hits.empty() ? nullptr : hits[0].collider);
    }
}

TEST(Queries, ASideMeetsAFaceInTheMiddleOfWhatTouches) {
    TestRun run;
    for (float yaw = 0; yaw < 360; yaw += 17) {
        run.Enter("");
        const Vec3 origin{120, 40, -75};
        const Vec3 ahead = Euler(0, yaw, 0) * kForward;
        AddBox(origin + ahead * 3.0f + kUp, {4, 2, 2}, {0, yaw, 0});
        // The capsule's side spans heights 1.5 to 3 and the box's face 0 to 2. They share 1.5 to
        // 2, whose middle is 1.75, and the face is 2 metres ahead.
        const auto hit = Physics::CapsuleCast(origin + kUp * 1.5f, origin + kUp * 3.0f, 0.001f, ahead, kInfinity, kAll);
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::distance(hit->point, origin + ahead * 2.0f + kUp * 1.75f), 1e-3) << yaw;

        // The small box falls flat on the top at height 2, well within its edges, so the contact
        // is centred under it. It keeps its own rotation while the large one turns.
        const auto boxHits =
            Physics::BoxCastAll(origin + ahead * 3.5f + kUp * 5.0f, Vec3(0.25f), Quat(), kDown, 5, kAll);
        ASSERT_EQ(boxHits.size(), 1);
        EXPECT_LT(glm::distance(boxHits[0].point, origin + ahead * 3.5f + kUp * 2.0f), 1e-3) << yaw;
    }
}

TEST(Queries, HeedLayersTriggersAndChangesAtOnce) {
    TestRun run;
    run.Enter(R"({"name": "Zone", "position": [0, 0, 2], "BoxCollider": {"isTrigger": true}},
                 {"name": "Frame", "scale": 2, "children": [{"name": "Wall", "layer": 14, "position": [0, 0, 3], "BoxCollider": {}}]})");
    const auto reach = [](LayerMask mask, Triggers triggers = Triggers::Include) {
        // The direction is 9 long on purpose: distances must come out in metres and not in
        // multiples of it.
        const auto hit = Physics::Raycast(Vec3(0), kForward * 9.0f, 20, mask, triggers);
        return hit ? hit->distance : -1;
    };
    EXPECT_FLOAT_EQ(reach(kAll), 1.5f);
    // Frame doubles what is below it: the wall's centre moves from 3 to 6 and its half depth from
    // 0.5 to 1, so its face is at 5.
    EXPECT_FLOAT_EQ(reach(kAll, Triggers::Ignore), 5);
    EXPECT_FLOAT_EQ(reach({14}), 5);
    EXPECT_FLOAT_EQ(reach(~LayerMask{0, 14}), -1);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), 20, kAll));

    // A ray that starts inside reports a point of zero and a normal against its direction.
    const Physics::Hits inside = Physics::RaycastAll({0, 0, 2}, kForward, 1, kAll);
    ASSERT_EQ(inside.size(), 1);
    EXPECT_EQ(inside[0].point, Vec3(0));
    EXPECT_EQ(inside[0].normal, -kForward);

    const Ref<BoxCollider> wall = Scene::FindNamed("Wall")->Get<BoxCollider>();
    // Nothing steps the simulation from here on, so each query has to notice the change before it.
    // The wall's centre is now at 16 and its face at 15.
    Scene::FindNamed("Frame")->SetPosition({0, 0, 10});
    EXPECT_FLOAT_EQ(reach({14}), 15);
    // A depth of 2 is doubled to 4 by the parent, so the wall reaches from 14 to 18.
    wall->SetSize({1, 1, 2});
    EXPECT_FLOAT_EQ(reach({14}), 14);
    EXPECT_EQ(wall->WorldBounds().Max(), Vec3(1, 1, 18));
    EXPECT_EQ(wall->ClosestPoint({5, 0.5f, 0}), Vec3(1, 0.5f, 14));
    wall->SetEnabled(false);
    EXPECT_FLOAT_EQ(reach({14}), -1);
}

}  // namespace
}  // namespace engine
