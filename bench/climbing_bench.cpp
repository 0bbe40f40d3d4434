#include <benchmark/benchmark.h>

#include "support/sandbox.h"

namespace {

/// At 50 frames a second a frame holds one physics step, so this is that step with its animation, and the camera.
void StepOfAClimbingAthlete(benchmark::State& state) {
    constexpr int kStepsEachWay = 100;
    testing_support::Sandbox run({.framesPerSecond = 50}, {0, 0, -1.5f});
    run.Floor();
    run.Place(R"({"template": "world/block", "position": [0, 0, 1], "with": {"size": [40, 6, 2]}})");
    run.Place(R"({"template": "world/moves/ledge", "position": [0, 2.4, 0], "with": {"length": 40}})");
    run.Play("wait 0.2\nstick 0 1\nwait 0.1\npress jump\nuntil 2 ability ClimbingAbility\nrelease jump");
    int steps = 0;
    for (auto _ : state) {
        playtest::HoldStick({steps++ / kStepsEachWay % 2 == 0 ? 1 : -1, 0});
        run.RunFrame();
    }
    run.Play("expect ability ClimbingAbility");
}
BENCHMARK(StepOfAClimbingAthlete)->Unit(benchmark::kMicrosecond);

}  // namespace
