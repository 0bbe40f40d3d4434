/*
 * Runs one character's physics step and gives control to one ability at a time. Each step tests
 * the ground, renews gravity, limits vertical speed and, on the ground, refreshes the move
 * amounts; the active ability acts after that, so it works with this step's results.
 * GroundCheckDistance links the steps, since the length chosen in one is used by the ground test
 * of the next. Root motion arrives separately, through the animator's callback, and becomes body
 * velocity. Entering an ability first exits the former one.
 */
#include "game/controller/third_person_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/controller/cameras/camera_controller.h"
#include "game/controller/global_events.h"
#include "game/controller/locomotion.h"

namespace game {
namespace {

constexpr float kGroundSphereShare = 0.75f;  // Of the capsule's radius.
constexpr float kFastLanding = -6;           // Metres a second, like the next two.
constexpr float kFastestGroundedFall = -50;
constexpr float kRising = 2;
constexpr float kMoveDampTime = 0.1f;
constexpr float kGroundPointRadius = 0.1f;
constexpr float kGroundPointReach = 1.5f;  // In capsule heights.
constexpr float kCeilingAllowance = 0.05f;
constexpr float kCameraTurnTime = 0.02f;

}  // namespace

void ThirdPersonSystem::Describe(Schema<ThirdPersonSystem>& schema) {
    schema.Field("useCamera", &ThirdPersonSystem::useCamera);
    schema.Field("m_GroundMask", &ThirdPersonSystem::m_GroundMask);
    schema.Field("m_GroundCheckDistance", &ThirdPersonSystem::m_GroundCheckDistance);
    schema.Field("m_MaxAngleSlope", &ThirdPersonSystem::m_MaxAngleSlope);
    schema.Field("m_GravityAcceleration", &ThirdPersonSystem::m_GravityAcceleration);
    schema.Field("OnAnyAbilityEnters", &ThirdPersonSystem::OnAnyAbilityEnters);
    schema.Field("OnAnyAbilityExits", &ThirdPersonSystem::OnAnyAbilityExits);
    schema.Field("OnGrounded", &ThirdPersonSystem::OnGrounded);
    schema.Field("m_StationaryTurnSpeed", &ThirdPersonSystem::m_StationaryTurnSpeed);
    schema.Field("m_MovingTurnSpeed", &ThirdPersonSystem::m_MovingTurnSpeed);
    schema.Field("m_MovementAxis", &ThirdPersonSystem::m_MovementAxis);
    schema.Field("m_UpdateMovement", &ThirdPersonSystem::m_UpdateMovement);
    schema.Operation("ExecuteAnimationEvent", &ThirdPersonSystem::ExecuteAnimationEvent);
}

void ThirdPersonSystem::OnWake() {
    m_Rigidbody = Owner().Require<RigidBody>();
    m_Animator = Owner().Require<Animator>();
    m_Capsule = Owner().Require<CapsuleCollider>();
    m_InputManager = Owner().Require<ControllerInputManager>();
    m_AnimatorManager = Owner().Require<AnimatorManager>();
    // Locomotion and the camera controller may be absent, so the code below tests each before
    // using it.
    m_Locomotion = Owner().Get<Locomotion>();
    m_CameraController = Scene::Find<CameraController>();

    // Later resizing is measured against these values and each exit restores the material, so they
    // must be read before anything alters the capsule.
    _capsuleOriginHeight = m_Capsule->Height();
    _capsuleOriginRadius = m_Capsule->Radius();
    capsuleOriginalMaterial = m_Capsule->Material();
    GroundCheckDistance = m_GroundCheckDistance;
    ApplyGravity();
    m_Animator->onMove.Add(this, &ThirdPersonSystem::ApplyRootMotion);
}

void ThirdPersonSystem::OnStep() {
    CheckGround();
    ApplyGravity();
    LimitVerticalMotion();
    if (m_UpdateMovement && IsGrounded) {
        UpdateMoveParameters();
    }
    if (m_ActiveAbility) {
        m_ActiveAbility->FixedUpdateAbility();
        // Comes after the ability, whose update may have set a velocity out of the plane or ended
        // the ability itself.
        KeepToMovementPlane();
    }
}

void ThirdPersonSystem::OnFrame() {
    if (m_ActiveAbility) {
        m_ActiveAbility->UpdateAbility();
    }
}

// Gravity belongs to the whole physics scene, not to this character. Repeating the call each step
// puts a changed m_GravityAcceleration into effect. The field is positive for a downward pull:
// 19.6 gives a y of -19.6.
void ThirdPersonSystem::ApplyGravity() const {
    const Vec3 gravity = Physics::Gravity();
    Physics::SetGravity({gravity.x, -m_GravityAcceleration, gravity.z});
}

bool ThirdPersonSystem::IsWalkable(Vec3 normal) const {
    // The y of a unit normal is the cosine of the slope. At a limit of 45 degrees it must exceed
    // 0.707, so a slope of 40 degrees (0.766) passes and one of 50 (0.643) fails.
    return normal.y > std::cos(glm::radians(m_MaxAngleSlope));
}

void ThirdPersonSystem::CheckGround() {
    const float radius = m_Capsule->Radius();
    // The sphere is narrower than the capsule, so its lowest point starts a quarter radius above
    // the feet. With a radius of 0.3 that is 0.075, and a cast of 0.35 reaches 0.275 below the
    // feet, while kTakeOffCheckDistance stops short of them.
    const auto hit = Physics::SphereCast(Owner().Position() + kUp * radius, radius * kGroundSphereShare, kDown,
                                         GroundCheckDistance, m_GroundMask, Triggers::Ignore);
    if (!hit || !IsWalkable(hit->normal)) {
        IsGrounded = false;
        return;
    }
    // Raised before the two fields below are updated, so listeners still see IsGrounded false and
    // the previous GroundHitInfo. A landing at -4 sets the flag without the event.
    if (!IsGrounded && m_Rigidbody->Velocity().y < kFastLanding) {
        OnGrounded();
    }
    IsGrounded = true;
    GroundHitInfo = *hit;
}

void ThirdPersonSystem::LimitVerticalMotion() {
    Vec3 velocity = m_Rigidbody->Velocity();
    if (!IsGrounded) {
        const bool rising = m_Rigidbody->UseGravity() && velocity.y >= kRising;
        // A body rising at 2 or more would be caught by the full cast just after take-off. The
        // full length returns once it slows below that.
        GroundCheckDistance = rising ? kTakeOffCheckDistance : m_GroundCheckDistance;
    } else if (m_Rigidbody->UseGravity()) {
        // On the ground any upward speed is removed, so a launch keeps its speed only if the
        // ground test before this finds no ground.
        velocity.y = std::clamp(velocity.y, kFastestGroundedFall, 0.0f);
        m_Rigidbody->SetVelocity(velocity);
    }
}

void ThirdPersonSystem::UpdateMoveParameters() {
    const Vec3 direction = FreeMoveDirection();
    m_VerticalAmount = m_InputManager->Move().y;
    m_HorizontalAmount = m_InputManager->Move().x;
    // Without input the angle would hang on the signs of two zeros.
    m_TurnAmount = m_InputManager->HasMoveInput() ? std::atan2(direction.x, direction.z) : 0;
    m_ForwardAmount = direction.z;
    m_AnimatorManager->SetForwardParameter(m_ForwardAmount, kMoveDampTime);
    m_AnimatorManager->SetTurnParameter(m_TurnAmount, kMoveDampTime);
    m_AnimatorManager->SetVerticallParameter(m_VerticalAmount, kMoveDampTime);
    m_AnimatorManager->SetHorizontalParameter(m_HorizontalAmount, kMoveDampTime);
}

void ThirdPersonSystem::KeepToMovementPlane() {
    // Abilities with root motion are left out because ApplyRootMotion already drops the axis
    // outside the plane.
    if (m_MovementAxis == MoveOnAxis::YZ && m_ActiveAbility && !m_ActiveAbility->UseRootMotion() &&
        !m_ActiveAbility->LeavesMovementPlane()) {
        m_Rigidbody->SetVelocity(m_Rigidbody->Velocity() * Vec3(0, 1, 1));
    }
}

void ThirdPersonSystem::ApplyRootMotion() {
    // A delta time of zero would make the division below fail.
    if (!Enabled() || !m_ActiveAbility || !m_ActiveAbility->UseRootMotion() || Time::Delta() <= 0) {
        return;
    }
    const Vec3 multiplier = m_ActiveAbility->RootMotionMultiplier();
    Vec3 delta = m_Animator->DeltaPosition();
    if (m_MovementAxis == MoveOnAxis::XYZ) {
        // The multiplier acts on the character's own axes here, so its z scales forward motion
        // whichever way the character faces. In the plane modes it acts on world axes.
        delta = Owner().TransformDirection(Owner().InverseTransformDirection(delta) * multiplier);
    } else {
        delta *= multiplier * (m_MovementAxis == MoveOnAxis::XY ? Vec3(1, 1, 0) : Vec3(0, 1, 1));
    }
    // A movement of 0.1 in 0.02 seconds becomes a velocity of 5, which leaves the actual move to
    // the physics body.
    Vec3 velocity = delta / Time::Delta();
    if (!m_ActiveAbility->UseVerticalRootMotion()) {
        // Keeps what gravity or a jump has given the body.
        velocity.y = m_Rigidbody->Velocity().y;
    }
    m_Rigidbody->SetVelocity(velocity);
    if (m_ActiveAbility->UseRotationRootMotion()) {
        Owner().SetRotation(Owner().Rotation() * m_Animator->DeltaRotation());
    }
}

void ThirdPersonSystem::OnTryEnterAbility(ThirdPersonAbility& ability) {
    // An active ability that is tried again is refused too, unless it lists itself.
    if (!m_ActiveAbility || std::ranges::count(ability.IgnoreAbilities, m_ActiveAbility) > 0) {
        EnterAbility(ability);
    }
}

void ThirdPersonSystem::EnterAbility(ThirdPersonAbility& ability) {
    // The old ability's exit work, the material reset and the exit event all come before the new
    // ability starts. Nothing here asks whether the old one may be interrupted; OnTryEnterAbility
    // does that.
    ExitActiveAbility();
    m_ActiveAbility = ability;
    ability.OnEnterAbility();
    // Read after OnEnterAbility, so the ability can still settle its use of root motion while
    // entering.
    m_Animator->SetApplyRootMotion(ability.UseRootMotion());
    if (useCamera && ability.CustomCameraData() && m_CameraController) {
        m_CameraController->SetCameraData(ability.CameraData());
    }
    OnAnyAbilityEnters();
}

void ThirdPersonSystem::ExitActiveAbility() {
    if (!m_ActiveAbility) {
        return;
    }
    LastAbility = m_ActiveAbility;
    // An ability that is already inactive gets no second OnExitAbility, but the exit is still
    // completed and announced.
    if (LastAbility->Active()) {
        LastAbility->OnExitAbility();
    }
    m_ActiveAbility = nullptr;
    FinishExit();
}

void ThirdPersonSystem::ExitAbility(ThirdPersonAbility& ability) {
    if (m_ActiveAbility.Pointer() != &ability) {
        return;
    }
    // The active ability is cleared before OnExitAbility runs, whereas ExitActiveAbility clears it
    // afterwards.
    LastAbility = std::exchange(m_ActiveAbility, nullptr);
    if (ability.Active()) {
        ability.OnExitAbility();
    }
    FinishExit();
}

void ThirdPersonSystem::FinishExit() {
    // Undoes any material that the ability put on the capsule. The animator's root motion setting
    // and the capsule's size stay as they are; without an active ability ApplyRootMotion does
    // nothing.
    m_Capsule->SetMaterial(capsuleOriginalMaterial);
    OnAnyAbilityExits();
}

Vec3 ThirdPersonSystem::GroundPoint() const {
    // Uses the original height, so a shrunken capsule does not change the reach. For a height of
    // 1.8 the sphere's centre starts 1.8 above the feet and ends 0.9 below them.
    const auto hit = Physics::SphereCast(Owner().Position() + kUp * _capsuleOriginHeight, kGroundPointRadius, kDown,
                                         kGroundPointReach * _capsuleOriginHeight, m_GroundMask, Triggers::Ignore);
    return hit ? hit->point : Vec3(0);
}

void ThirdPersonSystem::ChangeCapsuleSize(float height) {
    // High in the air there is no ground point, and what stands at the world's origin is no ceiling.
    const Vec3 ground = GroundPoint();
    if (const auto ceiling = Physics::SphereCast(ground == Vec3(0) ? Owner().Position() : ground, m_Capsule->Radius(),
                                                 kUp, height, m_GroundMask, Triggers::Ignore)) {
        // The distance is how far the sphere travelled before touching: 0.9 gives a height of
        // 0.95.
        height = ceiling->distance + kCeilingAllowance;
    }
    // Half the height up, so the capsule's bottom stays at the feet.
    m_Capsule->SetCenter(kUp * (height / 2));
    // A capsule cannot be lower than its two end caps: a height of 0.5 limits the radius to 0.25.
    m_Capsule->SetRadius(std::min(height / 2, _capsuleOriginRadius));
    m_Capsule->SetHeight(height);
}

Vec3 ThirdPersonSystem::FreeMoveDirection() const {
    return Owner().InverseTransformDirection(m_InputManager->RelativeInput());
}

void ThirdPersonSystem::RotateCharacter() {
    if (m_Locomotion && m_Locomotion->UseStrafeMovement()) {
        RotateByCamera();
    } else {
        RotateToDirection();
    }
}

void ThirdPersonSystem::RotateToDirection(float stationarySpeed, float movingSpeed) {
    // With no forward amount, a turn of 1.57 and a delta of 0.02, this is 180 * 1.57 * 0.02, about
    // 5.7 degrees. The step shrinks as the angle closes.
    const float degrees = Lerp(stationarySpeed, movingSpeed, m_ForwardAmount) * m_TurnAmount * Time::Delta();
    Owner().SetRotation(AngleAxis(degrees, kUp) * Owner().Rotation());
}

void ThirdPersonSystem::RotateByCamera() {
    if (const Ref<Camera> camera = useCamera ? Camera::Main() : nullptr) {
        // Starts from zero at every call, so no turning speed carries over between calls.
        Vec3 velocity(0);
        // Flattened so that a camera looking up or down does not tilt the character.
        const Vec3 target = Normalized(Horizontal(camera->Owner().Forward()));
        Owner().SetRotation(
            LookRotation(SmoothDamp(Owner().Forward(), target, velocity, kCameraTurnTime, Time::Delta())));
    }
}

void ThirdPersonSystem::ExecuteAnimationEvent(const std::string& eventName) {
    GlobalEvents::ExecuteEvent(eventName, Owner());
}

namespace {

const Registration<ThirdPersonSystem> registration;

}  // namespace
}  // namespace game
