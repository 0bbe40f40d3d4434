#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;

/// One frame of one step: a blend of four clips, with goals for all four limbs.
void AnimateAthlete(benchmark::State& state) {
    testing_support::TestRun run({.framesPerSecond = 50});
    run.Enter(R"({"children": [{"template": "athlete/figure"}],
                  "Animator": {"controller": "athlete/animator", "clock": "Step", "applyRootMotion": true}})");
    const Ref<Animator> animator = Scene::Find<Animator>();
    animator->SetFloat("Forward", 0.8f);
    animator->onIkPass.Add([](IkPass* pass) {
        for (const IkGoal goal : kLimbs) {
            (*pass)[goal].positionWeight = (*pass)[goal].rotationWeight = 0.5f;
        }
    });
    for (auto _ : state) {
        run.RunFrame();
    }
}
BENCHMARK(AnimateAthlete)->Unit(benchmark::kMicrosecond);

/// Reads and solves every clip, as each launch does once.
void LoadAthleteAnimator(benchmark::State& state) {
    for (auto _ : state) {
        const testing_support::TestRun run;
        Content::Load<AnimatorController>("athlete/animator");
    }
}
BENCHMARK(LoadAthleteAnimator)->Unit(benchmark::kMillisecond);

}  // namespace
