#include <malloc.h>

#include "robustness/rounds.h"

/// The address sanitizer keeps a heap of its own; without it this is null.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace testing_support {
namespace {

std::int64_t HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                                             : heap.uordblks + heap.hblkhd);
}

// Listeners live on the heap, so those that pile up show here too, and so does what a level leaves behind in the menu,
// such as the navigation tiles that the rival's searches baked: a different few each round.
TEST(Robustness, LoadingLevelsAgainAndAgainTakesNoMoreMemory) {
    // Until the energy has run out: each level before that stores one more timer.
    constexpr int kWarmingRounds = 8;
    // The usual allocator counts the blocks that it keeps at hand as used; the sanitizer's count is exact.
    const std::int64_t slack = __sanitizer_get_current_allocated_bytes ? 1 << 10 : 128 << 10;
    playtest::Player player;
    const auto playRound = [&] { player.Play("level 7 2\nwait 5\nlevel 8 1\nwait 5\nopen Menu\nwait 1"); };
    player.Play("boot\ntap AcceptPolicy\nuntil 30 window Offer");
    for (int round = 0; round < kWarmingRounds; ++round) {
        playRound();
    }
    const std::int64_t before = HeapBytes();
    for (int round = 0; round < RoundCount(8); ++round) {
        playRound();
    }
    EXPECT_LT(HeapBytes() - before, slack);
    EXPECT_EQ(player.ErrorCount(), 0);
}

}  // namespace
}  // namespace testing_support
