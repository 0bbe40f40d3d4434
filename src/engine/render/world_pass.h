#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_map.h"
#include "engine/render/texture_cache.h"
#include "engine/render/world_geometry.h"

namespace engine {

/// Draws what a camera sees: solids, sky, then all that is translucent. Private to the renderer.
class WorldPass {
public:
    explicit WorldPass(TextureCache& textures);

    /// Brings geometry and shadows up to date for this frame, at their best for `viewer`.
    void Prepare(const Camera& viewer);
    /// Draws into the bound framebuffer.
    void Draw(const Camera& camera);

private:
    struct Sighted {
        const Drawable* drawable;
        float reach;  ///< Metres from the eye to its far side.
        /// Of `runs`, those to draw; with none, all of its triangles.
        std::uint32_t firstRun = 0;
        std::uint32_t runCount = 0;
    };

    /// Triangles next to each other in a solid's index buffer.
    struct Run {
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// By pattern, picture and light map.
    using ProgramKey = std::tuple<Pattern, bool, bool>;

    static void GroupBySurface(std::vector<Sighted>::iterator begin, std::vector<Sighted>::iterator end);
    static ProgramKey KeyOf(const Surface& surface);
    /// Leaves out the solids that large boxes nearer the eye hide, before the driver sets up their triangles.
    void LeaveOutHidden(std::vector<Sighted>& solid, Vec3 eye, const Mat4& viewProjection);
    /// Draws only those clusters of merged solids that are in view and, with `occluded`, not hidden either.
    void LeaveOutUnseenClusters(std::vector<Sighted>& solid, const Frustum& frustum, bool occluded);
    void SetFrame(Vec3 eye, const Mat4& viewProjection);
    gl::Program& UseSurface(const Surface& surface);
    void DrawSurfaces(std::span<const Sighted> sighted);
    void DrawSky(const Mat4& clipToDirection);
    void DrawParticles(const Camera& camera);

    TextureCache& textures;
    Atmosphere atmosphere;
    bool flipped = false;
    WorldGeometry geometry;
    ShadowMap shadows;
    OcclusionBuffer occlusion;
    std::vector<Run> runs;
    gl::Object frameBlock{gl::Kind::Buffer};
    std::map<ProgramKey, gl::Program> surfacePrograms;
    gl::Program sky;
    gl::Program particles;
    gl::Object noVertices{gl::Kind::VertexArray};
    gl::Triangles particleQuads{3, 4, 4};
    std::shared_ptr<const Texture> clearSky = std::make_shared<Texture>(glm::ivec2(1));
};

}  // namespace engine
