/*
 * Puts the triangles of a draw list on the screen in the order of its batches, blended and without
 * depth, so that later ones lie over earlier ones. All are uploaded at once, and each batch then
 * draws its range of indices with one of two programs.
 */
#include "engine/render/overlay_pass.h"

#include "engine/render/shaders.h"

namespace engine {

OverlayPass::OverlayPass()
    : plain("", shaders::kOverlayVertex, shaders::kOverlayFragment),
      textured("#define PICTURE\n", shaders::kOverlayVertex, shaders::kOverlayFragment) {}

void OverlayPass::Draw(const DrawList& list, glm::ivec2 screen, TextureCache& textures) {
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (gl::Program* program : {&plain, &textured}) {
        program->Use();
        program->Set("screen", Vec4(screen, 0, 0));
    }
    triangles.Fill(std::as_bytes(list.Vertices()), list.Indices(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        const DrawList::Clip clip = batch.clip.value_or(DrawList::Clip{Vec2(0), screen});
        const glm::ivec2 min = glm::round(glm::clamp(clip.min, Vec2(0), Vec2(screen)));
        // Bounded below by `min`, so that a clip wholly off the screen gives an empty rectangle
        // and not a negative size, which glScissor refuses.
        const glm::ivec2 max = glm::round(glm::clamp(clip.max, Vec2(min), Vec2(screen)));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        (batch.texture ? textured : plain).Use();
        if (batch.texture) {
            textures.Bind(gl::Unit::Picture, batch.texture);
        }
        triangles.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
