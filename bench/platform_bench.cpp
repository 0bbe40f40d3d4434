#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "game/foundation/player_prefs.h"
#include "support/test_run.h"

namespace {

using game::PlayerPrefsHelper;

/// About what a player has stored after finishing the game.
void FillStore() {
    for (int index = 0; index < 500; ++index) {
        PlayerPrefsHelper::SetInt(fmt::format("LevelFinished{}", index), index);
    }
}

void SaveOf500Entries(benchmark::State& state) {
    testing_support::TestRun run;
    FillStore();
    for (int value = 0; auto _ : state) {
        PlayerPrefsHelper::SetInt("Respect", ++value);
    }
}
BENCHMARK(SaveOf500Entries)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ScrambledRead(benchmark::State& state) {
    testing_support::TestRun run;
    FillStore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefsHelper::GetInt("LevelFinished250"));
    }
}
BENCHMARK(ScrambledRead)->Unit(benchmark::kMicrosecond);

}  // namespace
