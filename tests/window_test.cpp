// The shipped game in a real window, in real time, worked through the X server.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "app/main_loop.h"
#include "engine/content/scenes.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "game/controller/third_person_system.h"
#include "playtest/interface_view.h"
#include "support/real_window.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using namespace testing_support;

// Arguments for xdotool. The search waits for the window to exist, and %1 is the first one found.
// At 0 0, positions on the screen are the same as positions in the window, which the mouse steps
// count on.
constexpr const char* kIntoTheCorner = "search --sync --name Ledgeline windowmove %1 0 0 windowfocus --sync %1";

/// Holds once the control has been within reach for long enough that its window has come to rest.
std::function<bool()> Offers(const char* name) {
    // Each call makes a condition with its own clock, which adds the frame's time whenever it is
    // asked, so it should be asked once a frame. A control that is there for 0.6 s and then
    // missing for a frame starts again from 0.
    return [name, seconds = 0.0]() mutable {
        const auto named = [&](const Ref<SceneObject>& control) { return playtest::IsCalled(*control, name); };
        seconds = std::ranges::any_of(playtest::TappableControls(), named) ? seconds + Time::RealDelta() : 0;
        return seconds > 1;
    };
}

// Looked up at every call, because the steps are written down before the athlete's scene is
// loaded.
Ref<game::ThirdPersonSystem> Athlete() {
    return Scene::Find<game::ThirdPersonSystem>();
}

TEST(Window, ANewPlayerReachesTheTutorialAndRunsByKeyboardAndMouse) {
    const VirtualScreen screen;
    const playtest::TemporaryFolder profile;
    RunOptions options = app::ShippedOptions();
    options.profile = profile.Path();
    options.simulated = false;
    options.screenWidth = 640;
    options.screenHeight = 360;
    Engine engine(options);
    Scenes::Load(0);
    engine.RunFrame(0);

    // Shared by the steps: `noting` stores a measure at the moment its events are sent, and the
    // condition of the same step compares with it. It must outlive the main loop, as the lambdas
    // hold a reference.
    Vec3 before{};
    const auto noting = [&](const char* events, std::function<Vec3()> what) {
        return [&before, events, what] {
            before = what();
            return events;
        };
    };
    const auto feet = [] { return Athlete()->Owner().Position(); };
    const auto view = [] { return Camera::Main()->Owner().Forward(); };

    const Ref<SceneObject> visitor = SceneObject::Create("Visitor");
    // The steps lead from the consent window to the tutorial, so the visitor has to survive the
    // scene changes between.
    visitor->KeepAcrossScenes();
    // Each step pairs the events to send with the condition that completes it. The w key stays
    // down through the jump and is released before the mouse turns the view. A dot product under
    // 0.99 means a turn of more than about eight degrees.
    visitor->Add<Visitor>()->steps = {
        {Sending(kIntoTheCorner), Offers("AcceptPolicy")},
        {Clicking("AcceptPolicy"), Offers("LeaveOffer")},
        {Clicking("LeaveOffer"), Offers("Continue")},
        {Clicking("Continue"), Offers("PauseButton")},
        {noting("keydown w", feet), [&] { return glm::distance(feet(), before) > 3; }},
        {noting("keydown space", feet), [&] { return feet().y > before.y + 0.3f; }},
        {Sending("keyup w keyup space mousemove 360 150 mousedown 1"), Offers("PauseButton")},
        {noting("mousemove 560 150", view), [&] { return glm::dot(view(), before) < 0.99f; }},
        {[] { return "mouseup 1 " + Clicking("PauseButton")(); }, Offers("Resume")},
    };
    EXPECT_EQ(app::RunInWindow(engine), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

pid_t StartProgram(const playtest::TemporaryFolder& profile) {
    // Five entries for six places: the last stays null, which ends the argument list as
    // posix_spawn needs.
    const std::array<const char*, 6> arguments{LEDGELINE_PROGRAM, "--size", "640x360", "--profile",
                                               profile.Path().c_str()};
    pid_t game = 0;
    // The program gets this process's environment as it stands now, so the tests create their
    // screen first.
    EXPECT_EQ(posix_spawn(&game, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ),
              0);
    return game;
}

int Stop(pid_t game) {
    kill(game, SIGTERM);
    int status = -1;
    waitpid(game, &status, 0);
    // This is the raw wait status, which is 0 only if the program ended by itself with exit code
    // 0. Being killed by the signal gives another value, so the tests also check that SIGTERM
    // leads to an orderly exit.
    return status;
}

// A scene is shown once it has started: its first picture has no text that its second has translated.
TEST(Window, TheFirstPictureHasItsTextsTranslated) {
    const playtest::TemporaryFolder profile;
    const VirtualScreen screen;
    const pid_t game = StartProgram(profile);
    int first = 0;
    // Polls without a pause, to catch the first picture that has any white before a later one
    // replaces it.
    for (int attempt = 0; attempt < 3000 && first == 0; ++attempt) {
        first = screen.WhitePixels();
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const int settled = screen.WhitePixels();
    EXPECT_EQ(Stop(game), 0);
    EXPECT_GT(settled, 0);
    // The keys in brackets are wider than the consent window's English, by 12% of its white.
    EXPECT_LT(first, settled * 1.05) << "the first picture shows more text than the translated one";
}

TEST(Window, TheProgramTakesAClickAndLeavesASaveBehind) {
    const playtest::TemporaryFolder profile;
    std::string click;
    {
        // A rehearsal at the same 640 by 360 as the program's window finds where the button is. It
        // ends with this block, before the real program starts.
        TestRun rehearsal;
        rehearsal.Play("resize 640 360\nboot\nwait 1");
        click = fmt::format("xdotool {} {}", kIntoTheCorner, Clicking("AcceptPolicy")());
    }
    const auto accepted = [&] {
        try {
            return engine::ReadWholeFile(profile.Path() / "preferences").find("consent.base") != std::string::npos;
        } catch (const engine::FileError&) {
            return false;  // Not written yet.
        }
    };

    const VirtualScreen screen;
    const pid_t game = StartProgram(profile);
    // An early click may come before the button is there, so it is repeated every second until the
    // save shows the consent, at most 60 times. The timeout ends a search that would otherwise
    // wait forever for a window.
    for (int attempt = 0; attempt < 60 && !accepted(); ++attempt) {
        EXPECT_EQ(std::system(("timeout 60 " + click).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_EQ(Stop(game), 0);
    EXPECT_TRUE(accepted());
}

}  // namespace
