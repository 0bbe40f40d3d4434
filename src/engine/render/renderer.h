#pragma once

#include <memory>

#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace engine {

/// How the edges of the world are smoothed.
enum class Smoothing {
    Filter,   ///< Blurs along the edges of the finished picture: cheap enough for a software renderer.
    Samples,  ///< Several samples a pixel.
};

/// Draws the run: cameras with targets, the main camera, then the draw list. Reach it as `Service<Renderer>()`; the
/// first use opens the display and throws if it cannot, and nothing else in the engine needs one.
class Renderer {
public:
    Renderer();
    ~Renderer();

    Display& Window() { return display; }

    /// Draws a frame and shows it in the window, on a software renderer only as the next frame begins.
    void Present();
    /// Draws a frame off the screen, as the window would show it, and waits until it is done.
    void DrawOffscreen();
    /// Draws a frame off the screen, by default as a graphics card would, and returns its pixels.
    Texture Capture(Smoothing smoothing = Smoothing::Samples);

private:
    class Passes;

    /// Composes the frame drawn last in the window and shows it.
    void Show();
    /// Draws and composes a frame off the screen at once, leaving its framebuffer bound.
    void DrawNow(Smoothing smoothing);

    Display display;
    std::unique_ptr<Passes> passes;
};

}  // namespace engine
