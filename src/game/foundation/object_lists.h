#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Activates or deactivates every object of an authored list, passing over empty entries.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace game
