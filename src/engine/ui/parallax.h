#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

/// Something that shifts as the player looks around.
class ParallaxLayer {
public:
    /// Once a frame. Each axis of `dir` lies between -1 and 1; right and up are positive.
    virtual void UpdateLayer(Vec2 dir) = 0;

protected:
    ~ParallaxLayer() = default;
};

/// Moves its layers by a view direction that eases after the pointer: `Service<ParallaxManager>()`.
class ParallaxManager {
public:
    void Register(Ref<ParallaxLayer> layer) { layers.push_back(layer); }
    void Unregister(Ref<ParallaxLayer> layer) { std::erase(layers, layer); }
    /// For the frame loop.
    void Update();

private:
    std::vector<Ref<ParallaxLayer>> layers;
    Vec2 direction{0};
};

}  // namespace engine
