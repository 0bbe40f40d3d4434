/*
 * Times what stored preferences cost: an explicit save, a frame with and without changed entries,
 * and a single read. Each benchmark starts a TestRun, fills the store with 500 entries and only
 * then begins its timed loop, so the filling itself is not measured.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/preferences.h"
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
        // The value rises in each pass, so that there is a change to write each time.
        PlayerPrefsHelper::SetInt("Respect", ++value);
        engine::Preferences().Save();
    }
}
// Real time is reported because CPU time would leave out any wait for the disk.
BENCHMARK(SaveOf500Entries)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// A purchase changes three entries: the price taken, the item and where it came from. They reach the disk together.
void FrameThatStoresAPurchase(benchmark::State& state) {
    testing_support::TestRun run;
    FillStore();
    for (int value = 0; auto _ : state) {
        PlayerPrefsHelper::SetInt("Respect", ++value);
        // Status and source both follow the parity of `value`, so all three entries differ from
        // those of the frame before.
        PlayerPrefsHelper::SetInt("itemShopStatus_rafe", value % 2);
        PlayerPrefsHelper::SetString("itemShopSource_rafe", value % 2 == 0 ? "Respect" : "");
        run.RunFrames(1);
    }
}
BENCHMARK(FrameThatStoresAPurchase)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The baseline for FrameThatStoresAPurchase: the difference between the two is the price of
// storing.
void FrameThatStoresNothing(benchmark::State& state) {
    testing_support::TestRun run;
    FillStore();
    for (auto _ : state) {
        run.RunFrames(1);
    }
}
BENCHMARK(FrameThatStoresNothing)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ScrambledRead(benchmark::State& state) {
    testing_support::TestRun run;
    FillStore();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefsHelper::GetInt("LevelFinished250"));
    }
}
BENCHMARK(ScrambledRead)->Unit(benchmark::kMicrosecond);

}  // namespace
