/*
 * Finds interface objects by name and judges whether a tap would get through to them. Names are
 * matched from the last one upwards through the parents; reach is judged by a raycast at the
 * object's centre, compared with the handlers that would take the click. Answers hold for the
 * moment and must be asked for again once the interface has moved.
 */
#include "playtest/interface_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/interface_tree.h"
#include "engine/ui/selectable.h"

namespace playtest {

using namespace engine;

// For "Card/Buy", an object Buy under Card/Panel matches: Panel fails, then Card succeeds. Without
// a slash, npos + 1 wraps to 0 and the whole name is compared.
bool IsCalled(const SceneObject& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1)) {
        return false;
    }
    // The names before it may skip levels.
    for (Ref<SceneObject> above = object.Parent(); above && slash != name.npos; above = above->Parent()) {
        if (IsCalled(*above, name.substr(0, slash))) {
            return true;
        }
    }
    return slash == name.npos;
}

std::vector<Ref<SceneObject>> FindShown(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    for (const InterfaceTree::Shown& element : Service<InterfaceTree>().VisibleElements()) {
        if (IsCalled(*element.object, name)) {
            // The elements come back to front; inserting at the start turns them round.
            found.insert(found.begin(), element.object);
        }
    }
    if (found.empty()) {
        throw std::runtime_error(fmt::format("no {} is shown", name));
    }
    return found;
}

Vec2 CentreOf(SceneObject& object) {
    return RectTransform::Of(object).ScreenRect().Centre();
}

bool IsReachable(SceneObject& object) {
    const Vec2 centre = CentreOf(object);
    const Ref<SceneObject> hit = Service<InterfaceTree>().Raycast(centre);
    if (!hit || !Rect{Vec2(0), Vec2(Screen::Size())}.Contains(centre)) {
        return false;
    }
    const std::vector<Ref<ClickHandler>> wanted = NearestHandlers<ClickHandler>(object);
    // A control's own handlers must take the click, since another control nested at its centre
    // would also count as within it.
    if (object.Get<ClickHandler>()) {
        return wanted == NearestHandlers<ClickHandler>(hit) && !wanted.empty();
    }
    // For a plain object such as a label, hitting the background of its button is enough. Two
    // empty lists would be equal too, hence the test.
    return hit->IsWithin(object) || (!wanted.empty() && wanted == NearestHandlers<ClickHandler>(hit));
}

Ref<SceneObject> FindReachable(std::string_view name) {
    const std::vector<Ref<SceneObject>> shown = FindShown(name);
    const auto reachable = std::ranges::find_if(shown, [](const auto& object) { return IsReachable(*object); });
    if (reachable != shown.end()) {
        return *reachable;
    }
    const Ref<SceneObject> cover = Service<InterfaceTree>().Raycast(CentreOf(*shown.front()));
    throw std::runtime_error(fmt::format("{} is out of reach; at its centre lies {}", shown.front()->Path(),
                                         cover ? cover->Path() : "nothing that takes a tap"));
}

std::vector<Ref<SceneObject>> TappableControls() {
    std::vector<Ref<SceneObject>> controls;
    for (const InterfaceTree::Shown& element : Service<InterfaceTree>().VisibleElements()) {
        const Ref<Selectable> control = element.object->Get<Selectable>();
        // A Selectable decides alone: one that refuses input is left out even if it has a
        // ClickHandler.
        if ((control ? control->AcceptsInput() : static_cast<bool>(element.object->Get<ClickHandler>())) &&
            IsReachable(*element.object)) {
            controls.push_back(element.object);
        }
    }
    return controls;
}

}  // namespace playtest
