/*
 * Times drawing off screen in two scenes, a field of 2000 boxes and a rooftop set with an athlete.
 * Each benchmark enters its scene and hands the run to DrawOnTheRun, which needs a main camera
 * there and moves, runs and draws one frame per iteration.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/test_run.h"

namespace {

using namespace engine;

/// Draws at 1280x720 from a camera that runs to and fro at a sprint, so that the shadow map has to follow.
void DrawOnTheRun(benchmark::State& state, testing_support::TestRun& run) {
    constexpr float kMetresAFrame = 0.15f;
    constexpr int kFramesALeg = 100;
    // Moves the topmost object above the camera. In the rooftop scene the athlete shares that
    // parent and so travels along.
    SceneObject& camera = *Camera::Main()->Owner().Root();
    // One draw before the loop keeps first-time work out of the measurement.
    Service<Renderer>().DrawOffscreen();
    int frame = 0;
    for (auto _ : state) {
        // Frames 0 to 99 go forward and 100 to 199 back, 15 m each way, so 200 iterations make one
        // full round.
        const float direction = frame++ / kFramesALeg % 2 == 0 ? 1 : -1;
        camera.SetPosition(camera.Position() + kForward * kMetresAFrame * direction);
        run.RunFrame();
        Service<Renderer>().DrawOffscreen();
    }
}

void Draw2000Boxes(benchmark::State& state) {
    std::string objects =
        R"({"template": "world/sky/day"}, {"Camera": {}, "position": [0, 6, -70], "rotation": [12, 0, 0]},
                             {"Mesh": {"shape": "Box", "size": [200, 1, 200], "offset": [0, -0.5, 0]}})";
    for (int index = 0; index < 2000; ++index) {
        // Boxes stand 3 m apart in 50 rows of 40, with yaw and height varied by remainders. Index
        // 41 gives x -57, z -57, yaw 77 and height 9. The doubled braces in the pattern come out
        // as single ones.
        objects += fmt::format(
            R"(, {{"position": [{}, 0, {}], "rotation": [0, {}, 0], "Mesh": {{"shape": "Box", "size": [1.6, {}, 1.6]}}}})",
            index % 40 * 3 - 60, index / 40 * 3 - 60, index * 37 % 90, 1 + index * 7 % 9);
    }
    testing_support::TestRun run;
    run.Enter(objects);
    DrawOnTheRun(state, run);
}
BENCHMARK(Draw2000Boxes)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(200);

void DrawRooftopsWithAthlete(benchmark::State& state) {
    testing_support::TestRun run;
    run.Enter(R"({"template": "world/sky/day"}, {"template": "world/backdrop/city"}, {"template": "world/showcase"},
                 {"position": [0, 0, -4], "children": [
                     {"Camera": {}, "position": [0, 2.6, -4], "rotation": [10, 0, 0]}, {"template": "athlete/figure", "Animator": {"controller": "athlete/animator"}}]})");
    DrawOnTheRun(state, run);
}
BENCHMARK(DrawRooftopsWithAthlete)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(200);

}  // namespace
