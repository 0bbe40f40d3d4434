#pragma once

// What nearly every component of the game needs, and the engine's names without their prefix.

#include "engine/content/asset.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace game {

using namespace engine;

}  // namespace game
