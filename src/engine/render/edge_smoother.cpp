/*
 * Redirects the world's drawing into an offscreen target and then brings it to the given
 * framebuffer with softened edges. Begin chooses between multisampling and a filter, and Finish
 * follows whichever target Begin left in place, so the two must be called in that order.
 */
#include "engine/render/edge_smoother.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

void CopyColor(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

EdgeSmoother::EdgeSmoother() : filter("", shaders::kWholeScreenVertex, shaders::kEdgeFilterFragment) {}

void EdgeSmoother::Begin(glm::ivec2 size, Smoothing smoothing) {
    // A new size replaces the plain target and drops the multisampled one, which is rebuilt below
    // if needed.
    if (!plain || plain->Size() != size) {
        texture = gl::MakeTexture(gl::Unit::Picture, size, GL_RGBA8);
        plain.emplace(size, texture, 0);
        multisampled.reset();
    }
    if (smoothing == Smoothing::Filter) {
        multisampled.reset();
    } else if (!multisampled) {
        multisampled.emplace(size, 0, kSamples);
    }
    // Unbinds the picture, because sampling a texture while drawing into it is undefined.
    gl::Bind(gl::Unit::Picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, (multisampled ? multisampled : plain)->Framebuffer());
    glViewport(0, 0, size.x, size.y);
}

void EdgeSmoother::Finish(GLuint framebuffer) {
    if (multisampled) {
        // Samples can be resolved only into the same format, which the window may not have.
        CopyColor(multisampled->Framebuffer(), plain->Framebuffer(), plain->Size());
        // The samples are resolved by now, so this copy may convert to the window's format.
        CopyColor(plain->Framebuffer(), framebuffer, plain->Size());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The filtered picture must replace every pixel, whatever depth or alpha is there. Neither
    // state is turned back on here.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    filter.Use();
    // The size of one pixel in texture coordinates: 1000 by 500 gives (0.001, 0.002).
    filter.Set("pixel", glm::vec4(1.0f / glm::vec2(plain->Size()), 0, 0));
    gl::Bind(gl::Unit::Picture, texture);
    wholeScreen.Draw();
}

}  // namespace engine
