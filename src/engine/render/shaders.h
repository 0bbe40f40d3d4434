#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string_view>

/// GLSL ES 3.00 sources, private to the renderer. A software renderer runs both sides of every branch, so each
/// pattern is a program of its own, chosen by a definition.
namespace engine::shaders {

/// The `Frame` block of `kFrame`, in std140 layout.
struct FrameBlock {
    glm::mat4 viewProjection{1};
    glm::mat4 shadowMatrix{1};
    glm::vec4 eye{0};          ///< w: seconds, for water and clouds.
    glm::vec4 towardsSun{0};   ///< w: how far a surface is lifted for its shadow test, in metres.
    glm::vec4 sunColor{0};     ///< w: saturation, 1 as authored.
    glm::vec4 skyLight{0};     ///< w: share of windows that are lit.
    glm::vec4 groundLight{0};  ///< w: one texel of the shadow map, in texture coordinates.
    glm::vec4 zenith{0};
    glm::vec4 horizon{0};
    glm::vec4 haze{0};  ///< x: density a metre; y: top of the low mist; z: 1 / its depth; w: its strength.
    glm::vec4 cloudLight{0};
    glm::vec4 cloudShade{0};
};

/// Declarations and functions that every world shader begins with.
extern const std::string_view kFrame;

extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
/// One triangle over the whole viewport.
extern const std::string_view kWholeScreenVertex;
extern const std::string_view kEdgeFilterFragment;
extern const std::string_view kDepthCopyFragment;
extern const std::string_view kOverlayVertex;
extern const std::string_view kOverlayFragment;

}  // namespace engine::shaders
