#pragma once

// These fit the interface and the scenery to the screen once; they do not follow later changes of its size.

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace game {

/// Picks a canvas's reference resolution by the screen's aspect ratio, each time it is enabled.
class CanvasRedactor final : public Component {
public:
    static void Describe(Schema<CanvasRedactor>& schema);

private:
    void OnEnable() override;
    Vec2 ResolutionFor(float aspect) const;

    Ref<CanvasScaler> canvasScaler;
    Vec2 res4x3{2048, 1536};
    Vec2 res16x10{1920, 1200};
    Vec2 res16x9{1920, 1080};
    Vec2 res3x2{1920, 1280};
    Vec2 resX{2436, 1125};
};

/// Sets the reference resolution of the canvas on its object to `resolution` times `multiply`.
class CanvasResolutionMultiply final : public Component {
public:
    static void Describe(Schema<CanvasResolutionMultiply>& schema);

    void RefreshData() { canvasScaler->SetReferenceResolution(resolution * multiply); }

private:
    void OnWake() override;

    Vec2 resolution{1920, 1080};
    float multiply = 1;
    Ref<CanvasScaler> canvasScaler;
};

/// Sets the first level-of-detail switch of its object by the screen's aspect ratio.
class LodSaver final : public Component {
public:
    static void Describe(Schema<LodSaver>& schema);

    /// Runs in a straight line through the two distances at the two aspect ratios of `resolution`, and beyond them.
    float FirstLod() const;

private:
    void OnStart() override;

    Vec2 lodDistance{0.75f, 0.45f};
    Vec2 desktopLodDistance{0.45f, 0.1f};
    Vec2 resolution{1.5f, 2.2f};
};

}  // namespace game
