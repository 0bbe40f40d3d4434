/*
 * Turns presses, drags and releases into swipe events, held drags and drops onto slots. A swipe is
 * judged at release from its two end points. A drop picks its slot at release, and a routine
 * glides there over several frames until a new press or drag clears the flag that it tests.
 */
#include "game/interface/widgets/gestures.h"

namespace game {

void SwipeImage::Describe(Schema<SwipeImage>& schema) {
    schema.Field("eventHorizontal", &SwipeImage::eventHorizontal);
    schema.Field("eventVertical", &SwipeImage::eventVertical);
}

// The horizontal axis is tested first, so a long diagonal raises one event. From (300, 100) to
// (150, 90) the difference is (150, 10), and eventHorizontal gets true.
void SwipeImage::SetSwipe(Vec2 aPoint, Vec2 bPoint) {
    const Vec2 backwards = aPoint - bPoint;
    if (std::abs(backwards.x) > LENGHT_SWIPE) {
        eventHorizontal(backwards.x > 0);
    } else if (std::abs(backwards.y) > LENGHT_SWIPE) {
        eventVertical(backwards.y > 0);
    }
}

void SwipeImage::OnPointerUp(const PointerEvent& eventData) {
    End = eventData.position;
    SetSwipe(Start, End);
}

void DragDropItem::OnFrame() {
    if (pressed) {
        timeHold += Time::RealDelta();
    }
}

void DragDropItem::OnPointerUp(const PointerEvent&) {
    pressed = false;
    timeHold = 0;
}

void DragDropItem::OnDrag(const PointerEvent&) {
    if (timeHold >= MIN_TIME_TO_DRAG) {
        Owner().SetPosition({Service<Devices>().PointerPosition(), 0});
    }
}

void DropToSlotLerp::Describe(Schema<DropToSlotLerp>& schema) {
    schema.Operation("StopLerp", &DropToSlotLerp::StopLerp);
}

Ref<RectTransform> DropToSlotLerp::GetNearestRectTransform() const {
    Ref<RectTransform> best = rectTransform;
    // Distances are compared as squares, so the reach of 250 becomes 62500; a slot exactly that
    // far away is left out.
    float bestSquared = MIN_DISTANCE_LERP * MIN_DISTANCE_LERP;
    for (const Ref<RectSlot>& slot : _allSlots->RectSlots) {
        // The list is not renewed, so a slot may have been destroyed or switched off since.
        if (!slot || !slot->Owner().ActiveSelf()) {
            continue;
        }
        const Vec3 away = slot->Owner().Position() - Owner().Position();
        if (glm::dot(away, away) < bestSquared) {
            bestSquared = glm::dot(away, away);
            best = slot->RectTransform();
        }
    }
    return best;
}

Routine DropToSlotLerp::LerpToTarget() {
    _lerping = true;
    for (float elapsed = 0; elapsed < 1 && _lerping; elapsed += Time::Delta()) {
        // Each step starts from the current place, so the glide eases: at elapsed 0.5 it covers
        // half of what is left.
        Owner().SetPosition(Lerp(Owner().Position(), target->Owner().Position(), elapsed));
        co_await NextFrame();
    }
    // A later release may have found no slot.
    if (target != rectTransform) {
        Owner().SetParent(target->Owner());
    }
}

void DropToSlotLerp::OnStart() {
    rectTransform = RectTransform::Of(Owner());
    _allSlots = Scene::Find<SlotsContainer>();
}

void DropToSlotLerp::OnPointerUp(const PointerEvent&) {
    target = GetNearestRectTransform();
    if (target != rectTransform) {
        StartRoutine(LerpToTarget());
    }
}

namespace {
const Registration<SwipeImage, DragDropItem, RectSlot, SlotsContainer, DropToSlotLerp> registration;
}

}  // namespace game
