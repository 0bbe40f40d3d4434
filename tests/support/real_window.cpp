/*
 * Gives a test a real display and a scripted user. VirtualScreen starts Xvfb as a child process
 * and points the environment at it, so it must exist before the window does. Visitor then works
 * through its steps over successive frames, sending events by xdotool and polling for the outcome.
 */
#include "support/real_window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "playtest/interface_view.h"

namespace testing_support {

using namespace engine;

VirtualScreen::VirtualScreen() {
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const std::string reportTo = std::to_string(ends[1]);
    server = fork();
    if (server == 0) {
        // Ends the X server even if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1280x720x24", "-noreset", nullptr);
        // Reached only if Xvfb cannot be started; leaves without running the exit handlers
        // inherited from the test process.
        _exit(EXIT_FAILURE);
    }
    // With the parent's copy closed, the read below meets the end of the pipe if the child dies,
    // instead of blocking forever.
    close(ends[1]);
    std::string display = ":";
    // Blocks until the server reports its display number: "99" and a newline give ":99".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        display += digit;
    }
    close(ends[0]);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

int VirtualScreen::WhitePixels() const {
    // The screen as the X server's dump format gives it: a header of big-endian words, a colour map of 12-byte
    // entries, then rows of 32-bit pixels, blue in the lowest byte.
    std::unique_ptr<FILE, int (*)(FILE*)> dump(popen("xwd -root -silent", "r"), pclose);
    if (!dump) {
        throw std::runtime_error("xwd cannot be started");
    }
    std::string bytes;
    for (std::array<char, 1 << 16> block{};
         const std::size_t read = fread(block.data(), 1, block.size(), dump.get());) {
        bytes.append(block.data(), read);
    }
    const auto word = [&](std::size_t index) {
        const auto byte = [&](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at)));
        };
        // Index 5 covers bytes 20 to 23. A dump that is too short makes at() throw.
        return byte(4 * index) << 24 | byte(4 * index + 1) << 16 | byte(4 * index + 2) << 8 | byte(4 * index + 3);
    };
    const std::size_t height = word(5), rowBytes = word(12), colours = word(19);
    // A header of 100 bytes and 256 colours would put the first pixel at 100 + 3072 = 3172.
    const std::size_t pixels = word(0) + 12 * colours;
    int white = 0;
    for (std::size_t at = pixels; at + 4 <= pixels + height * rowBytes; at += 4) {
        const auto channel = [&](int offset) { return static_cast<unsigned char>(bytes.at(at + offset)); };
        white += channel(0) > 220 && channel(1) > 220 && channel(2) > 220;
    }
    return white;
}

VirtualScreen::~VirtualScreen() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    kill(server, SIGTERM);
    // Waits until the server has gone, leaving no zombie process.
    waitpid(server, nullptr, 0);
}

void Visitor::OnFrame() {
    constexpr double kPatience = 60;
    if (steps.empty()) {
        raise(SIGTERM);  // Arrives as the request to close the window.
    } else if (sent.empty()) {
        deadline = Time::RealNow() + kPatience;
        // The events are composed only now, so they reflect the interface as the earlier steps
        // left it.
        sent = "xdotool " + steps.front().events();
        EXPECT_EQ(std::system(sent.c_str()), 0) << sent;
    } else if (Time::RealNow() > deadline) {
        ADD_FAILURE() << "Nothing came of: " << sent;
        Application::Quit(EXIT_FAILURE);
    } else if (steps.front().outcome()) {
        steps.pop_front();
        // An empty text makes the next frame send the next step, or close the window if none is
        // left.
        sent.clear();
    }
}

// Keeps just the pointer, so the text must outlive the step, as a literal does.
Visitor::Events Sending(const char* events) {
    return [events] { return events; };
}

Visitor::Events Clicking(const char* name) {
    return [name] {
        const glm::ivec2 centre = playtest::CentreOf(*playtest::FindReachable(name));
        // The interface counts y upwards and xdotool downwards: on a screen 600 high, a centre at
        // y 100 is clicked at 500.
        return fmt::format("mousemove {} {} click 1", centre.x, Screen::Size().y - centre.y);
    };
}

}  // namespace testing_support
