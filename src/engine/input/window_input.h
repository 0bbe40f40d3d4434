#pragma once

#include "engine/core/maths.h"

union SDL_Event;

namespace engine {

/// Starts listening for gamepads, once the window exists. Without support for them it logs one line and returns.
void OpenGamepads();

/// Turns one event of the window into reports to the run's Devices; other kinds of event are passed over.
/// `windowSize` is in the units of the event's coordinates, `screenSize` in pixels.
void HandleWindowEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

}  // namespace engine
