#pragma once

#include "engine/scene/engine.h"

namespace app {

/// Opens the window and runs frames in real time until the game quits; returns its exit status.
/// Throws when the window cannot be opened.
int RunInWindow(engine::Engine& engine);

}  // namespace app
