/*
 * Plays short scripts that must fail, each in a fresh TestRun, and checks that the exception's
 * text contains the expected part.
 */
#include <gmock/gmock.h>

#include "support/test_run.h"

namespace {

TEST(Playtest, AFailureNamesItsLineAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"# comment\n\nfly", "line 3 (fly): there is no command"},
        {"wait soon", "\"soon\" is not a fitting number"},
        {"wait 1 2", "\"2\" is not understood"},
        {"until 1 errors 5", "errors is 0"},
        {"expect luck 1", "there is no key"},
        {"open Nowhere", "Nowhere cannot be loaded"},
        {"relaunch --size 5x5", "--size"},
    };
    for (const auto& [script, message] : cases) {
        testing_support::TestRun run;
        EXPECT_THAT([&] { run.Play(script); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

}  // namespace
