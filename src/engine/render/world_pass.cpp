#include "engine/render/world_pass.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/render/level_of_detail.h"
#include "engine/render/particle_system.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

/// How far ahead of the viewer the middle of the shadow map lies, as a share of its width.
constexpr float kShadowLead = 0.25f;
/// Lifting a surface by this many shadow texels keeps it from shading itself.
constexpr float kShadowLift = 1.5f;
/// Seconds after which the shaders' clock starts again, before a float grows too coarse.
constexpr double kClockPeriod = 20000;
/// Pictures on surfaces are rasterised at their own size.
constexpr float kPictureScale = 1;
/// The clouds are soft enough to come from a picture of half the size, which takes a quarter of the memory.
constexpr float kCloudScale = 0.5f;
/// Metres from the eye to a solid's far side beyond which solids are drawn surface by surface, each surface front to
/// back, rather than all strictly front to back. A software renderer copies its state anew at each change of surface,
/// which was a fifth of its work on the main thread in a level, and what is far away covers little of the screen for
/// a nearer thing to have hidden.
constexpr float kGroupedBeyond = 80;

std::string Definitions(Pattern pattern, bool picture, bool lightMap) {
    std::string name = EnumName(pattern);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("#define {}\n{}{}{}", name, picture ? "#define PICTURE\n" : "",
                       lightMap ? "#define LIGHT_MAP\n" : "", shaders::kFrame);
}

Vec4 With(Color color, float w) {
    return color.WithAlpha(w).ToVec4();
}

}  // namespace

WorldPass::WorldPass(TextureCache& textures)
    : textures(textures),
      sky(shaders::kFrame, shaders::kSkyVertex, shaders::kSkyFragment),
      particles(shaders::kFrame, shaders::kParticleVertex, shaders::kParticleFragment) {}

void WorldPass::Prepare(const Camera& viewer) {
    atmosphere = Environment::Current();
    for (LodGroup* group : Roster<LodGroup>::All()) {
        group->ChooseLevel(viewer);
    }
    const Mat4 pose = glm::inverse(viewer.ViewMatrix());
    geometry.Update(pose[3]);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const Vec3 focus = pose * Vec4(0, 0, atmosphere.shadowWidth * kShadowLead, 1);
    shadows.Update(geometry, atmosphere.TowardsSun(), focus, atmosphere.shadowWidth);
}

WorldPass::Sight WorldPass::Survey(const Camera& camera) {
    Sight sight;
    sight.flipped = static_cast<bool>(camera.Target());
    sight.projection = Compose(Vec3(0), Quat(), {1, sight.flipped ? -1 : 1, 1}) * camera.ProjectionMatrix();
    sight.view = camera.ViewMatrix();
    sight.eye = glm::inverse(sight.view)[3];
    const Mat4 viewProjection = sight.projection * sight.view;
    const Frustum frustum(viewProjection);

    std::vector<Sighted>& solid = sight.solid;
    for (const auto* drawables : {&geometry.Merged(), &geometry.Loose()}) {
        for (const Drawable& drawable : *drawables) {
            if (camera.Sees(drawable.layer) && frustum.Touches(drawable.bounds)) {
                // Going by the far side draws props before the large things that they stand on and hide.
                const float reach = glm::distance(sight.eye, drawable.bounds.Centre()) + drawable.bounds.Radius();
                (drawable.Translucent() ? sight.translucent : solid).push_back({&drawable, reach});
            }
        }
    }
    std::ranges::stable_sort(solid, std::less(), &Sighted::reach);
    const auto near = [](const Sighted& s) { return s.reach < kGroupedBeyond; };
    GroupBySurface(std::ranges::partition_point(solid, near), solid.end());
    // What a camera draws into a picture is seldom large enough to be worth it.
    if (!sight.flipped) {
        LeaveOutHidden(solid, sight.eye, viewProjection);
    }
    LeaveOutUnseenClusters(sight, frustum, !sight.flipped);
    sight.nearCount = static_cast<std::size_t>(std::ranges::partition_point(solid, near) - solid.begin());
    std::ranges::stable_sort(sight.translucent, std::greater(), &Sighted::reach);
    return sight;
}

