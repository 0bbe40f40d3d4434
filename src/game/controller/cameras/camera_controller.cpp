/*
 * Drives a camera rig of three parts: the owner follows the target and turns sideways, the pivot
 * tilts and carries height, side offset and shake, and the camera slides along the pivot's forward
 * axis. The physics step turns the rig and places the pivot, and after the frame the camera is
 * pulled in front of obstacles. CurrentCameraData supplies offset and field of view to all of
 * these; zoom takes precedence over an area, and an area over ordinary requests. Switching updates
 * off freezes the rig so that other code can place the camera.
 */
#include "game/controller/cameras/camera_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/devices.h"
#include "engine/physics/rigid_body.h"
#include "game/controller/global_events.h"
#include "game/input/controller_input_manager.h"

namespace game {
namespace {

constexpr float kShakeMoveTime = 0.01f;
// The moves add up to zero, so a full round at one intensity brings the offset back to where it
// began.
constexpr std::array kShakeMoves{kRight, Vec3(-1, 0, 0), kUp, kDown, Vec3(-1, 0, 0), kRight, kDown, kUp};

/// One step of a critically damped spring that starts from rest every time.
template <class T>
T Smooth(T from, T to, float smoothTime) {
    // With a smooth time of 0.1 and a frame of 0.02 s, x is 0.4 and about 94% of the gap remains.
    // The floor avoids a division by zero; a smooth time of 0 then reaches the goal almost at
    // once.
    const float x = 2 / std::max(smoothTime, 0.0001f) * Time::Delta();
    return to + (from - to) * ((1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x));
}

}  // namespace

void AbstractFollowerCamera::Describe(Schema<AbstractFollowerCamera>& schema) {
    schema.Field("m_Target", &AbstractFollowerCamera::m_Target);
    schema.Field("m_AutoTargetPlayer", &AbstractFollowerCamera::m_AutoTargetPlayer);
    schema.Field("m_UpdateType", &AbstractFollowerCamera::m_UpdateType);
    schema.Operation("SetTarget", &AbstractFollowerCamera::SetTarget);
    schema.Operation("ManualUpdate", &AbstractFollowerCamera::ManualUpdate);
}

void AbstractFollowerCamera::OnStart() {
    // A tagged player wins over the configured target, which remains the fallback when the search
    // finds nobody.
    const Ref<SceneObject> player = m_AutoTargetPlayer ? Scene::FindTagged(kPlayerTag) : nullptr;
    SetTarget(player ? player : m_Target);
}

void AbstractFollowerCamera::FollowIf(UpdateType now) {
    // The caller names the update it runs in, so the target is followed in just the one that was
    // chosen. An inactive target leaves the camera where it is.
    if (m_UpdateType == now && m_Target && m_Target->ActiveSelf()) {
        FollowTarget(Time::Delta());
    }
}

void PivotRigCamera::OnWake() {
    m_Camera = Owner().GetInChildren<Camera>();
    // The camera's direct parent serves as the pivot, so the hierarchy must keep an object between
    // the rig and the camera.
    m_Pivot = m_Camera->Owner().Parent();
}

void CameraController::Describe(Schema<CameraController>& schema) {
    schema.Inherit<AbstractFollowerCamera>();
    schema.Field("m_MoveSpeed", &CameraController::m_MoveSpeed);
    schema.Field("m_TurnSpeed", &CameraController::m_TurnSpeed);
    schema.Field("m_TurnSmoothing", &CameraController::m_TurnSmoothing);
    schema.Field("m_MaxPitch", &CameraController::m_MaxPitch);
    schema.Field("m_MinPitch", &CameraController::m_MinPitch);
    schema.Field("m_TiltAngle", &CameraController::m_TiltAngle);
    schema.Field("m_HideCursor", &CameraController::m_HideCursor);
    schema.Field("m_TransitionSmooth", &CameraController::m_TransitionSmooth);
    schema.Field("useStandardInput", &CameraController::useStandardInput);
    schema.Field("m_ClipLayers", &CameraController::m_ClipLayers);
    schema.Field("clipSpeed", &CameraController::clipSpeed);
    schema.Field("sphereCastRadius", &CameraController::sphereCastRadius);
    schema.Field("m_DefaultCameraData", &CameraController::m_DefaultCameraData);
    schema.Field("m_DefaultZoomCameraData", &CameraController::m_DefaultZoomCameraData);
    schema.Operation("SetCameraArea", &CameraController::SetCameraArea);
    schema.Operation("ZoomCamera", &CameraController::ZoomCamera);
    schema.Operation("StopZoomCamera", &CameraController::StopZoomCamera);
    schema.Operation("Load", &CameraController::Load);
}

void CameraController::OnWake() {
    PivotRigCamera::OnWake();
    Service<Devices>().cursorVisible = !m_HideCursor;
    // Rotate replaces the tilt only; the pivot's other two angles are kept from here.
    m_PivotEulers = EulerAngles(m_Pivot->LocalRotation());
    CurrentCameraData = m_DefaultCameraData;
    initialCamera = CurrentCameraData;
    // Starts at the full distance, so the camera does not glide out from the pivot at first. A
    // negative z puts it behind the character.
    m_CameraCurrentLocalPosition = kForward * CurrentCameraData->Offset.z;
    GlobalEvents::AddEvent("SetCameraUpdate", this, &CameraController::SetCameraUpdateMode);
    GlobalEvents::AddEvent("SetCameraPosition", this, &CameraController::SetCustomCameraPosition);
}

void CameraController::OnStart() {
    PivotRigCamera::OnStart();
    // Must follow the base call, which settles the target.
    Initialize(m_Target);
}

void CameraController::SetTarget(Ref<SceneObject> newTransform) {
    PivotRigCamera::SetTarget(newTransform);
    // Looked up anew for each target. Without the component, or without a target, the view input
    // counts as zero.
    characterInput = m_Target ? m_Target->Get<ControllerInputManager>() : nullptr;
    // Snaps only until the first Rotate with a target has set the flag; the rig glides to later
    // targets instead.
    if (m_Target && !baseRotationActivate) {
        // The first picture is already taken from behind the character, not on the way there through the level.
        Owner().SetPosition(m_Target->Position());
        // Takes the heading alone, so a leaning character does not tilt the rig.
        Owner().SetRotation(AngleAxis(EulerAngles(m_Target->Rotation()).y, kUp));
    }
}

void CameraController::FollowTarget(float deltaTime) {
    if (m_UpdateCamera) {
        Owner().SetPosition(Lerp(Owner().Position(), m_Target->Position(), m_MoveSpeed * deltaTime));
    }
}

void CameraController::OnStep() {
    PivotRigCamera::OnStep();
    if (!m_UpdateCamera) {
        return;
    }
    Rotate();
    PlacePivot();
    const auto released = [](const Finger& finger) { return finger.phase == FingerPhase::Ended; };
    // The cursor is hidden again whenever a finger is lifted.
    if (Devices& devices = Service<Devices>(); m_HideCursor && std::ranges::any_of(devices.Fingers(), released)) {
        devices.cursorVisible = false;
    }
}

void CameraController::OnAfterFrame() {
    PivotRigCamera::OnAfterFrame();
    if (m_UpdateCamera) {
        ProtectFromClipping();
    }
}

void CameraController::Rotate() {
    const Vec2 TurnAxis = useStandardInput && characterInput ? characterInput->ScrollView() : Vec2(0);
    m_LookAngle += TurnAxis.x * m_TurnSpeed;
    // Happens once, on the first step that has a target: the view starts along the character's
    // heading, replacing what the input added so far.
    if (m_Target && !std::exchange(baseRotationActivate, true)) {
        m_LookAngle = EulerAngles(m_Target->Rotation()).y;
    }
    // m_MinPitch is given as a positive size: 45 allows a tilt down to -45.
    m_TiltAngle = std::clamp(m_TiltAngle - TurnAxis.y * m_TurnSpeed, -m_MinPitch, m_MaxPitch);

    const Quat m_PivotTargetRot = Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
    const Quat m_TransformTargetRot = AngleAxis(m_LookAngle, kUp);
    // The share of the remaining turn made in this step: a smoothing of 10 at 0.02 s gives 0.2. A
    // smoothing of 0 turns at once instead of not at all.
    const float share = m_TurnSmoothing > 0 ? m_TurnSmoothing * Time::Delta() : 1;
    m_Pivot->SetLocalRotation(Slerp(m_Pivot->LocalRotation(), m_PivotTargetRot, share));
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), m_TransformTargetRot, share));
}

