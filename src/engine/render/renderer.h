#pragma once

#include <memory>

#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace engine {

/// Draws the run: cameras with targets, the main camera, then the draw list. Reach it as `Service<Renderer>()`; the
/// first use opens the display and throws if it cannot, and nothing else in the engine needs one.
class Renderer {
public:
    Renderer();
    ~Renderer();

    Display& Window() { return display; }

    /// Draws a frame and shows it in the window.
    void Present();
    /// Draws a frame off the screen, as the window would show it, and waits until it is done.
    void DrawOffscreen();
    /// Draws a frame off the screen with smooth edges and returns its pixels.
    Texture Capture();

private:
    class Passes;

    Display display;
    std::unique_ptr<Passes> passes;
};

}  // namespace engine
