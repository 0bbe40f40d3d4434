/*
 * Fits canvases and safe areas to the screen by turning pixel rectangles into the space of the
 * parent object. A canvas sets its own scale so that its units, as chosen by the scaler, fill the
 * screen, and does so once on enabling as well as whenever its layout rule runs.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/ui/interface_tree.h"

namespace engine {
namespace {

// With the parent at 100 and scaled by 2, pixels 0 to 1920 become -50 to 910. The parent's
// rotation is not considered, and without a positive scale the pixels are returned unchanged.
Rect InParentSpace(const Rect& pixels, const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) {
        return pixels;
    }
    const Vec2 scale(parent->WorldScale());
    const Vec2 origin(parent->Position());
    return scale.x > 0 && scale.y > 0 ? Rect{(pixels.min - origin) / scale, (pixels.max - origin) / scale} : pixels;
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Owner().Get<CanvasScaler>();
    if (!scaler) {
        return 1;
    }
    const Vec2 ratio = glm::max(Vec2(Screen::Size()), Vec2(1)) / glm::max(scaler->ReferenceResolution(), Vec2(1));
    // The smaller ratio lets both axes fit: 1920x1200 against 1920x1080 gives 1 and 1.11, so the
    // factor is 1 and the height grows to 1200 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() {
    Service<InterfaceTree>().Add(*this);
    // The elements in it may ask for their sizes as they wake.
    const Rect frame = *Constrain({});
    RectTransform::Of(Owner()).SetSlot(frame);
    Owner().SetLocalPosition({frame.Centre(), 0});
}

std::optional<Rect> Canvas::Constrain(const Rect&) {
    // At least one pixel, so that nothing below divides by zero.
    const Vec2 screen = glm::max(Vec2(Screen::Size()), Vec2(1));
    const Rect covering = InParentSpace({Vec2(0), screen}, Owner());
    const Vec2 units = screen / ScaleFactor();
    const Vec3 scale(covering.Size().x / units.x);
    if (Owner().LocalScale() != scale) {
        Owner().SetLocalScale(scale);
    }
    return Rect{-units * 0.5f, units * 0.5f}.Moved(covering.Centre());
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("interactable", &CanvasGroup::interactable);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    schema.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    schema.Operation("SetInteractable", &CanvasGroup::SetInteractable);
    schema.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

std::optional<Rect> SafeArea::Constrain(const Rect& frame) {
    const Vec2 margin = Screen::UnsafeMargin();
    if (margin == Vec2(0)) {
        return std::nullopt;
    }
    // Only ever shrinks the frame; one already within the margins keeps its size.
    return frame.Intersection(InParentSpace({margin, Vec2(Screen::Size()) - margin}, Owner()));
}

namespace {
const Registration<Canvas, CanvasScaler, CanvasGroup, RectMask, SafeArea> registration;
}

}  // namespace engine