void CameraController::PlacePivot() {
    const Vec3 offset = CurrentCameraData->Offset;
    const float margin = 2 * sphereCastRadius;
    const auto ceiling =
        Physics::SphereCast(Owner().Position(), sphereCastRadius, kUp, offset.y, m_ClipLayers, Triggers::Ignore);
    // With a height of 1.6 and a radius of 0.2 the margin is 0.4. A ceiling hit at 1.0 lowers the
    // pivot to 0.6, while one at 1.3 is not below 1.2 and leaves it at 1.6.
    const float height = ceiling && ceiling->distance < offset.y - margin ? ceiling->distance - margin : offset.y;
    m_Pivot->SetLocalPosition(
        Smooth(m_Pivot->LocalPosition(), Vec3(offset.x, height, 0) + ShakeOffset, m_TransitionSmooth));
    m_Camera->SetFieldOfView(Smooth(m_Camera->FieldOfView(), CurrentCameraData->FieldOfView, m_TransitionSmooth));
}

void CameraController::ProtectFromClipping() {
    const std::optional<Vec3> clear = ClearViewpoint();
    // The clear point is in world space, while the camera's position is kept local to the pivot.
    const Vec3 desired = clear ? m_Pivot->InverseTransformPoint(*clear) : kForward * CurrentCameraData->Offset.z;
    m_CameraCurrentLocalPosition =
        Smooth(m_CameraCurrentLocalPosition, desired, clear ? clipSpeed : m_TransitionSmooth);
    m_Camera->Owner().SetLocalPosition(m_CameraCurrentLocalPosition);
}

