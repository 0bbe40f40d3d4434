#pragma once

#include <fmt/format.h>

#include "engine/physics/collider.h"

namespace testing_support {

/// A fixed box made the way levels make them: a unit collider on a scaled object.
inline engine::Ref<engine::SceneObject> AddBox(engine::Vec3 centre, engine::Vec3 size,
                                               engine::Vec3 angles = engine::Vec3(0)) {
    const auto box = engine::SceneObject::Create("Box");
    box->SetPosition(centre);
    box->SetRotation(engine::Euler(angles));
    box->SetLocalScale(size);
    box->Add<engine::BoxCollider>();
    return box;
}

inline std::string Text(engine::Vec3 vector) {
    return fmt::format("[{}, {}, {}]", vector.x, vector.y, vector.z);
}

}  // namespace testing_support
