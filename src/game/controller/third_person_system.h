#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/controller/animator_manager.h"
#include "game/controller/layer_mask_manager.h"
#include "game/input/controller_input_manager.h"

namespace game {

class CameraController;
class Locomotion;
class ThirdPersonAbility;

/// The world plane that root motion is confined to.
enum class MoveOnAxis { XYZ, YZ, XY };

/// The controller of one character. It tests for ground, turns root motion into velocity, sizes the capsule, and
/// decides which one ability is in control. The character's position is its feet. It stands after the input manager
/// and before the abilities.
class ThirdPersonSystem final : public Component {
public:
    static void Describe(Schema<ThirdPersonSystem>& schema);

    Ref<ThirdPersonAbility> ActiveAbility() const { return m_ActiveAbility; }
    /// Enters the ability if none is active, or if it lists the active one among those that it may interrupt.
    void OnTryEnterAbility(ThirdPersonAbility& ability);
    void EnterAbility(ThirdPersonAbility& ability);
    /// Does nothing unless it is the active one.
    void ExitAbility(ThirdPersonAbility& ability);
    void ExitActiveAbility();

    /// Gives the capsule this height, or less under a ceiling.
    void ChangeCapsuleSize(float height);
    float CapsuleOriginalHeight() const { return _capsuleOriginHeight; }
    /// The ground under the character; zero when there is none near.
    Vec3 GroundPoint() const;
    LayerMask GroundMask() const { return m_GroundMask; }
    void SetGroundMask(LayerMask mask) { m_GroundMask = mask; }
    float MaxAngleSlope() const { return m_MaxAngleSlope; }
    bool IsWalkable(Vec3 normal) const;

    /// By the camera in strafe mode, otherwise towards the input.
    void RotateCharacter();
    /// One step of turning towards the input. Speeds are degrees a second for each radian that is left to turn.
    void RotateToDirection(float stationarySpeed, float movingSpeed);
    void RotateToDirection() { RotateToDirection(m_StationaryTurnSpeed, m_MovingTurnSpeed); }
    void RotateByCamera();
    /// The move input in the character's own frame.
    Vec3 FreeMoveDirection() const;

    /// For animation events: raises the named event of the bus, with the character as its target.
    void ExecuteAnimationEvent(const std::string& eventName);

    Ref<ControllerInputManager> InputManager() const { return m_InputManager; }
    /// Empty in a scene without a camera rig.
    Ref<CameraController> CamController() const { return m_CameraController; }
    bool UpdateMovement() const { return m_UpdateMovement; }
    void SetUpdateMovement(bool update) { m_UpdateMovement = update; }

    Ref<RigidBody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider> m_Capsule;

    /// The result of this step's ground test. An ability that launches the character clears it.
    bool IsGrounded = false;
    /// The length of the next ground cast.
    float GroundCheckDistance = 0;
    /// The last walkable ground; kept while airborne.
    RaycastHit GroundHitInfo;
    /// Set by an ability while a routine of its own moves the character.
    bool IsCoroutinePlaying = false;
    /// The ability that exited last.
    Ref<ThirdPersonAbility> LastAbility;

    AuthoredEvent<> OnAnyAbilityEnters;
    AuthoredEvent<> OnAnyAbilityExits;
    /// Raised on landing from a fast fall.
    AuthoredEvent<> OnGrounded;

    /// A ground cast so short that a character who has just taken off finds no ground.
    static constexpr float kTakeOffCheckDistance = 0.01f;

private:
    void OnWake() override;
    void OnStep() override;
    void OnFrame() override;
    void ApplyGravity() const;
    void CheckGround();
    void LimitVerticalMotion();
    void UpdateMoveParameters();
    void KeepToMovementPlane();
    void ApplyRootMotion();
    void FinishExit();

    bool useCamera = true;
    LayerMask m_GroundMask{0, 14, 16, 17, 18, 19, 20};
    float m_GroundCheckDistance = 0.35f;
    float m_MaxAngleSlope = 45;
    float m_GravityAcceleration = 19.6f;
    float m_StationaryTurnSpeed = 180;
    float m_MovingTurnSpeed = 360;
    MoveOnAxis m_MovementAxis = MoveOnAxis::XYZ;
    bool m_UpdateMovement = true;

    Ref<ThirdPersonAbility> m_ActiveAbility;
    Ref<ControllerInputManager> m_InputManager;
    Ref<CameraController> m_CameraController;
    Ref<AnimatorManager> m_AnimatorManager;
    Ref<Locomotion> m_Locomotion;
    float _capsuleOriginHeight = 0;
    float _capsuleOriginRadius = 0;
    Ref<PhysicsMaterial> capsuleOriginalMaterial;
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    float m_HorizontalAmount = 0;
    float m_VerticalAmount = 0;
};

}  // namespace game
