/*
 * Picks the camera for the screen and turns world points into view positions. WorldToScreenPoint
 * scales the result of WorldToViewportPoint, which applies ViewMatrix and then ProjectionMatrix.
 * Nothing is cached: each call derives its matrices from the owner's pose, the fields and the
 * current pixel size.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kTinyDistance = 1e-6f;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("nearClip", &Camera::nearClip);
    schema.Field("farClip", &Camera::farClip);
    schema.Field("priority", &Camera::priority);
    schema.Field("layers", &Camera::layers);
    schema.Field("hiddenLayers", &Camera::hiddenLayers);
    schema.Field("background", &Camera::background);
    schema.Field("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // The >= lets a later camera win a tie: of priorities 0, 5 and 5, the third is chosen.
        if (!camera->target && (!main || camera->priority >= main->priority)) {
            main = camera;
        }
    }
    return main;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Vec2(Screen::Size());
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // In perspective w is the depth, which is zero level with the camera, so a tiny divisor stands
    // in. Behind the camera w is negative and x and y come out mirrored, so callers must check z.
    const float divisor = std::abs(clip.w) < kTinyDistance ? kTinyDistance : clip.w;
    return {Vec2(clip) / divisor / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

float Camera::ApparentHeight(Vec3 point, float size) const {
    // The straight distance, unlike the depth, does not change when the camera turns on the spot.
    const float distance = glm::length(Vec3(ViewMatrix() * Vec4(point, 1)));
    const float halfView = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With 60 degrees at 10 metres, half the view is 5.77, so 2 metres take 2 / 11.55, or about
    // 0.17.
    return size / std::max(2 * halfView, kTinyDistance);
}

Mat4 Camera::ViewMatrix() const {
    Mat4 pose = Owner().DrawMatrix();
    // Scale is stripped from the axes, or a scaled owner would change the size and distance of
    // everything seen.
    for (int axis = 0; axis < 3; ++axis) {
        pose[axis] = Vec4(Normalized(Vec3(pose[axis])), 0);
    }
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const Vec2 half(orthographicSize * Aspect(), orthographicSize);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

// Hiding outranks listing: a layer found in both lists is not seen.
bool Camera::Sees(int layer) const {
    return (layers.empty() || std::ranges::count(layers, layer) > 0) && std::ranges::count(hiddenLayers, layer) == 0;
}

namespace {

const Registration<Camera> registration;

}  // namespace

}  // namespace engine
