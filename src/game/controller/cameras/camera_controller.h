#pragma once

#include <any>
#include <functional>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/controller/cameras/camera_data.h"
#include "game/controller/layer_mask_manager.h"

namespace game {

class ControllerInputManager;

/// Follows an object, at a chosen point of the frame.
class AbstractFollowerCamera : public Component {
public:
    enum class UpdateType { FixedUpdate, LateUpdate, ManualUpdate };

    static void Describe(Schema<AbstractFollowerCamera>& schema);

    Ref<SceneObject> Target() const { return m_Target; }
    virtual void SetTarget(Ref<SceneObject> newTransform) { m_Target = newTransform; }
    void ManualUpdate() { FollowIf(UpdateType::ManualUpdate); }

protected:
    void OnStart() override;
    void OnStep() override { FollowIf(UpdateType::FixedUpdate); }
    void OnAfterFrame() override { FollowIf(UpdateType::LateUpdate); }
    virtual void FollowTarget(float deltaTime) = 0;

    Ref<SceneObject> m_Target;

private:
    void FollowIf(UpdateType now);

    bool m_AutoTargetPlayer = true;
    UpdateType m_UpdateType = UpdateType::FixedUpdate;
};

/// A follower whose object turns about the vertical, with a pivot below it that tilts, and the camera below that.
class PivotRigCamera : public AbstractFollowerCamera {
protected:
    void OnWake() override;

    Ref<Camera> m_Camera;
    Ref<SceneObject> m_Pivot;
};

/// The orbit camera of a level. It turns with the look input, ducks under ceilings and comes in front of walls. Its
/// data is that of a zoom, else of an area, else of the last ability that had any, else the default.
class CameraController final : public PivotRigCamera {
public:
    static void Describe(Schema<CameraController>& schema);

    Ref<Camera> MainCamera() const { return m_Camera; }
    /// Also takes the target's look input. Without a target the rig waits.
    void SetTarget(Ref<SceneObject> newTransform) override;

    /// In these, no data stands for the default; for an area, it releases the area.
    void SetCameraData(Ref<CameraData> newCameraData);
    void SetCameraArea(Ref<CameraData> newCameraData);
    void ZoomCamera(Ref<CameraData> zoomCameraData);
    void StopZoomCamera() { IsZomming = false; }
    /// Returns to the first data, if `obj` is the target.
    void Initialize(Ref<SceneObject> obj);
    /// Levels the view and returns to the first data.
    void Load();

    /// The listeners of "SetCameraUpdate" (a bool; false freezes the rig) and "SetCameraPosition" (an object).
    void SetCameraUpdateMode(Ref<SceneObject> obj, const std::any& value);
    void SetCustomCameraPosition(Ref<SceneObject> obj, const std::any& value);

    /// Does nothing while a shake runs. The intensity is metres, and grows by the increment in each cycle.
    void ShakeCamera(float duration, float intensity, std::function<void()> OnFinishShake = {},
                     float intensityIncrement = 0);
    void StopShake();

    /// What a ray along the camera's view meets, from a random point up to `spread` metres off its middle.
    static Physics::Hit GetScreenHitPoint(const Camera& camera, float maxDistance, LayerMask targetMask,
                                          float spread = 0);

private:
    void OnWake() override;
    void OnStart() override;
    void OnStep() override;
    void OnAfterFrame() override;
    void FollowTarget(float deltaTime) override;

    void Rotate();
    void PlacePivot();
    void ProtectFromClipping();
    std::optional<Vec3> ClearViewpoint() const;
    Routine Shake(float duration, float intensity, std::function<void()> OnFinishShake, float intensityIncrement);

    float m_MoveSpeed = 10;
    float m_TurnSpeed = 1.5f;  // Degrees in each physics step, for each unit of look input.
    float m_TurnSmoothing = 15;
    float m_MaxPitch = 60;
    float m_MinPitch = 45;
    bool m_HideCursor = false;
    float m_TransitionSmooth = 0.1f;
    bool useStandardInput = true;
    LayerMask m_ClipLayers = LayerMaskManager::IgnoreOnlyPlayer;
    float clipSpeed = 0.05f;
    float sphereCastRadius = 0.1f;
    Ref<CameraData> m_DefaultCameraData;
    Ref<CameraData> m_DefaultZoomCameraData;

    float m_LookAngle = 0;
    float m_TiltAngle = 25;
    Vec3 m_PivotEulers{0};
    Ref<ControllerInputManager> characterInput;
    bool baseRotationActivate = false;
    Ref<CameraData> CurrentCameraData;
    Ref<CameraData> initialCamera;
    bool IsZomming = false;
    bool stopAbilityUpdate = false;
    Vec3 m_CameraCurrentLocalPosition{0};
    Vec3 ShakeOffset{0};
    bool isShaking = false;
    bool m_UpdateCamera = true;
};

}  // namespace game
