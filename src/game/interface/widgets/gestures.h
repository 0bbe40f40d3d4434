#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/prelude.h"

namespace game {

using SwipeEvent = AuthoredEvent<bool>;

/// Turns a press and its release into one swipe: horizontal (true is leftwards) or else vertical (true is downwards).
class SwipeImage final : public Component, public PressHandler {
public:
    static void Describe(Schema<SwipeImage>& schema);
    void SetSwipe(Vec2 aPoint, Vec2 bPoint);

    SwipeEvent eventHorizontal;
    SwipeEvent eventVertical;

private:
    /// A swipe is longer than this many pixels.
    static constexpr float LENGHT_SWIPE = 100;

    void OnPointerDown(const PointerEvent& eventData) override { Start = eventData.position; }
    void OnPointerUp(const PointerEvent& eventData) override;

    Vec2 Start{0};
    Vec2 End{0};
};

/// Follows the pointer once it has been held for a moment.
class DragDropItem final : public Component, public PressHandler, public DragHandler {
private:
    /// Real seconds.
    static constexpr float MIN_TIME_TO_DRAG = 1;

    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;

    float timeHold = 0;
    bool pressed = false;
};

/// A place on which an element may be dropped.
class RectSlot final : public Component {
public:
    Ref<engine::RectTransform> RectTransform() const { return engine::RectTransform::Of(Owner()); }
};

/// Lists the slots that are active in the scene when it wakes.
class SlotsContainer final : public Component {
public:
    std::vector<Ref<RectSlot>> RectSlots;

private:
    void OnWake() override { RectSlots = Scene::FindAll<RectSlot>(); }
};

/// When released, glides onto the nearest active slot within reach and becomes its child.
class DropToSlotLerp final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<DropToSlotLerp>& schema);

    /// Ends a move where it is; the element still joins the slot.
    void StopLerp() { _lerping = false; }
    /// Its own when no slot is within reach.
    Ref<RectTransform> GetNearestRectTransform() const;
    Routine LerpToTarget();

private:
    /// Pixels.
    static constexpr float MIN_DISTANCE_LERP = 250;

    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override { StopLerp(); }
    void OnDrag(const PointerEvent&) override { StopLerp(); }
    void OnPointerUp(const PointerEvent& eventData) override;

    Ref<RectTransform> target;
    Ref<RectTransform> rectTransform;
    Ref<SlotsContainer> _allSlots;
    bool _lerping = false;
};

}  // namespace game
