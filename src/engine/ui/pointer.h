#pragma once

// A finger (or the mouse) belongs to the element that it comes down on, until it is lifted. Each kind of event goes to
// the nearest object, from that element upwards, with an enabled component of the matching interface below. Such an
// object catches the pointer in its rectangle even when it has no graphic.

#include "engine/input/devices.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    FingerId finger = kMouseFinger;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& eventData) = 0;
    /// Wherever the finger is by then; also when another object takes it over for a drag.
    virtual void OnPointerUp(const PointerEvent& eventData) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The finger came down on it and was lifted on it.
    virtual void OnPointerClick(const PointerEvent& eventData) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*eventData*/) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent& /*eventData*/) {}
    virtual void OnEndDrag(const PointerEvent& /*eventData*/) {}
    /// True begins the drag at the first movement; otherwise a few pixels are allowed for an unsteady tap.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

/// The enabled handlers on the nearest object that has any, from `object` upwards.
template <class Handler>
std::vector<Ref<Handler>> NearestHandlers(Ref<SceneObject> object);

}  // namespace engine
