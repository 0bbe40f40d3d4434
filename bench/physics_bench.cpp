/*
 * Times capsule casts through the engine's physics, the same casts through a bare Bullet world,
 * and path finding among the same boxes. Field draws its boxes and casts from a fixed seed, so
 * both cast benchmarks get equal input, and TimeCasts runs their loop and reports how often they
 * hit, so that the answers can be compared as well as the times. The engine benchmarks start a
 * TestRun before they add boxes to the scene, while the Bullet one builds its own world.
 */
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <random>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/scenery.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing_support::AddBox;
using testing_support::TestRun;

constexpr float kRadius = 0.3f;
constexpr float kLength = 5;

/// 2,000 boxes strewn over a square of 200 m, and casts among them.
struct Field {
    struct Box {
        Vec3 centre;
        Vec3 size;
        float yaw;
    };
    struct Cast {
        Vec3 from;
        Vec3 direction;
    };

    Field() {
        std::mt19937 random(1);
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        for (int index = 0; index < 2000; ++index) {
            // Braced lists are evaluated from left to right, so the order of the random draws is
            // fixed. Adding or moving a draw changes all boxes and casts after it.
            const Vec3 size{between(0.5f, 3), between(0.5f, 4), between(0.5f, 3)};
            // Half the height as the centre's y makes each box stand on y = 0: one 3 m high has
            // its centre at 1.5.
            boxes.push_back({{between(-100, 100), size.y / 2, between(-100, 100)}, size, between(0, 360)});
            casts.push_back(
                {{between(-100, 100), between(1, 3), between(-100, 100)}, Euler(0, between(0, 360), 0) * kForward});
        }
    }

    void AddToScene() const {
        for (const Box& box : boxes) {
            AddBox(box.centre, box.size, {0, box.yaw, 0});
        }
    }

    std::vector<Box> boxes;
    std::vector<Cast> casts;
};

template <class Hits>
void TimeCasts(benchmark::State& state, const Field& field, Hits hits) {
    std::size_t count = 0;
    double hitCount = 0;
    for (auto _ : state) {
        // The benchmark may run more iterations than there are casts, so the index wraps round:
        // iteration 2000 takes cast 0 again.
        hitCount += hits(field.casts[count++ % field.casts.size()]) ? 1 : 0;
    }
    // The counter is divided by the number of iterations, so it shows the share of casts that hit,
    // from 0 to 1.
    state.counters["hits"] = {hitCount, benchmark::Counter::kAvgIterations};
}

void CapsuleCastAmong2000Boxes(benchmark::State& state) {
    TestRun run;
    const Field field;
    field.AddToScene();
    TimeCasts(state, field, [](const Field::Cast& cast) {
        // The two points lie 1 m apart, like the height given to btCapsuleShape below, which
        // Bullet measures between the centres of the end spheres. Change both together or the
        // benchmarks stop being comparable.
        return Physics::CapsuleCast(cast.from - kUp / 2.0f, cast.from + kUp / 2.0f, kRadius, cast.direction, kLength,
                                    LayerMask::All())
            .has_value();
    });
}
BENCHMARK(CapsuleCastAmong2000Boxes);

btTransform Placement(Vec3 position, float yaw = 0) {
    return btTransform(btQuaternion({0, 1, 0}, glm::radians(yaw)), {position.x, position.y, position.z});
}

void BulletSweepAmong2000Boxes(benchmark::State& state) {
    const Field field;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    // Sized in full at the start, because the world keeps pointers to the elements and growth
    // would move them.
    std::vector<btCollisionObject> objects(field.boxes.size());
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadPhase;
    // Declared after the objects, dispatcher and broad phase, so that it is destroyed before them:
    // its destructor still uses them to take the objects out.
    btCollisionWorld world(&dispatcher, &broadPhase, &configuration);
    for (const Field::Box& box : field.boxes) {
        // One shape is added for each box, so the number of shapes so far is this box's index. It
        // has to be read before the push_back.
        btCollisionObject& object = objects[shapes.size()];
        // Bullet takes half extents, hence the division by 2.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) / 2));
        object.setCollisionShape(shapes.back().get());
        // The placement comes before addCollisionObject, which computes the bounds for the broad
        // phase from it.
        object.setWorldTransform(Placement(box.centre, box.yaw));
        world.addCollisionObject(&object);
    }
    broadPhase.optimize();
    const btCapsuleShape capsule(kRadius, 1);
    TimeCasts(state, field, [&](const Field::Cast& cast) {
        const btTransform from = Placement(cast.from);
        const btTransform to = Placement(cast.from + cast.direction * kLength);
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        world.convexSweepTest(&capsule, from, to, result);
        return result.hasHit();
    });
}
BENCHMARK(BulletSweepAmong2000Boxes);

/// A path of 100 m through the boxes; with `fresh`, the mesh under it has to be made first.
void PathAmong2000Boxes(benchmark::State& state, bool fresh) {
    TestRun run;
    Field().AddToScene();
    const Ref<SceneObject> ground = AddBox({0, -0.5f, 0}, {200, 1, 200});
    // The ends are 80 m apart in x and 60 m in z, so the straight line is 100 m and anything above
    // that in `metres` is detour.
    const auto findPath = [] { return NavMesh::CalculatePath({-40, 0, -30}, {40, 0, 30}); };
    // Runs ahead of the timed loop, so `later` does not pay for the first search.
    state.counters["metres"] = findPath().Length();
    for (auto _ : state) {
        if (fresh) {
            ground->SetActive(false);
            ground->SetActive(true);
        }
        benchmark::DoNotOptimize(findPath());
    }
}
BENCHMARK_CAPTURE(PathAmong2000Boxes, first, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PathAmong2000Boxes, later, false)->Unit(benchmark::kMicrosecond);

}  // namespace
