/*
 * Ties authored camera values to the names their schemas know them by. The groups for running,
 * idling and obstacles each describe themselves and are then fields of one asset, while the
 * detector's values form a second asset. Nothing here reads or checks a value.
 */
#include "game/controller/cameras/camera_settings.h"

namespace game {

// These are references to objects and a camera, not values, and any of them may be left empty as
// far as this type is concerned.
void CameraLink::Describe(Schema<CameraLink>& schema) {
    schema.Field("follow", &CameraLink::follow);
    schema.Field("lookAt", &CameraLink::lookAt);
    schema.Field("miniMapCam", &CameraLink::miniMapCam);
}

// Each string repeats its member's name but is separate from it, so renaming the member alone
// leaves the schema's name unchanged.
void RunCameraSettings::Describe(Schema<RunCameraSettings>& schema) {
    schema.Field("cameraLookAt", &RunCameraSettings::cameraLookAt);
    schema.Field("baseRotation", &RunCameraSettings::baseRotation);
    schema.Field("boundY", &RunCameraSettings::boundY);
    schema.Field("boundZ", &RunCameraSettings::boundZ);
    schema.Field("YTurnSpeed", &RunCameraSettings::YTurnSpeed);
    schema.Field("rotationSpeed", &RunCameraSettings::rotationSpeed);
    schema.Field("shiftUp", &RunCameraSettings::shiftUp);
}

// The look-at point has the same name as in the running group; the two are separate fields, and a
// change to one does not reach the other.
void IdleCameraSettings::Describe(Schema<IdleCameraSettings>& schema) {
    schema.Field("cameraLookAt", &IdleCameraSettings::cameraLookAt);
    schema.Field("baseY", &IdleCameraSettings::baseY);
    schema.Field("baseAngle", &IdleCameraSettings::baseAngle);
    schema.Field("XZTurnSpeed", &IdleCameraSettings::XZTurnSpeed);
    schema.Field("rotationSpeed", &IdleCameraSettings::rotationSpeed);
    schema.Field("rotationRadius", &IdleCameraSettings::rotationRadius);
    schema.Field("timeForIdle", &IdleCameraSettings::timeForIdle);
}

void ObstacleCameraSettings::Describe(Schema<ObstacleCameraSettings>& schema) {
    schema.Field("layer", &ObstacleCameraSettings::layer);
    schema.Field("minDistanceForObstacle", &ObstacleCameraSettings::minDistanceForObstacle);
}

// Each of these fields is a struct held by value whose parts are named by its own Describe above,
// so a new part is added there and not here.
void CameraSettings::Describe(Schema<CameraSettings>& schema) {
    schema.Field("runCameraSettings", &CameraSettings::runCameraSettings);
    schema.Field("idleCameraSettings", &CameraSettings::idleCameraSettings);
    schema.Field("obstacleCameraSettings", &CameraSettings::obstacleCameraSettings);
}

void ObjectDetectorSettings::Describe(Schema<ObjectDetectorSettings>& schema) {
    schema.Field("targetLayers", &ObjectDetectorSettings::targetLayers);
    schema.Field("countHits", &ObjectDetectorSettings::countHits);
    schema.Field("checkingDistance", &ObjectDetectorSettings::checkingDistance);
    schema.Field("checkingHeight", &ObjectDetectorSettings::checkingHeight);
    schema.Field("lengthVerticalRayCast", &ObjectDetectorSettings::lengthVerticalRayCast);
    schema.Field("verticalSensitivityChecker", &ObjectDetectorSettings::verticalSensitivityChecker);
    schema.Field("sensitivityChecksLowerHeight", &ObjectDetectorSettings::sensitivityChecksLowerHeight);
    schema.Field("distanceCheckBetweenPoints", &ObjectDetectorSettings::distanceCheckBetweenPoints);
    schema.Field("thicknessSensitivityChecker", &ObjectDetectorSettings::thicknessSensitivityChecker);
}

namespace {

// Constructing this object registers the types, so no other code has to name it. The three nested
// groups are absent because they are neither components nor assets and exist here only inside
// CameraSettings.
const Registration<CameraLink, CameraSettings, ObjectDetectorSettings> registration;

}  // namespace
}  // namespace game
