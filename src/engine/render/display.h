#pragma once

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
    /// Passes on what has happened to the window: input to the devices, its size to Screen, and focus, minimising and
    /// closing to the Application. F11 or Alt+Enter switches full screen.
    void HandleEvents();
    bool Minimised() const;
    /// Shows what was drawn, at the next refresh where the driver can wait for it. Waits until the picture is done on a
    /// software renderer, and in a window that shows nothing.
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

    void ToggleFullScreen();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
