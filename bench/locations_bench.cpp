#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "support/test_run.h"

namespace {

using namespace engine;

/// The first two seconds of a run, frames drawn and shown as the game does. `level` is "MISSION LEVEL".
void DrawLevel(benchmark::State& state, const std::string& level) {
    testing_support::TestRun run;
    run.Play("level " + level + "\nuntil 9 ability Locomotion");
    Service<Renderer>().DrawOffscreen();
    run.Play("stick 0 1");
    for (auto _ : state) {
        run.RunFrame();
        Service<Renderer>().Present();
    }
}
// From these starts the most is in view.
BENCHMARK_CAPTURE(DrawLevel, Tutorial, "0 0")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK_CAPTURE(DrawLevel, Harbour, "7 0")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
BENCHMARK_CAPTURE(DrawLevel, Skyline, "8 2")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

void SecondOfARivalLevel(benchmark::State& state, const std::string& level) {
    testing_support::TestRun run;
    run.Play("level " + level + "\nuntil 9 ability Locomotion");
    for (auto _ : state) {
        run.Wait(1);
    }
    run.Play("expect result none");
}
BENCHMARK_CAPTURE(SecondOfARivalLevel, Harbour, "7 2")->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(SecondOfARivalLevel, Skyline, "8 2")->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
