#include "game/foundation/screen_adaptation.h"

#include "engine/render/level_of_detail.h"
#include "engine/render/screen.h"
#include "game/foundation/device_detector.h"

namespace game {

void CanvasRedactor::Describe(Schema<CanvasRedactor>& schema) {
    schema.Field("canvasScaler", &CanvasRedactor::canvasScaler);
    schema.Field("res4x3", &CanvasRedactor::res4x3);
    schema.Field("res16x10", &CanvasRedactor::res16x10);
    schema.Field("res16x9", &CanvasRedactor::res16x9);
    schema.Field("res3x2", &CanvasRedactor::res3x2);
    schema.Field("resX", &CanvasRedactor::resX);
}

void CanvasRedactor::OnEnable() {
    canvasScaler->SetReferenceResolution(ResolutionFor(Screen::Aspect()));
}

Vec2 CanvasRedactor::ResolutionFor(float aspect) const {
    const std::pair<float, Vec2> upToAspect[] = {{1.4f, res4x3}, {1.5f, res3x2}, {1.6f, res16x10}, {1.8f, res16x9}};
    for (const auto& [widest, resolution] : upToAspect) {
        if (aspect <= widest) {
            return resolution;
        }
    }
    return resX;
}

void CanvasResolutionMultiply::Describe(Schema<CanvasResolutionMultiply>& schema) {
    schema.Field("resolution", &CanvasResolutionMultiply::resolution);
    schema.Field("multiply", &CanvasResolutionMultiply::multiply);
    schema.Operation("RefreshData", &CanvasResolutionMultiply::RefreshData);
}

void CanvasResolutionMultiply::OnWake() {
    canvasScaler = Owner().Require<CanvasScaler>();
    RefreshData();
}

void LodSaver::Describe(Schema<LodSaver>& schema) {
    schema.Field("lodDistance", &LodSaver::lodDistance);
    schema.Field("desktopLodDistance", &LodSaver::desktopLodDistance);
    schema.Field("resolution", &LodSaver::resolution);
}

float LodSaver::FirstLod() const {
    const Vec2 distances = DeviceDetector::IsDesktop() ? desktopLodDistance : lodDistance;
    return glm::mix(distances.x, distances.y, (Screen::Aspect() - resolution.x) / (resolution.y - resolution.x));
}

void LodSaver::OnStart() {
    const Ref<LodGroup> loDgroup = Owner().Require<LodGroup>();
    if (std::vector<LodLevel> levels = loDgroup->Levels(); !levels.empty()) {
        levels.front().transitionHeight = FirstLod();
        loDgroup->SetLevels(std::move(levels));
    }
    loDgroup->RecalculateBounds();
}

namespace {

const Registration<CanvasRedactor, CanvasResolutionMultiply, LodSaver> registration;

}  // namespace
}  // namespace game
