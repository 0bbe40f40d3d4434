#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// The window and its OpenGL ES context. A simulated run gets a context that needs no display server and shows nothing.
class Display {
public:
    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Display();

    void SetTitle(const std::string& title);
    /// Of the drawing area, in pixels.
    glm::ivec2 Size() const;
    bool Minimised() const;
    void ToggleFullScreen();
    /// Shows what was drawn, at the next refresh where the driver can wait for it.
    void Swap();
    /// Frames a second that the screen can show.
    int RefreshRate() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