/// The point in front of the nearest obstacle between the character and the camera, if there is one.
std::optional<Vec3> CameraController::ClearViewpoint() const {
    const Vec3 offset = CurrentCameraData->Offset;
    const Vec3 head = Owner().Position() + kUp * offset.y;
    // The target's own collider surrounds the head point and must not count as an obstacle.
    const auto foreign = [this](const Ref<Collider>& collider) { return &collider->Owner() != m_Target.Pointer(); };
    const bool blocked =
        std::ranges::any_of(Physics::OverlapSphere(head, sphereCastRadius, m_ClipLayers, Triggers::Ignore), foreign);

    // From the feet themselves, the ray could begin in the ground that they stand on.
    const Vec3 origin = blocked ? Owner().Position() + kUp * sphereCastRadius : head;
    const Vec3 direction =
        Normalized(m_Pivot->Position() + m_Pivot->Forward() * (offset.z + m_Camera->NearClip()) - origin);
    // The offset is signed, but the casts need a length.
    const float distance = std::abs(offset.z);
    const Physics::Hits hits =
        blocked ? Physics::RaycastAll(origin, direction, distance - sphereCastRadius, m_ClipLayers, Triggers::Ignore)
                : Physics::SphereCastAll(origin, sphereCastRadius, direction, distance + sphereCastRadius, m_ClipLayers,
                                         Triggers::Ignore);
    for (const RaycastHit& hit : hits) {
        // An object with no rigid body in its parent chain stops the camera.
        if (!hit.object->GetInParent<RigidBody>() || hit.object == m_Target) {
            // Steps back by the radius: a hit at 2.0 with a radius of 0.2 gives a point 1.8 along
            // the line.
            return origin + direction * (hit.distance - sphereCastRadius);
        }
    }
    return std::nullopt;
}

void CameraController::SetCameraData(Ref<CameraData> newCameraData) {
    // A request made during a zoom or inside an area is dropped, not stored for later. Null asks
    // for the default.
    if (!IsZomming && !stopAbilityUpdate) {
        CurrentCameraData = newCameraData ? newCameraData : m_DefaultCameraData;
    }
}

void CameraController::SetCameraArea(Ref<CameraData> newCameraData) {
    if (!newCameraData) {
        // Null leaves the area. The area's data stays in use until the next SetCameraData, which
        // is accepted again from here on.
        stopAbilityUpdate = false;
    } else if (!IsZomming) {
        CurrentCameraData = newCameraData;
        stopAbilityUpdate = true;
    }
}

