#pragma once

#include "engine/core/maths.h"
#include "engine/core/run.h"

namespace engine {

/// What the game is drawn on. Asking needs no display.
class Screen {
public:
    /// In pixels.
    static glm::ivec2 Size() { return Service<State>().size; }
    static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
    /// For the window, when it has been resized.
    static void SetSize(glm::ivec2 size) { Service<State>().size = glm::max(size, 1); }
    /// Pixels on each side that a notch or a rounded corner may hide. A desktop has none.
    static Vec2 UnsafeMargin() { return Service<State>().unsafeMargin; }
    static void SetUnsafeMargin(Vec2 pixels) { Service<State>().unsafeMargin = pixels; }

private:
    struct State {
        Vec2 unsafeMargin{0};
        glm::ivec2 size{Run::Options().screenWidth, Run::Options().screenHeight};
    };
};

}  // namespace engine
