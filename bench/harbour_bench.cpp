#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "support/test_run.h"

namespace {

using namespace engine;

/// From the west end of the promenade the warehouses, the yard, the cranes and the ship are all in view.
void DrawHarbourWithInterface(benchmark::State& state) {
    testing_support::TestRun run;
    run.Play("level 7 0\nuntil 9 ability Locomotion");
    Service<Renderer>().DrawOffscreen();
    run.Play("stick 0 1");
    for (auto _ : state) {
        run.RunFrame();
        Service<Renderer>().DrawOffscreen();
    }
}
BENCHMARK(DrawHarbourWithInterface)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

void SecondOfTheHarboursRivalLevel(benchmark::State& state) {
    testing_support::TestRun run;
    run.Play("level 7 2\nuntil 9 ability Locomotion");
    for (auto _ : state) {
        run.Wait(1);
    }
    run.Play("expect result none");
}
BENCHMARK(SecondOfTheHarboursRivalLevel)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