void CameraController::ZoomCamera(Ref<CameraData> zoomCameraData) {
    // Skips the checks of the other setters, so a zoom also replaces an area's data.
    IsZomming = true;
    CurrentCameraData = zoomCameraData ? zoomCameraData : m_DefaultZoomCameraData;
}

void CameraController::Initialize(Ref<SceneObject> obj) {
    // Other objects are ignored, so an initialisation that concerns another character does not
    // reset this camera.
    if (obj == m_Target) {
        SetCameraData(initialCamera);
    }
}

void CameraController::Load() {
    // Takes up the heading the rig has now; otherwise the next Rotate would swing it back to the
    // old angle.
    m_LookAngle = EulerAngles(Owner().Rotation()).y;
    m_TiltAngle = 0;
    SetCameraData(initialCamera);
}

void CameraController::SetCameraUpdateMode(Ref<SceneObject>, const std::any& value) {
    // The pointer form yields null for a wrong type instead of throwing. The type must match
    // exactly, so an int 1 is refused.
    const bool* update = std::any_cast<bool>(&value);
    if (!update) {
        Log::Warning("\"SetCameraUpdate\" is ignored: it needs true or false", this);
        return;
    }
    m_UpdateCamera = *update;
    if (m_UpdateCamera) {
        // Undoes a custom placement: the camera returns to its distance behind the pivot and looks
        // along it again.
        m_Camera->Owner().SetLocalPosition(kForward * CurrentCameraData->Offset.z);
        m_Camera->Owner().SetLocalRotation(Quat());
    }
}

void CameraController::SetCustomCameraPosition(Ref<SceneObject>, const std::any& value) {
    const auto* place = std::any_cast<Ref<SceneObject>>(&value);
    if (!place || !*place) {
        Log::Warning("\"SetCameraPosition\" is ignored: it needs an object", this);
        return;
    }
    // Sets a world position, which lasts only while updates are off; otherwise ProtectFromClipping
    // rewrites the local position after the frame. Send "SetCameraUpdate" with false first.
    m_Camera->Owner().SetPosition((*place)->Position());
    m_Camera->Owner().SetRotation((*place)->Rotation());
}

void CameraController::ShakeCamera(float duration, float intensity, std::function<void()> OnFinishShake,
                                   float intensityIncrement) {
    // A request during a running shake is ignored, and its callback is not run.
    if (!std::exchange(isShaking, true)) {
        StartRoutine(Shake(duration, intensity, std::move(OnFinishShake), intensityIncrement));
    }
}

Routine CameraController::Shake(float duration, float intensity, std::function<void()> OnFinishShake,
                                float intensityIncrement) {
    // The time is checked between rounds, so a shake overruns to the end of its round: eight moves
    // of at least 0.01 s each. The intensity changes once per round.
    for (const double end = Time::Now() + duration; Time::Now() < end; intensity += intensityIncrement) {
        for (const Vec3& move : kShakeMoves) {
            ShakeOffset += move * intensity;
            co_await Seconds(kShakeMoveTime);
        }
        co_await NextFrame();
    }
    if (OnFinishShake) {
        // Runs while isShaking is still set, so a new shake requested from the callback is
        // ignored.
        OnFinishShake();
    }
    StopShake();
}

void CameraController::StopShake() {
    // Stops every routine of this component, not just the shake. Called from outside, it ends a
    // shake without running its callback.
    StopAllRoutines();
    ShakeOffset = Vec3(0);
    isShaking = false;
}

Physics::Hit CameraController::GetScreenHitPoint(const Camera& camera, float maxDistance, LayerMask targetMask,
                                                 float spread) {
    const SceneObject& eye = camera.Owner();
    // Shifts the start of the ray sideways and leaves its direction alone, so the spread does not
    // grow with distance: 0.1 means at most 0.1 on either axis, near or far.
    const Vec3 aside{Random().Range(-spread, spread), Random().Range(-spread, spread), 0};
    return Physics::Raycast(eye.Position() + eye.TransformDirection(aside), eye.Forward(), maxDistance, targetMask);
}

namespace {

const Registration<CameraController> registration;

}  // namespace
}  // namespace game
