/*
 * Opens the SDL window with its OpenGL ES context and links it to the rest of the engine. The
 * constructor brings up the video driver, the window and the context in that order, as each needs
 * the one before. After that, HandleEvents carries window state and input inwards, and Swap sends
 * finished frames out. The simulated option selects the offscreen driver, skips the gamepads and
 * makes Swap wait for the drawing to end.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/input/devices.h"
#include "engine/input/window_input.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr int kDepthBits = 24;
constexpr int kUsualRefreshRate = 60;
constexpr glm::ivec2 kSmallestWindow{320, 180};

// SDL_GetError holds the latest failure, so call this before any other SDL call can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL falls back to drivers that show nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set, be it by Video or through the environment, means the driver was asked
    // for and is no fallback. Video must have been initialised, or there is no driver name to
    // read.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* OpenWindow(const RunOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.screenWidth,
                                          options.screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

bool AsksForFullScreen(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    // Repeats are ignored, or holding the key down would flip the mode again and again.
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
           (key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0));
}

void ReportFocus(const SDL_Event& event) {
    const auto change = event.window.event;
    if (event.type == SDL_WINDOWEVENT &&
        (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)) {
        Application::SetFocused(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

}  // namespace

Display::Video::Video(bool offscreen) {
    if (offscreen) {
        // Override priority makes this win even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this hint SDL turns an interrupt or terminate signal into a quit event instead
        // of letting it end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that gives the window focus also arrives as an ordinary click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot reach a display");
    }
    if (FellBackToInvisibleDriver()) {
        // A constructor that throws gets no destructor call, so the subsystem is shut down by hand
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot reach a display (start the game from a desktop, or set DISPLAY)");
    }
}

Display::Video::~Video() {
    // Hints outlive the subsystem, so they are reset to keep a simulated run's driver from
    // carrying over to a later Display.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display()
    : video(Run::Options().simulated),
      window(OpenWindow(Run::Options()), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) {
        Fail("Cannot start OpenGL ES 3");
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(1);
    if (!Run::Options().simulated) {
        OpenGamepads();
    }
}

void Display::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window.get(), title.c_str());
}

void Display::HandleEvents() {
    // Pumping first brings the window's state up to date, so the sizes read below already include
    // a resize that is still waiting in the queue.
    SDL_PumpEvents();
    glm::ivec2 units;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window.get(), &units.x, &units.y);
    // SDL gives mouse positions in window units, which can differ from pixels on a dense display,
    // so HandleWindowEvent gets both sizes.
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels);

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (AsksForFullScreen(event)) {
            // The key press that switches the mode is used up here and does not reach the devices.
            ToggleFullScreen();
        } else {
            ReportFocus(event);
            HandleWindowEvent(event, units, pixels);
        }
    }
    // Read from the window's flags on each call, so no minimise or restore event has to be
    // tracked.
    Application::SetPaused(Minimised());
    (Device::ScreenSleepTimeout() == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    SDL_ShowCursor(Service<Devices>().cursorVisible ? SDL_ENABLE : SDL_DISABLE);
}

bool Display::Minimised() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Display::ToggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test recognises the mode set below.
    const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Swap() {
    SDL_GL_SwapWindow(window.get());
    if (Run::Options().simulated) {
        // A window that shows nothing waits until the picture is done, as a software renderer does to copy it out.
        glFinish();
    }
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL reports 0 for an unknown rate, and the zeroed mode gives the same when the query fails.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace engine
