#pragma once

#include <optional>

#include "engine/render/picture.h"
#include "engine/render/roster.h"

namespace engine {

/// Looks along its object's z. It draws to the screen or, with a `target`, into that picture.
/// A disabled camera draws nothing and still projects points.
class Camera final : public Roster<Camera> {
public:
    static void Describe(Schema<Camera>& schema);

    /// The one that draws the screen: of the enabled cameras without a target, that of the highest `priority`, and
    /// among equals the last enabled. May be empty.
    static Ref<Camera> Main();

    /// Degrees from the bottom of the view to its top.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClip() const { return nearClip; }
    /// Of the screen or of the target.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    /// x and y run from 0 at the bottom left of the view to 1 at its top right; z is metres ahead of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The share of the view's height that something `size` metres tall takes at `point`.
    float ApparentHeight(Vec3 point, float size) const;

    /// From where it is drawn, which lies between two physics steps.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Ref<RenderTexture> Target() const { return target; }
    /// Shown in place of the sky.
    std::optional<Color> Background() const { return background; }
    bool Sees(int layer) const;

private:
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of an orthographic view, in metres.
    float nearClip = 0.15f;
    float farClip = 1500;
    int priority = 0;
    std::vector<int> layers;  ///< The only layers it sees; empty for all.
    std::vector<int> hiddenLayers;
    std::optional<Color> background;
    Ref<RenderTexture> target;
};

}  // namespace engine
