#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/shaders.h"

namespace engine {
namespace {

/// Texels along each side, 4 cm each over the usual 80 m; a layer takes 8 MB.
constexpr int kTexels = 2048;
/// Metres towards and away from the sun within which things cast shadows.
constexpr float kReach = 150;
/// The share of its width that the focus may stray before the map follows.
constexpr float kSlack = 0.1f;
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 2;

}  // namespace

ShadowMap::Layer::Layer(bool compared)
    : texture(gl::MakeTexture(gl::Unit::ShadowMap, glm::ivec2(kTexels), GL_DEPTH_COMPONENT16)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, compared ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

ShadowMap::ShadowMap()
    : program("", shaders::kShadowVertex, shaders::kShadowFragment),
      copy("", shaders::kWholeScreenVertex, shaders::kDepthCopyFragment) {}

void ShadowMap::Update(const WorldGeometry& geometry, Vec3 towardsSun, Vec3 focus, float width) {
    gl::Bind(gl::Unit::ShadowMap, 0);
    glViewport(0, 0, kTexels, kTexels);
    if (view.revision != geometry.MergedRevision() || view.towardsSun != towardsSun || view.width != width ||
        glm::distance(view.focus, focus) > width * kSlack) {
        view = {towardsSun, focus, width, geometry.MergedRevision()};
        Aim();
        glBindFramebuffer(GL_FRAMEBUFFER, settled.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(geometry.Merged());
        stale = {Vec3(-1), Vec3(1)};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, live.framebuffer);
    Restore(stale);
    stale = DrawCasters(geometry.Loose());
}

Mat4 ShadowMap::Matrix() const {
    return Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * toClip;
}

float ShadowMap::TexelSize() const {
    return view.width / kTexels;
}

void ShadowMap::Aim() {
    const Mat4 toSunSpace = glm::mat4_cast(glm::inverse(LookRotation(-view.towardsSun)));
    // Moving by whole texels keeps the edges of shadows where they were.
    const Vec3 centre = glm::round(Vec3(toSunSpace * Vec4(view.focus, 1)) / TexelSize()) * TexelSize();
    const Vec3 half{view.width / 2, view.width / 2, kReach};
    toClip = glm::translate(glm::scale(Mat4(1), 1.0f / half), -centre) * toSunSpace;
}

DrawBounds ShadowMap::DrawCasters(std::span<const Drawable> drawables) {
    program.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
    const Frustum frustum(toClip);
    DrawBounds touched;
    for (const Drawable& drawable : drawables) {
        if (drawable.surface->castsShadow && !drawable.Translucent() && frustum.Touches(drawable.bounds)) {
            program.Set("model", toClip * drawable.model);
            drawable.outline->Draw();
            touched.Include(drawable.bounds.Transformed(toClip));
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return touched;
}

void ShadowMap::Restore(const DrawBounds& patch) {
    if (patch.Empty()) {
        return;
    }
    const auto toTexels = [](Vec2 clip) { return glm::clamp(clip / 2.0f + 0.5f, 0.0f, 1.0f) * float{kTexels}; };
    const glm::ivec2 min = glm::floor(toTexels(patch.min));
    const glm::ivec2 max = glm::ceil(toTexels(patch.max));
    // Drawn rather than copied: a software renderer copies on this thread, once all that reads the live layer, the
    // last frame's world among it, is done.
    copy.Use();
    gl::Bind(gl::Unit::Picture, settled.texture);
    glDepthFunc(GL_ALWAYS);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    wholeScreen.Draw();
    gl::Bind(gl::Unit::Picture, 0);
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace engine
