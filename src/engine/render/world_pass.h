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

    struct Sighted {
        const Drawable* drawable;
        float reach;  ///< Metres from the eye to its far side.
        /// Of its sight's `runs`, those to draw; with none, all of its triangles.
        std::uint32_t firstRun = 0;
        std::uint32_t runCount = 0;
    };

    /// Triangles next to each other in a solid's index buffer.
    struct Run {
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// What a camera sees, in the order that it is drawn. It holds until the geometry is next brought up to date.
    struct Sight {
        Mat4 projection{1};
        Mat4 view{1};
        Vec3 eye{0};
        /// A texture's top row comes first, a framebuffer's bottom row.
        bool flipped = false;
        /// The near ones front to back, then the far ones surface by surface.
        std::vector<Sighted> solid;
        std::size_t nearCount = 0;
        /// Back to front.
        std::vector<Sighted> translucent;
        std::vector<Run> runs;
    };

    /// Brings geometry and shadows up to date for this frame, at their best for `viewer`.
    void Prepare(const Camera& viewer);
    /// Works out what `camera` sees, without drawing.
    Sight Survey(const Camera& camera);
    /// Draws what `camera` sees into the bound framebuffer.
    void Draw(const Camera& camera, const Sight& sight);
    void Draw(const Camera& camera) { Draw(camera, Survey(camera)); }

private:
    /// By pattern, picture and light map.
    using ProgramKey = std::tuple<Pattern, bool, bool>;

    static void GroupBySurface(std::vector<Sighted>::iterator begin, std::vector<Sighted>::iterator end);
    static ProgramKey KeyOf(const Surface& surface);
    /// Leaves out the solids that large boxes nearer the eye hide, before the driver sets up their triangles.
    void LeaveOutHidden(std::vector<Sighted>& solid, Vec3 eye, const Mat4& viewProjection);
    /// Draws only those clusters of merged solids that are in view and, with `occluded`, not hidden either.
    void LeaveOutUnseenClusters(Sight& sight, const Frustum& frustum, bool occluded);
    void SetFrame(Vec3 eye, const Mat4& viewProjection);
    gl::Program& UseSurface(const Surface& surface);
    void DrawSurfaces(std::span<const Sighted> sighted, const Sight& sight);
    void DrawSky(const Mat4& clipToDirection);
    void DrawParticles(const Camera& camera);

    TextureCache& textures;
    Atmosphere atmosphere;
    WorldGeometry geometry;
    ShadowMap shadows;
    OcclusionBuffer occlusion;
    gl::Object frameBlock{gl::Kind::Buffer};
    std::map<ProgramKey, gl::Program> surfacePrograms;
    gl::Program sky;
    gl::Program particles;
    gl::WholeScreen wholeScreen;
    gl::Triangles particleQuads{3, 4, 4};
    std::shared_ptr<const Texture> clearSky = std::make_shared<Texture>(glm::ivec2(1));
};

}  // namespace engine
