// The rival draws its checkpoints at random, so its levels are played on several seeds.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "support/test_run.h"

namespace {

/// The level, as "MISSION LEVEL", and the seed.
class RivalLevel : public testing::TestWithParam<std::tuple<std::string, int>> {};

/// Either way, a level lasts 30 to 90 seconds on the stopwatch.
TEST_P(RivalLevel, TheRivalBeatsAPlayerWhoStandsStillButNotOneWhoRuns) {
    const auto& [level, seed] = GetParam();
    testing_support::TestRun run;
    run.Play(fmt::format("relaunch --seed {}", seed));
    run.Play(fmt::format("level {}\nwait 40\nexpect result none\nuntil 90 result lost", level));
    EXPECT_LE(std::stof(run.Read("stopwatch")), 90);
    run.Play("until 3 window Lose");
    run.Play(fmt::format("level {}\nautoplay 80\nexpect result won", level));
    EXPECT_GE(std::stof(run.Read("stopwatch")), 30);
    EXPECT_EQ(run.TakeErrors(), "");
}

const auto kSeeds = testing::Range(1, 11);
INSTANTIATE_TEST_SUITE_P(OldTown, RivalLevel, testing::Combine(testing::Values("6 3"), kSeeds));
INSTANTIATE_TEST_SUITE_P(Docks, RivalLevel, testing::Combine(testing::Values("7 2"), kSeeds));
INSTANTIATE_TEST_SUITE_P(Skyline, RivalLevel, testing::Combine(testing::Values("8 2"), kSeeds));

}  // namespace
