/*
 * Scrolls content by an offset from its top left corner. Drags, coasting and the wheel change that
 * offset through ScrollBy, while a position that is set becomes a pinned fraction instead. Arrange
 * turns either one into the slot of the first child and measures the range, so input between
 * layouts is clamped to the range of the last one.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/interface_tree.h"

namespace engine {
namespace {

// Speed decays as exp(-4t): a fling at 1000 units per second covers roughly 250 units and rests
// after about 1.3 seconds.
constexpr float kFriction = 4;        // Per second.
constexpr float kFlingResponse = 20;  // Per second.
constexpr float kRestingSpeed = 5;
constexpr float kUnitsPerNotch = 120;

}  // namespace

void ScrollRect::Describe(Schema<ScrollRect>& schema) {
    schema.Field("horizontal", &ScrollRect::horizontal);
    schema.Field("vertical", &ScrollRect::vertical);
    schema.Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    schema.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnFrame() {
    const float seconds = Time::RealDelta();
    if (dragging && seconds > 0) {
        // At 60 frames per second this goes a third of the way to the frame's drag speed, so a
        // single uneven frame does not decide the fling.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, Vec2(0)) / seconds, kFlingResponse * seconds);
    } else if (glm::length(velocity) > kRestingSpeed) {
        ScrollBy(velocity * seconds);
        velocity *= std::exp(-kFriction * seconds);
    }
    FollowWheel();
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = draggedThisFrame = Vec2(0);
}

void ScrollRect::OnDrag(const PointerEvent& eventData) {
    const RectTransform& rect = RectTransform::Of(Owner());
    const Vec2 moved =
        rect.ScreenToLocal(eventData.position) - rect.ScreenToLocal(eventData.position - eventData.delta);
    if (IsFinite(Vec3(moved, 0))) {
        draggedThisFrame += Vec2(-moved.x, moved.y);
        ScrollBy({-moved.x, moved.y});
    }
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::Arrange(const Rect& rect, std::span<RectTransform* const> children) {
    if (children.empty()) {
        return;
    }
    RectTransform& content = *children.front();
    const Vec2 size = content.WantedSize(rect.Size());
    range = glm::max(size - rect.Size(), Vec2(0)) * Vec2(horizontal, vertical);
    offset = pinned ? *pinned * range : glm::min(offset, range);
    // Without a range on an axis, the pivot shares out the spare room. With one, content 1000 high
    // in a window of 300 has a range of 700: offset 0 aligns the top edges and 700 the bottom
    // edges.
    Vec2 corner = rect.min + (rect.Size() - size) * content.Pivot();
    corner.x = range.x > 0 ? rect.min.x - offset.x : corner.x;
    corner.y = range.y > 0 ? rect.max.y - size.y + offset.y : corner.y;
    content.SetSlot({corner, corner + size});
}

float ScrollRect::Fraction(int axis) const {
    return pinned ? (*pinned)[axis] : InverseLerp(0, range[axis], offset[axis]);
}

// Pins both axes, the other one at its present fraction. The velocity must go too, since coasting
// would call ScrollBy, which drops the pin.
void ScrollRect::Pin(int axis, float fraction) {
    pinned = Vec2(Fraction(0), Fraction(1));
    (*pinned)[axis] = fraction > 0 ? std::min(fraction, 1.0f) : 0;
    velocity = Vec2(0);
}

void ScrollRect::ScrollBy(Vec2 distance) {
    pinned.reset();
    offset = glm::clamp(offset + distance, Vec2(0), range);
}

void ScrollRect::FollowWheel() {
    const Devices& devices = Service<Devices>();
    if (devices.Wheel() == Vec2(0)) {
        return;
    }
    const Ref<SceneObject> hit = Service<InterfaceTree>().Raycast(devices.PointerPosition());
    if (hit && hit->GetInParent<ScrollRect>().Pointer() == this) {
        const Vec2 distance = Vec2(devices.Wheel().x, -devices.Wheel().y) * kUnitsPerNotch;
        velocity = Vec2(0);
        // A window that scrolls only sideways also takes the vertical wheel: one notch down moves
        // it 120 units right.
        ScrollBy(vertical ? distance : Vec2(distance.x + distance.y, 0));
    }
}

namespace {
const Registration<ScrollRect> registration;
}

}  // namespace engine
