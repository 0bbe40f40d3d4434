// The rival draws its checkpoints at random, so its level is played on several seeds.

#include <gmock/gmock.h>

#include "support/test_run.h"

namespace {

class YardDuel : public testing::TestWithParam<int> {};

TEST_P(YardDuel, TheRivalBeatsAPlayerWhoStandsStillButNotOneWhoRuns) {
    testing_support::TestRun run;
    run.Play("relaunch --seed " + std::to_string(GetParam()));
    run.Play("level 7 2\nwait 40\nexpect result none\nuntil 90 result lost\nuntil 3 window Lose");
    run.Play("level 7 2\nautoplay 80\nexpect result won");
    EXPECT_EQ(run.TakeErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, YardDuel, testing::Range(1, 11));

}  // namespace
