/*
 * Declares holders of tuning values whose only method describes their fields. The defaults below
 * are what a freshly made object carries. Two of the types are assets, one is a component, and the
 * remaining structs live inside the first asset.
 */
#pragma once

// Authored values for other kinds of camera. The orbit rig reads none of them.

#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

class CameraLink final : public Component {
public:
    static void Describe(Schema<CameraLink>& schema);

    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    Ref<Camera> miniMapCam;
};

struct RunCameraSettings {
    static void Describe(Schema<RunCameraSettings>& schema);

    Vec3 cameraLookAt{0, 1.7f, 0};
    // The default fits the bounds below: its y of 1.7 lies between 0 and 4, and its z of -4 is the
    // lower end of boundZ.
    Vec3 baseRotation{0, 1.7f, -4};
    Vec2 boundY{0, 4};
    Vec2 boundZ{-4, 0};
    float YTurnSpeed = 0.5f;
    float rotationSpeed = 20;
    float shiftUp = 0.5f;
};

struct IdleCameraSettings {
    static void Describe(Schema<IdleCameraSettings>& schema);

    Vec3 cameraLookAt{0, 1.7f, 0};
    float baseY = 1.7f;
    // In radians, where kPi is half a turn.
    float baseAngle = kPi;
    float XZTurnSpeed = 0.2f;
    float rotationSpeed = 20;
    float rotationRadius = 5;
    float timeForIdle = 15;
};

struct ObstacleCameraSettings {
    static void Describe(Schema<ObstacleCameraSettings>& schema);

    LayerMask layer;
    float minDistanceForObstacle = 1;
};

class CameraSettings final : public DataAsset {
public:
    static void Describe(Schema<CameraSettings>& schema);

    // The groups are held by value, so each asset has its own copy and a reader needs no null
    // check for them.
    RunCameraSettings runCameraSettings;
    IdleCameraSettings idleCameraSettings;
    ObstacleCameraSettings obstacleCameraSettings;
};

class ObjectDetectorSettings final : public DataAsset {
public:
    static void Describe(Schema<ObjectDetectorSettings>& schema);

    LayerMask targetLayers;
    int countHits = 10;
    float checkingDistance = 5;
    float checkingHeight = 3;
    float lengthVerticalRayCast = 5;
    float verticalSensitivityChecker = 0.3f;
    float sensitivityChecksLowerHeight = 0.2f;
    float distanceCheckBetweenPoints = 0.4f;
    float thicknessSensitivityChecker = 0.15f;
};

}  // namespace game
