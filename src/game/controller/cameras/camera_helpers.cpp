/*
 * Gathers small components that place a camera or change what the screen shows; they share no
 * state with each other. The connector hands the player's character to the rig on an event, while
 * the two followers write their own position from a target, one in each physics step and the other
 * after the frame. The parallax camera moves when its layer is updated, and is registered for that
 * only while enabled. Both fades run as routines that cover a share of the remaining way in each
 * frame, so they slow down as they near their goal.
 */
#include "game/controller/cameras/camera_helpers.h"

#include "engine/render/screen.h"
#include "game/controller/cameras/camera_controller.h"
#include "game/controller/third_person_system.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"

namespace game {

void CameraConnector::OnEnable() {
    Listen(GameEventManager::onInit, &CameraConnector::Init);
}

void CameraConnector::Init() {
    Owner().Require<CameraController>()->SetTarget(LocationManager::CharacterTransform());
}

void CameraFader::Describe(Schema<CameraFader>& schema) {
    schema.Operation("Fade", &CameraFader::Fade);
}

void CameraFader::Fade(float alpha) {
    // A fade still running would pull the same image towards its own goal, so it ends before the
    // new one starts.
    StopAllRoutines();
    StartRoutine(FadeTo(Color().WithAlpha(alpha)));
}

Routine CameraFader::FadeTo(Color goal) {
    // The steps shrink with the gap, so the loop needs a distance that counts as arrived. At 60
    // frames a second a gap of 1 loses a sixtieth of itself in each frame and takes about nine
    // seconds to close to this.
    constexpr float kSameColor = 1e-4f;
    const Ref<Image> fadeImage = Owner().Require<Image>();
    while (glm::distance(fadeImage->Color().ToVec4(), goal.ToVec4()) > kSameColor) {
        fadeImage->SetColor(Lerp(fadeImage->Color(), goal, Time::Delta()));
        co_await NextFrame();
    }
}

void FollowCharacter::Describe(Schema<FollowCharacter>& schema) {
    schema.Field("target", &FollowCharacter::target);
    schema.Field("distance", &FollowCharacter::distance);
    schema.Field("height", &FollowCharacter::height);
    schema.Field("rotationDamping", &FollowCharacter::rotationDamping);
    schema.Field("heightDamping", &FollowCharacter::heightDamping);
}

void FollowCharacter::OnAfterFrame() {
    if (!target) {
        return;
    }
    const float yawNow = EulerAngles(Owner().Rotation()).y;
    // The difference is taken the short way round: from 350 to 10 degrees it is 20, not -340. The
    // clamp keeps a long frame from turning past the target, and a damping of 0 leaves the yaw as
    // it is.
    const float yaw =
        yawNow + DeltaAngle(yawNow, EulerAngles(target->Rotation()).y) * Clamp01(rotationDamping * Time::Delta());
    Vec3 position = target->Position() - AngleAxis(yaw, kUp) * kForward * distance;
    // Only the height eases; the place on the ground is set outright from the new yaw.
    position.y = Lerp(Owner().Position().y, target->Position().y + height, heightDamping * Time::Delta());
    Owner().SetPosition(position);
    Owner().LookAt(target->Position());
}

void Camera2DFollow::Describe(Schema<Camera2DFollow>& schema) {
    schema.Field("m_TargetCharacter", &Camera2DFollow::m_TargetCharacter);
    schema.Field("m_OffsetFromCharacter", &Camera2DFollow::m_OffsetFromCharacter);
}

void Camera2DFollow::OnWake() {
    if (!m_TargetCharacter) {
        m_TargetCharacter = Scene::Find<ThirdPersonSystem>();
    }
}

void Camera2DFollow::OnStep() {
    if (m_TargetCharacter) {
        Owner().SetPosition(m_TargetCharacter->Owner().Position() + m_OffsetFromCharacter);
    }
}

void MyParallaxCamera::Describe(Schema<MyParallaxCamera>& schema) {
    schema.Field("depth", &MyParallaxCamera::depth);
    schema.Field("exstends", &MyParallaxCamera::exstends);
}

void MyParallaxCamera::OnEnable() {
    cameraInitialRotation = Owner().LocalRotation();
    cameraInitialPosition = Owner().LocalPosition();
    const Vec2 screen = Screen::Size();
    cameraAspect = screen.x / screen.y;
    Service<ParallaxManager>().Register(this);
}

void MyParallaxCamera::OnDisable() {
    Service<ParallaxManager>().Unregister(this);
    Owner().SetLocalRotation(cameraInitialRotation);
    Owner().SetLocalPosition(cameraInitialPosition);
}

void MyParallaxCamera::UpdateLayer(Vec2 dir) {
    // The -depth here cancels the step forward below, so the camera slides sideways only, and
    // -offset points back at the fixed point. With a depth of 1, an extent of 0.1, an aspect of 2
    // and a full pointer deflection it slides 0.2 and turns about 11 degrees.
    const Vec3 offset = cameraInitialRotation * Vec3(dir.x * exstends.x * cameraAspect, dir.y * exstends.y, -depth);
    Owner().SetLocalPosition(cameraInitialPosition + cameraInitialRotation * kForward * depth + offset);
    Owner().SetLocalRotation(LookRotation(-offset));
}

void MyParallaxCamera::UpdateInitialTransform(Ref<SceneObject> updatedTransform) {
    cameraInitialRotation = updatedTransform->Rotation();
    cameraInitialPosition = updatedTransform->Position();
}

Routine SaturationDisabler::Drain(Ref<PostProcessVolume> postProcessVolume) {
    constexpr float kGrey = -100;
    while (postProcessVolume->Saturation() > kGrey) {
        postProcessVolume->SetSaturation(glm::mix(postProcessVolume->Saturation(), kGrey, Time::Delta()));
        co_await NextFrame();
    }
}

namespace {

const Registration<CameraConnector, CameraFader, FollowCharacter, Camera2DFollow, MyParallaxCamera, SaturationDisabler>
    registration;

}  // namespace
}  // namespace game
