#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"

namespace engine {

/// Draws a DrawList over the bound framebuffer. Private to the renderer.
class OverlayPass {
public:
    OverlayPass();

    void Draw(const DrawList& list, glm::ivec2 screen, TextureCache& textures);

private:
    gl::Program plain;
    gl::Program textured;
    gl::Triangles triangles{2, 2, 4};
};

}  // namespace engine
