#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/content/content.h"
#include "game/foundation/game_point_data.h"
#include "robustness/rounds.h"
#include "support/time_zone.h"

namespace testing_support {
namespace {

constexpr int kFramesOfOneWin = 3600;  // From the launch to the result window, and a little more.
constexpr std::array kEarnings{"counter:Respect", "counter:PlayerLevel"};

/// What the child last saw between two frames, in memory that it shares with the test. Each of these is saved at the
/// end of the frame in which it changes, and this play only ever adds to them.
struct Seen {
    std::atomic<int> frames = 0;
    std::array<std::atomic<int>, kEarnings.size()> earnings{};
};

class RobustnessWhenKilled : public testing::Test {
protected:
    RobustnessWhenKilled() {
        settings.run.profile = profile.Path();
        settings.run.now = "2027-03-09T10:00Z";
    }
    ~RobustnessWhenKilled() override { munmap(seen, sizeof(Seen)); }

    [[noreturn]] void PlayUntilKilled() const noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        playtest::Player player(settings);
        const auto report = [&] {
            for (std::size_t index = 0; index < kEarnings.size(); ++index) {
                seen->earnings[index] = std::stoi(player.Read(kEarnings[index]));
            }
            ++seen->frames;
            return false;
        };
        for (;;) {
            player.PlayUntil("boot\nwait 8\nopen Menu\nwait 1\nlevel 7 0\nautoplay 60\nwait 5", report);
            player.Relaunch();
        }
    }

    /// Saves take up little of the time, so they have to be aimed at.
    void AwaitWrite() const {
        constexpr int kPatienceMilliseconds = 20'000;
        pollfd watch{inotify_init(), POLLIN};
        inotify_add_watch(watch.fd, profile.Path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVE);
        poll(&watch, 1, kPatienceMilliseconds);
        close(watch.fd);
    }

    void KillAfter(int frames, bool duringWrite) {
        seen->frames = 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayUntilKilled();
        }
        int status = 0;
        while (seen->frames < frames) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "The game ended by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (duringWrite) {
            AwaitWrite();
            std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 3000)));
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The game ended by itself";
    }

    engine::RandomStream random{1};
    playtest::TemporaryFolder profile;
    playtest::Settings settings;
    Seen* seen = std::construct_at(
        static_cast<Seen*>(mmap(nullptr, sizeof(Seen), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)));
};