void WorldPass::Draw(const Camera& camera, const Sight& sight) {
    SetFrame(sight.eye, sight.projection * sight.view);
    const Color background = camera.Background().value_or(Color());
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    const std::span<const Sighted> solid = sight.solid;
    DrawSurfaces(solid.first(sight.nearCount), sight);
    // A software renderer fills in what is near, most of the picture, on its other threads while this one goes on
    // with what is far.
    glFlush();
    DrawSurfaces(solid.subspan(sight.nearCount), sight);

    glDepthMask(GL_FALSE);
    if (!camera.Background()) {
        DrawSky(glm::inverse(sight.projection * Mat4(glm::mat3(sight.view))));
    }
    glEnable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    DrawSurfaces(sight.translucent, sight);
    DrawParticles(camera);
    glDepthMask(GL_TRUE);
}

void WorldPass::LeaveOutHidden(std::vector<Sighted>& solid, Vec3 eye, const Mat4& viewProjection) {
    occlusion.Begin(viewProjection);
    for (const Sighted& sighted : solid) {
        for (const Mat4& box : sighted.drawable->occluders) {
            occlusion.AddBox(box, eye);
        }
    }
    // The rest keep their order, so that where two surfaces meet in one plane the same one is seen as before.
    std::erase_if(solid, [this](const Sighted& sighted) { return occlusion.Hides(sighted.drawable->bounds); });
}

void WorldPass::LeaveOutUnseenClusters(Sight& sight, const Frustum& frustum, bool occluded) {
    std::vector<Run>& runs = sight.runs;
    for (Sighted& sighted : sight.solid) {
        const std::span<const Cluster> clusters = sighted.drawable->clusters;
        const auto first = static_cast<std::uint32_t>(runs.size());
        std::size_t seen = 0;
        for (const Cluster& cluster : clusters) {
            if (!frustum.Touches(cluster.bounds) || (occluded && occlusion.Hides(cluster.bounds))) {
                continue;
            }
            ++seen;
            if (runs.size() > first && runs.back().firstIndex + runs.back().indexCount == cluster.firstIndex) {
                runs.back().indexCount += cluster.indexCount;
            } else {
                runs.push_back({cluster.firstIndex, cluster.indexCount});
            }
        }
        if (seen == 0 && !clusters.empty()) {
            sighted.drawable = nullptr;
        } else if (seen == clusters.size()) {
            runs.resize(first);  // All of it shows, or it has no clusters: one draw of the whole.
        } else {
            sighted.firstRun = first;
            sighted.runCount = static_cast<std::uint32_t>(runs.size()) - first;
        }
    }
    std::erase_if(sight.solid, [](const Sighted& sighted) { return sighted.drawable == nullptr; });
}

void WorldPass::SetFrame(Vec3 eye, const Mat4& viewProjection) {
    const shaders::FrameBlock frame{
        .viewProjection = viewProjection,
        .shadowMatrix = shadows.Matrix(),
        .eye = {eye, std::fmod(Time::Now(), kClockPeriod)},
        .towardsSun = {atmosphere.TowardsSun(), shadows.TexelSize() * kShadowLift},
        .sunColor = With(atmosphere.sunColor, PostProcessVolume::SaturationFactor()),
        .skyLight = With(atmosphere.skyLight, atmosphere.litWindows),
        .groundLight = With(atmosphere.groundLight, shadows.TexelSize() / atmosphere.shadowWidth),
        .zenith = atmosphere.zenith.ToVec4(),
        .horizon = atmosphere.horizon.ToVec4(),
        .haze = {1 / atmosphere.hazeDistance, atmosphere.mistTop, 1 / atmosphere.mistDepth, atmosphere.mist},
        .cloudLight = atmosphere.cloudLight.ToVec4(),
        .cloudShade = atmosphere.cloudShade.ToVec4(),
    };
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    gl::Bind(gl::Unit::ShadowMap, shadows.Depths());
}

