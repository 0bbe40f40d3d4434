// Whatever a player's hands do, nothing crashes and no error is logged.

#include <fmt/format.h>

#include "engine/core/time.h"
#include "robustness/rounds.h"

namespace testing_support {
namespace {

constexpr std::array kLanguages{"English", "Russian", "German", "Japanese", "Korean", "Dutch"};
constexpr std::array kFrameRates{20, 30, 60};
constexpr std::array kLevels{"0 0", "6 0", "6 1", "6 2", "6 3", "1 0", "2 0", "3 0", "4 0",
                             "5 0", "7 0", "7 1", "7 2", "7 3", "8 0", "8 1", "8 2", "8 3"};

/// A round is five minutes of play in three launches, days apart.
class Monkey : public SeededRound {
protected:
    void Relaunch() {
        day += random.Range(0, 9);
        const char* language = Pick(random, kLanguages);
        const int frameRate = Pick(random, kFrameRates);
        run.Play(fmt::format("relaunch --now 2027-03-{:02}T12:00Z --language {} --fps {}", day, language, frameRate));
    }

    TestRun run{Seeded()};
    int day = 10;
};

TEST_P(Monkey, FindsNoErrorFromTheStartInALevelOrInTheMenu) {
    run.Play("boot\nmonkey 90");

    Relaunch();
    run.Play(fmt::format("level {}", Pick(random, kLevels)));
    // Left to itself the monkey never gets far, so it takes over somewhere along the route or at its end.
    const double takeOver = engine::Time::RealNow() + random.Range(0.0f, 50.0f);
    run.PlayUntil("autoplay 90", [&] { return engine::Time::RealNow() > takeOver; });
    run.Play("monkey 90");

    Relaunch();
    run.Play("boot\nwait 10\nopen Menu\nmonkey 120");
    EXPECT_EQ(run.TakeErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Robustness, Monkey, Rounds(4));

}  // namespace
}  // namespace testing_support
