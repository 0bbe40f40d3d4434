#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Lines in the world that explain a probe or a path to a developer. Unless they are shown, they cost nothing.
class DebugLines {
public:
    /// Keeps the line for that much game time, and at least for this frame.
    static void Draw(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);
    static void SetShown(bool shown);

    /// For the renderer.
    static void Fill(DrawList& list);
};

}  // namespace engine
