#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "robustness/rounds.h"

namespace testing_support {
namespace {

constexpr int kFramesOfOneWin = 3600;  // From the launch to the result window, and a little more.
constexpr std::array kEarnings{"counter:Respect", "counter:PlayerLevel"};

/// What the child last saw between two frames, in memory that it shares with the test. Each of these is saved when it
/// changes, and this play only ever adds to them.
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

}  // namespace
}  // namespace testing_support
