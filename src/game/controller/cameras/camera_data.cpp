/*
 * Names the two values of a camera setting for its schema and registers the asset type.
 */
#include "game/controller/cameras/camera_data.h"

namespace game {

void CameraData::Describe(Schema<CameraData>& schema) {
    schema.Field("Offset", &CameraData::Offset);
    schema.Field("FieldOfView", &CameraData::FieldOfView);
}

namespace {
const Registration<CameraData> registration;
}  // namespace

}  // namespace game
