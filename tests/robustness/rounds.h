#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/random.h"
#include "support/test_run.h"

namespace testing_support {

/// How often a test of endurance repeats itself: `few` times, unless LEDGELINE_ROUNDS asks for another number.
inline int RoundCount(int few) {
    const char* wanted = std::getenv("LEDGELINE_ROUNDS");
    return wanted ? std::stoi(wanted) : few;
}

inline auto Rounds(int few) {
    return testing::Range(0, RoundCount(few));
}

template <class Choices>
auto Pick(engine::RandomStream& random, const Choices& choices) {
    return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(std::size(choices))))];
}

/// One round of a random test. Its number seeds both the test and the game, so its name is enough to repeat it.
class SeededRound : public testing::TestWithParam<int> {
protected:
    playtest::Settings Seeded() const {
        playtest::Settings settings;
        settings.run.seed = static_cast<std::uint64_t>(GetParam());
        settings.run.now = "2027-03-09T10:00Z";
        return settings;
    }

    engine::RandomStream random{static_cast<std::uint64_t>(GetParam())};
};

}  // namespace testing_support