TEST_F(RobustnessWhenKilled, TheNextLaunchStartsWithAllThatWasSaved) {
    for (int round = 0; round < RoundCount(6); ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(
            KillAfter(round == 1 ? kFramesOfOneWin : random.Range(0, kFramesOfOneWin), round % 2 == 0));

        TestRun run(settings);
        run.Play("boot\nwait 1");
        if (run.Read("buttons").find("AcceptPolicy") != std::string::npos) {
            run.Play("tap AcceptPolicy");
        }
        run.Play("until 30 window Offer\nwait 0.5\ntap LeaveOffer\nuntil 1 scene Menu\nwait 1");
        for (std::size_t index = 0; index < kEarnings.size(); ++index) {
            ASSERT_GE(std::stoi(run.Read(kEarnings[index])), seen->earnings[index]) << kEarnings[index];
        }
        ASSERT_EQ(run.ErrorCount(), 0);
        ASSERT_THAT(run.TakeLog(engine::LogLevel::Warning),
                    testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
    }
    EXPECT_GT(seen->earnings.front(), 0) << "Nothing was earned, so nothing could have been lost";
}

/// How many more files the game may write before it is killed; while it is 0, none are counted.
std::atomic<int> writesBeforeKill = 0;

/// One thing that a player does which changes several stored entries at once.
struct Action {
    const char* name;
    const char* prepare;    ///< Played at a first launch on a Wednesday, which leaves 400 respect.
    const char* now;        ///< Of the launches that take the action.
    const char* reach;      ///< From such a launch to the moment before the action.
    const char* act;        ///< The action, and a second after it.
    const char* untaken;    ///< A key and the value that it has until the action is taken.
    const char* takenOnce;  ///< What holds once it has been taken once, and only once.
};

const Action kActions[] = {
    {"AthleteBought", "open Menu\nwait 1.5", "2027-03-10T16:00Z",
     "open Menu\nwait 1.5\ntap Characters\nwait 0.5\ntap PickRafe", "tap Unlock\nwait 1", "counter:Respect 400",
     "expect counter:Respect 50\nexpect pref:itemShopStatus_rafe 1"},
    {"WeeksRewardClaimed", "open Menu\nwait 1.5\ntap Tournament\nwait 0.3\ntap Enter\nwait 0.1", "2027-03-15T10:00Z",
     "open Menu\nwait 1.5", "tap Claim\nwait 1", "window RankReward", "expect counter:Respect 525"},
};

void PrintTo(const Action& action, std::ostream* stream) {
    *stream << action.name;
}

/// Kills the game right after each write in turn that an action makes, and has the next launch finish what it sees
/// undone: the action must end up taken exactly once. This is what a kill at any moment can leave, because every file
/// is replaced whole.
class RobustnessWhenKilledInsideAnAction : public testing::TestWithParam<Action> {
protected:
    RobustnessWhenKilledInsideAnAction() {
        TestRun run(Launch(prepared.Path(), "2027-03-10T15:20Z"));
        run.Play(GetParam().prepare);
        engine::Content::Load<game::GamePointData>("data/counters/respect")->SetValue(400);
    }

    static playtest::Settings Launch(const std::filesystem::path& profile, const char* now) {
        playtest::Settings settings;
        settings.run.profile = profile;
        settings.run.now = now;
        return settings;
    }

    /// False when the action, and the second after it, made fewer writes.
    bool KilledAfterWrite(int writes, const std::filesystem::path& profile) const {
        const pid_t child = fork();
        if (child == 0) {
            Act(profile, writes);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == 0)
            << "The game failed by itself";
        return WIFSIGNALED(status);
    }

    [[noreturn]] void Act(const std::filesystem::path& profile, int writes) const noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        playtest::Player player(Launch(profile, GetParam().now));
        player.Play(GetParam().reach);
        writesBeforeKill = writes;
        player.Play(GetParam().act);
        _exit(0);
    }

    /// Takes the action again if the save shows it untaken.
    void FinishAndCheck(const std::filesystem::path& profile) const {
        const std::string_view untaken = GetParam().untaken;
        const std::string key(untaken.substr(0, untaken.find(' ')));
        TestRun run(Launch(profile, GetParam().now));
        run.Play(GetParam().reach);
        if (run.Read(key) == untaken.substr(key.size() + 1)) {
            run.Play(GetParam().act);
        }
        run.Play(GetParam().takenOnce);
        EXPECT_EQ(run.ErrorCount(), 0);
    }

    TimeZone zone{"UTC0"};
    playtest::TemporaryFolder prepared;
};

TEST_P(RobustnessWhenKilledInsideAnAction, ItIsTakenOnceOrNotAtAll) {
    int writes = 1;
    for (;; ++writes) {
        SCOPED_TRACE("Killed after write " + std::to_string(writes));
        playtest::TemporaryFolder profile;
        std::filesystem::copy(prepared.Path(), profile.Path(), std::filesystem::copy_options::recursive);
        if (!KilledAfterWrite(writes, profile.Path())) {
            break;
        }
        ASSERT_NO_THROW(FinishAndCheck(profile.Path()));
    }
    EXPECT_GT(writes, 1) << "The action wrote nothing";
}

INSTANTIATE_TEST_SUITE_P(Actions, RobustnessWhenKilledInsideAnAction, testing::ValuesIn(kActions),
                         [](const auto& action) { return std::string(action.param.name); });

}  // namespace
}  // namespace testing_support

/// Every file that the game stores is written to a temporary one (".tmp") and renamed into place, so a rename of
/// such a file completes a write. This stands in front of the C library's rename to count those writes.
extern "C" int rename(const char* from, const char* to) noexcept {
    const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
    auto& left = testing_support::writesBeforeKill;
    if (result == 0 && std::string_view(from).ends_with(".tmp") && left > 0 && --left == 0) {
        raise(SIGKILL);
    }
    return result;
}