void WorldPass::GroupBySurface(std::vector<Sighted>::iterator begin, std::vector<Sighted>::iterator end) {
    // Surfaces that share a program follow each other, which saves switching programs too. Among them, the surface
    // seen nearest comes first.
    std::map<const Surface*, std::ptrdiff_t> nearest;
    std::vector<std::tuple<ProgramKey, std::ptrdiff_t, Sighted>> keyed;
    for (auto sighted = begin; sighted != end; ++sighted) {
        const Surface* surface = sighted->drawable->surface;
        const std::ptrdiff_t rank = nearest.try_emplace(surface, sighted - begin).first->second;
        keyed.emplace_back(KeyOf(*surface), rank, *sighted);
    }
    std::ranges::stable_sort(keyed, std::less(),
                             [](const auto& entry) { return std::pair(get<0>(entry), get<1>(entry)); });
    std::ranges::transform(keyed, begin, [](const auto& entry) { return get<2>(entry); });
}

WorldPass::ProgramKey WorldPass::KeyOf(const Surface& surface) {
    return {surface.pattern, static_cast<bool>(surface.picture), static_cast<bool>(surface.lightMap)};
}

gl::Program& WorldPass::UseSurface(const Surface& surface) {
    const ProgramKey key = KeyOf(surface);
    auto found = surfacePrograms.find(key);
    if (found == surfacePrograms.end()) {
        found = surfacePrograms
                    .try_emplace(key, std::apply(Definitions, key), shaders::kSurfaceVertex, shaders::kSurfaceFragment)
                    .first;
    }
    gl::Program& program = found->second;
    program.Use();
    program.Set("accent", surface.accent.ToVec4());
    program.Set("patternShape", Vec4(surface.cell, surface.fill));
    program.Set("finish", Vec4(surface.gloss, surface.emission, surface.additive ? 1 : 0, 0));
    if (surface.picture) {
        textures.Bind(gl::Unit::Picture, surface.picture->TextureAt(kPictureScale));
    }
    if (surface.lightMap) {
        textures.Bind(gl::Unit::LightMap, surface.lightMap->TextureAt(kPictureScale));
    }
    return program;
}

void WorldPass::DrawSurfaces(std::span<const Sighted> sighted, const Sight& sight) {
    const Surface* inUse = nullptr;
    gl::Program* program = nullptr;
    for (const auto& [drawable, reach, firstRun, runCount] : sighted) {
        if (std::exchange(inUse, drawable->surface) != drawable->surface) {
            program = &UseSurface(*inUse);
        }
        const glm::mat3 linear(drawable->model);
        glFrontFace(sight.flipped == (glm::determinant(linear) < 0) ? GL_CW : GL_CCW);
        program->Set("model", drawable->model);
        program->Set("normalMatrix", glm::transpose(glm::inverse(linear)));
        program->Set("tint", (drawable->tint * inUse->color).ToVec4());
        if (runCount == 0) {
            drawable->triangles->Draw();
        }
        for (const Run& run : std::span(sight.runs).subspan(firstRun, runCount)) {
            drawable->triangles->Draw(run.firstIndex, run.indexCount);
        }
    }
}

void WorldPass::DrawSky(const Mat4& clipToDirection) {
    glDisable(GL_CULL_FACE);
    sky.Use();
    sky.Set("clipToDirection", clipToDirection);
    textures.Bind(gl::Unit::Picture, atmosphere.clouds ? atmosphere.clouds->TextureAt(kCloudScale) : clearSky);
    wholeScreen.Draw();
}

void WorldPass::DrawParticles(const Camera& camera) {
    struct Corner {
        Vec3 position;
        Vec4 spot;
        Vec4 color;
    };
    std::vector<Particle> alive;
    for (const ParticleSystem* system : Roster<ParticleSystem>::All()) {
        if (camera.Sees(system->Owner().Layer())) {
            system->Collect(alive);
        }
    }
    const glm::mat3 facing = glm::inverse(camera.ViewMatrix());
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : alive) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        const Vec4 color(Vec3(particle.color.ToVec4()) * particle.color.a, particle.additive ? 0 : particle.color.a);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec3 arm = facing * (particle.tumble * Vec3(corner * particle.size / 2.0f, 0));
            corners.push_back({particle.position + arm, {corner, particle.softness, particle.square ? 1 : 0}, color});
        }
    }
    glDisable(GL_CULL_FACE);
    particles.Use();
    particleQuads.Fill(std::as_bytes(std::span(corners)), indices, GL_STREAM_DRAW);
    particleQuads.Draw();
}

}  // namespace engine
