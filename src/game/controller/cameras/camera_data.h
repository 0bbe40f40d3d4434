#pragma once

#include "game/prelude.h"

namespace game {

/// One setting of the camera rig, which an ability, an area or a zoom hands to it.
class CameraData final : public DataAsset {
public:
    static void Describe(Schema<CameraData>& schema);

    /// x and y: the pivot's place beside and above the target's feet. z: the camera's place along the pivot's forward
    /// axis, negative behind it.
    Vec3 Offset{0};
    float FieldOfView = 60;
};

}  // namespace game
