#pragma once

#include <optional>

#include "engine/render/gl.h"
#include "engine/render/world_geometry.h"

namespace engine {

/// The sun's depth map. The merged world is drawn into it only when the viewer has moved far; each frame only mends
/// the patch where loose things stood and draws them anew. Private to the renderer.
class ShadowMap {
public:
    ShadowMap();

    /// Covers a square of `width` metres about `focus`, as the sun sees it. Changes the framebuffer and the viewport.
    void Update(const WorldGeometry& geometry, Vec3 towardsSun, Vec3 focus, float width);

    GLuint Depths() const { return live.texture; }
    /// From the world to texture coordinates and depth.
    Mat4 Matrix() const;
    /// In metres.
    float TexelSize() const;

private:
    struct Layer {
        /// Only the live layer is sampled for shadows; the settled one is copied from.
        explicit Layer(bool compared);

        gl::Object texture;
        gl::Object framebuffer{gl::Kind::Framebuffer};
    };

    /// What the settled layer was drawn for.
    struct View {
        Vec3 towardsSun{0};
        Vec3 focus{0};
        float width = 0;
        int revision = -1;
    };

    void Aim();
    /// Returns the part of clip space that it touched.
    DrawBounds DrawCasters(std::span<const Drawable> drawables);
    void Restore(const DrawBounds& patch);

    gl::Program program;
    gl::Program copy;
    gl::WholeScreen wholeScreen;
    Layer settled{false};
    Layer live{true};
    View view;
    Mat4 toClip{1};
    DrawBounds stale;
};

}  // namespace engine
