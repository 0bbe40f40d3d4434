#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

/// Takes the steps out of the world's edges. Private to the renderer.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Binds the framebuffer to draw the world into.
    void Begin(glm::ivec2 size, Smoothing smoothing);
    /// Puts the smoothed picture into `framebuffer`, and leaves that bound.
    void Finish(GLuint framebuffer);

private:
    gl::Program filter;
    gl::WholeScreen wholeScreen;
    gl::Object texture{gl::Kind::Texture};
    std::optional<gl::Target> plain;
    std::optional<gl::Target> multisampled;
};

}  // namespace engine
