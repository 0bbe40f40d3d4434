/*
 * Drives the in-game log console as a player would, with taps, typed text and mouse clicks, and
 * checks when it opens and what it collects. Each launch writes a settings file, restarts the app
 * and enters a scene with the console and a hidden button. Two taps on that button followed by the
 * password unlock the console, and a preference keeps it unlocked over later launches. The
 * collected lines sit in static lists, so they are read without going through the window.
 */
#include "game/foundation/log_console.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/input/devices.h"
#include "engine/render/screen.h"
#include "game/foundation/vyn_logger.h"
#include "support/test_run.h"

namespace game {
namespace {

class LogConsoleTest : public testing::Test {
protected:
    void Launch(std::string_view password) {
        // The settings must be on disk before the relaunch so that the new launch finds this
        // password.
        run.Write("resources/LogConsoleSettings.json",
                  fmt::format(R"({{"type": "LogConsoleSettings", "password": "{}", "unlockTaps": 2}})", password));
        run.Relaunch();
        run.Enter(R"({"VynLoggerConsole": {}}, {"Canvas": {}, "children": [
            {"name": "Hidden", "Image": {}, "Button": {}, "ButtonLogger": {}}]})");
    }

    void Type(std::string text) {
        Service<Devices>().Report(report::TextTyped{std::move(text)});
        run.RunFrames(3);
    }

    void Unlock() {
        Launch("ledge");
        run.Play("tap Hidden\ntap Hidden\nwait 0.1");
        // Four of the five letters must not unlock anything. The last one is typed separately to
        // show that input is gathered across reports.
        Type("ledg");
        run.Play("expect pref:VynLogger none");
        Type("e");
    }

    /// In pixels from the top left of the screen.
    void Click(Vec2 point) {
        // Callers measure y from the top, as the window rectangle does, while the reported point
        // counts from the bottom.
        point.y = static_cast<float>(Screen::Size().y) - point.y;
        for (const FingerPhase phase : {FingerPhase::Held, FingerPhase::Began, FingerPhase::Ended}) {
            Service<Devices>().Report(report::FingerChanged{kMouseFinger, phase, point});
            run.RunFrames(2);
        }
    }

    static bool IsVisible() { return (*VynLoggerConsole::Instance)->Visible(); }

    testing_support::TestRun run;
};

TEST_F(LogConsoleTest, ThePasswordUnlocksItUntilItIsClosed) {
    Unlock();
    EXPECT_TRUE(IsVisible());
    // The typed password, even in part, must not reach the log.
    EXPECT_THAT(run.TakeLog(LogLevel::Info), testing::Each(testing::Not(testing::HasSubstr("ledg"))));

    // No password is typed after this launch, so the console is visible only because of the stored
    // preference.
    Launch("ledge");
    run.RunFrames(2);
    EXPECT_TRUE(IsVisible());
    const GuiRect window = (*VynLoggerConsole::Instance)->WindowRect();
    Click({window.x + window.width - 30, window.y + window.height - 30});
    EXPECT_FALSE(IsVisible());
    run.Play("expect pref:VynLogger none\nexpect errors 0");
}

TEST_F(LogConsoleTest, WithoutAPasswordItStaysLocked) {
    Launch("");
    run.Play("tap Hidden\ntap Hidden\nwait 0.1\nexpect pref:VynLogger none");
    Log::Info("unheard");
    EXPECT_FALSE(IsVisible());
    EXPECT_TRUE(VynLoggerConsole::logs->empty());
}

TEST_F(LogConsoleTest, KeepsTheLatestLinesOfEveryThreadAndCountsRepeats) {
    Unlock();
    VynLoggerConsole::ClearLogs();
    Log::Info("[03/07/2026 14:05:09] dated");
    EXPECT_EQ(VynLoggerConsole::logs->back().timestamp, "[03/07/2026 14:05:09] ");
    EXPECT_EQ(VynLoggerConsole::logs->back().message, "dated");

    std::jthread([] {
        for (int count = 0; count < 150; ++count) {
            VynLogger("Ads:").Log("shown");
            VynLogger("Ads: ").Log("shown");
        }
    }).join();
    // The thread has been joined, but the lists are read only after a frame has run. Both prefixes
    // yield the same text, so 2 times 150 lines collapse into one entry of 300, while the dated
    // line has left the front of the full list.
    run.RunFrame();
    EXPECT_EQ(VynLoggerConsole::logs->front().message, "Ads: shown");
    EXPECT_EQ(VynLoggerConsole::collapsedLogs->size(), 2);
    EXPECT_EQ(VynLoggerConsole::collapsedLogs->back().logCount, 300);
}

}  // namespace
}  // namespace game
