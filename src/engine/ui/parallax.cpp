#include "engine/ui/parallax.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace engine {

void ParallaxManager::Update() {
    constexpr float kResponse = 4;  // Per second.
    std::erase(layers, nullptr);
    if (layers.empty()) {
        return;
    }
    // Until the pointer has been seen it reads as the corner, which must not pull the view.
    const Vec2 pointer = Service<Devices>().PointerPosition();
    const Vec2 target = pointer == Vec2(0) ? Vec2(0) : pointer / glm::max(Vec2(Screen::Size()), Vec2(1)) * 2.0f - 1.0f;
    direction = Lerp(direction, glm::clamp(target, Vec2(-1), Vec2(1)), 1 - std::exp(-kResponse * Time::RealDelta()));
    for (const Ref<ParallaxLayer>& layer : std::vector(layers)) {
        if (layer) {
            Guarded(layer.As<Object>().Pointer(), [&] { layer->UpdateLayer(direction); });
        }
    }
}

namespace {
const SystemRegistration system(Phase::Animation, [] { Service<ParallaxManager>().Update(); });
}

}  // namespace engine
