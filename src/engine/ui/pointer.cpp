/*
 * Turns the state of the fingers in each frame into pointer events for interface elements.
 * DispatchFingers makes a Touch when a finger comes down, which raycasts and keeps the handlers
 * found for pressing, clicking and dragging, each kind on its own object. From then on Follow
 * updates the event and sends it to those handlers, until the finger is lifted or cancelled and
 * the Touch is erased.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <map>

#include "engine/render/immediate_gui.h"
#include "engine/scene/engine.h"
#include "engine/ui/interface_tree.h"

namespace engine {

template <class Handler>
std::vector<Ref<Handler>> NearestHandlers(Ref<SceneObject> object) {
    std::vector<Ref<Handler>> handlers;
    for (; object && handlers.empty(); object = object->Parent()) {
        handlers = object->GetAll<Handler>();
        // An object whose handlers are all disabled counts as having none, so the search goes on
        // to its parent.
        std::erase_if(handlers, [](const Ref<Handler>& handler) {
            return !handler.template As<Component>()->ActiveAndEnabled();
        });
    }
    return handlers;
}

// The template's body is only visible here, so another handler type needs its own line.
template std::vector<Ref<PressHandler>> NearestHandlers(Ref<SceneObject>);
template std::vector<Ref<ClickHandler>> NearestHandlers(Ref<SceneObject>);
template std::vector<Ref<DragHandler>> NearestHandlers(Ref<SceneObject>);

namespace {

constexpr float kDragThreshold = 10;  // Pixels.

template <class Handler>
void Send(const std::vector<Ref<Handler>>& handlers, void (Handler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<Handler>& handler : handlers) {
        const Ref<Component> component = handler.template As<Component>();
        // Asked again for each handler, as an earlier callback may have disabled or destroyed it.
        if (component && component->ActiveAndEnabled()) {
            Guarded(component.Pointer(), [&] { ((*handler).*callback)(event); });
        }
    }
}

template <class Handler>
const SceneObject* ObjectOf(const std::vector<Ref<Handler>>& handlers) {
    return handlers.empty() || !handlers.front() ? nullptr : &handlers.front().template As<Component>()->Owner();
}

/// One finger, from coming down to being lifted.
class Touch {
public:
    explicit Touch(const Finger& finger) : event{finger.id, finger.position, Vec2(0), finger.position} {
        const Ref<SceneObject> hit = Service<InterfaceTree>().Raycast(finger.position);
        pressed = NearestHandlers<PressHandler>(hit);
        clicked = NearestHandlers<ClickHandler>(hit);
        dragged = NearestHandlers<DragHandler>(hit);
    }

    void Follow(const Finger& finger) {
        event.delta = finger.position - std::exchange(event.position, finger.position);
        if (finger.phase == FingerPhase::Began) {
            Send(pressed, &PressHandler::OnPointerDown, event);
        } else if (event.delta != Vec2(0)) {
            Move();
        }
        if (finger.phase == FingerPhase::Ended || finger.phase == FingerPhase::Cancelled) {
            Lift(finger.phase == FingerPhase::Ended);
        }
    }

private:
    void Move() {
        // Without DragsAtOnce, a distance of exactly 10 pixels, such as (6, 8) from the press,
        // does not start the drag yet.
        if (!dragging && ObjectOf(dragged) &&
            (dragged.front()->DragsAtOnce() || glm::distance(event.position, event.pressPosition) > kDragThreshold)) {
            dragging = true;
            if (ObjectOf(pressed) != ObjectOf(dragged)) {
                // The list is emptied as well, so Lift sends no second OnPointerUp. When one
                // object handles both, it stays pressed during the drag.
                Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp, event);
            }
            // A drag never ends in a click.
            clicked.clear();
            Send(dragged, &DragHandler::OnBeginDrag, event);
        }
        if (dragging) {
            Send(dragged, &DragHandler::OnDrag, event);
        }
    }

    void Lift(bool mayClick) {
        // Decided before OnPointerUp is sent, whose handlers may change what lies under the
        // finger.
        const bool clicks =
            mayClick && ObjectOf(clicked) &&
            ObjectOf(clicked) ==
                ObjectOf(NearestHandlers<ClickHandler>(Service<InterfaceTree>().Raycast(event.position)));
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (clicks) {
            Send(clicked, &ClickHandler::OnPointerClick, event);
        }
        if (dragging) {
            Send(dragged, &DragHandler::OnEndDrag, event);
        }
    }

    PointerEvent event;
    std::vector<Ref<PressHandler>> pressed;
    std::vector<Ref<ClickHandler>> clicked;
    std::vector<Ref<DragHandler>> dragged;
    bool dragging = false;
};

const RunLocal<std::map<FingerId, Touch>> touches;

void DispatchFingers() {
    for (const Finger& finger : Service<Devices>().Fingers()) {
        // A finger that comes down on the immediate GUI starts no Touch. Otherwise a Touch still
        // stored under the same id is replaced.
        if (finger.phase == FingerPhase::Began && !Service<ImmediateGui>().Covers(finger.position)) {
            touches->insert_or_assign(finger.id, Touch(finger));
        }
        if (const auto touch = touches->find(finger.id); touch != touches->end()) {
            touch->second.Follow(finger);
            if (finger.phase == FingerPhase::Ended || finger.phase == FingerPhase::Cancelled) {
                touches->erase(touch);
            }
        }
    }
}

const SystemRegistration system(Phase::Pointer, &DispatchFingers);

}  // namespace
}  // namespace engine
