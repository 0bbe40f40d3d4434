#include "engine/render/display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/run.h"

namespace engine {
namespace {

constexpr int kDepthBits = 24;
constexpr int kUsualRefreshRate = 60;
constexpr glm::ivec2 kSmallestWindow{320, 180};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself, SDL falls back to drivers that show nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* OpenWindow(const RunOptions& options) {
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

}  // namespace

Display::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot reach a display");
    }
    if (FellBackToInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot reach a display (start the game from a desktop, or set DISPLAY)");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display()
    : video(Run::Options().simulated),
      window(OpenWindow(Run::Options()), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) {
        Fail("Cannot start OpenGL ES 3");
    }
    SDL_GL_SetSwapInterval(1);
}

void Display::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window.get(), title.c_str());
}

glm::ivec2 Display::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

bool Display::Minimised() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Display::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Swap() {
    SDL_GL_SwapWindow(window.get());
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace engine
