#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace playtest {

/// Whether the object's path ends in `name`, which may be several names: "Card/Buy".
bool IsCalled(const engine::SceneObject& object, std::string_view name);
/// The visible interface objects of that name, frontmost first. Throws when there is none.
std::vector<engine::Ref<engine::SceneObject>> FindShown(std::string_view name);
/// In pixels.
engine::Vec2 CentreOf(engine::SceneObject& object);
/// Whether a finger at its centre would come down on it, on a part of it, or on the control that it is a part of.
bool IsReachable(engine::SceneObject& object);
/// The frontmost reachable object of that name. Throws, saying what covers it, when there is none.
engine::Ref<engine::SceneObject> FindReachable(std::string_view name);
/// The controls that a tap would work now, back to front.
std::vector<engine::Ref<engine::SceneObject>> TappableControls();

}  // namespace playtest
