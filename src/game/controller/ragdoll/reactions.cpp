// What happens while the athlete is limp. Only content names these.

#include "game/controller/cameras/camera_controller.h"
#include "game/controller/health.h"
#include "game/controller/ragdoll/ragdoll.h"
#include "game/gameflow/window_facade.h"
#include "game/interface/windows/window_agregator.h"

namespace game {
namespace {

class RagdollAnimatorHandler final : public RagdollHandler {
    void ActivateAction() override { Owner().Require<Animator>()->SetEnabled(false); }
    void DeactivateAction() override { Owner().Require<Animator>()->SetEnabled(true); }
};

/// Lets the limbs fly on with the body's speed.
class RagdollRigidbodyHandler final : public RagdollHandler {
public:
    static void Describe(Schema<RagdollRigidbodyHandler>& schema) {
        schema.Field("ragdollRigidbodies", &RagdollRigidbodyHandler::ragdollRigidbodies);
    }

private:
    void ActivateAction() override { SetLimp(true); }
    void DeactivateAction() override { SetLimp(false); }

    void SetLimp(bool limp) {
        std::vector bodies{Owner().Require<RigidBody>()};
        bodies.insert(bodies.end(), ragdollRigidbodies.begin(), ragdollRigidbodies.end());
        // The limbs hang below the character's object, which the stick must not turn while they lie on the ground.
        const Ref<ThirdPersonSystem> system = Owner().Require<ThirdPersonSystem>();
        system->SetEnabled(!limp);
        system->ExitActiveAbility();
        SetRagdoll(bodies, limp);
    }

    std::vector<Ref<RigidBody>> ragdollRigidbodies;
};

/// Brings slowed time up to a pace, and back to normal afterwards.
class RagdollTimeScaleHandler final : public RagdollHandler {
public:
    static void Describe(Schema<RagdollTimeScaleHandler>& schema) {
        schema.Field("targetTimeScale", &RagdollTimeScaleHandler::targetTimeScale);
        schema.Field("scaleSpeed", &RagdollTimeScaleHandler::scaleSpeed);
    }

private:
    static constexpr float UNSCALED_TIME = 1;

    void ActivateAction() override {
        StopAllRoutines();
        StartRoutine(SpeedUp());
    }
    void DeactivateAction() override { Time::SetScale(UNSCALED_TIME); }
    void OnDestroy() override { Time::SetScale(UNSCALED_TIME); }

    Routine SpeedUp() {
        // It never quite gets there by halving the rest, and would then undo a later slowing.
        constexpr float kCloseEnough = 0.01f;
        while (Time::Scale() < targetTimeScale) {
            const float scale = Lerp(Time::Scale(), targetTimeScale, Time::Delta() * scaleSpeed);
            if (Time::Scale() > 0) {
                Time::SetScale(targetTimeScale - scale < kCloseEnough ? targetTimeScale : scale);
            }
            co_await NextFrame();
        }
    }

    float targetTimeScale = 1;
    float scaleSpeed = 1;
};

/// Puts the athlete back at the respawn point or, outside a level, where it began.
class RagdollRespawner final : public RagdollHandler {
public:
    static void Describe(Schema<RagdollRespawner>& schema) {
        schema.Field("respawnTime", &RagdollRespawner::respawnTime);
    }

private:
    void OnStart() override { firstPosition = Owner().Position(); }
    void ActivateAction() override { StartRoutine(Respawn()); }

    Routine Respawn() {
        co_await Seconds(respawnTime);
        // The level's window or the lose window is open, or on its way.
        if (ragdollActivator->RunEnded()) {
            co_return;
        }
        Owner().Require<Animator>()->SetEnabled(true);
        Owner().SetPosition(RespawnPoint().value_or(firstPosition));
        ragdollActivator->Deactivate();
    }

    float respawnTime = 5;
    Vec3 firstPosition{0};
};

/// Ends the run: hides the level's interface, and opens the lose window a little later.
class RagdollWindowCaller final : public RagdollHandler {
public:
    static void Describe(Schema<RagdollWindowCaller>& schema) {
        schema.Field("delay", &RagdollWindowCaller::delay);
        schema.Field("loseWindow", &RagdollWindowCaller::loseWindow);
    }

private:
    void ActivateAction() override {
        const Ref<GameWindowFacade> facade = Scene::Find<GameWindowFacade>();
        // After a result the level's own window is on its way.
        if (!facade || ragdollActivator->RunEnded()) {
            return;
        }
        ragdollActivator->EndRun();
        const Ref<Window> gameWindow = facade->Owner().Require<Window>();
        gameWindow->OnDisableWindow();
        gameWindow->SetFocus(false);
        CallAfter(delay, [this] { WindowAgregator::SetWindowWithParam(loseWindow, true); });
    }

    float delay = 5;
    Ref<WindowAsset> loseWindow;
};

/// Lifts its object and turns it to look straight down.
class CameraPivot final : public Component {
public:
    static void Describe(Schema<CameraPivot>& schema) {
        schema.Field("deadHeight", &CameraPivot::deadHeight);
        schema.Field("speed", &CameraPivot::speed);
        schema.Field("deadQuaternion", &CameraPivot::deadQuaternion);
    }

    void MovePivot() {
        StopAllRoutines();
        lastQuaternion = Owner().LocalRotation();
        lastY = Owner().LocalPosition().y;
        StartRoutine(Move(Owner().LocalPosition() + kUp * deadHeight));
    }

    void Reset() {
        StopAllRoutines();
        Owner().SetLocalRotation(lastQuaternion);
        Owner().SetLocalPosition(Horizontal(Owner().LocalPosition()) + kUp * lastY);
    }

private:
    Routine Move(Vec3 goal) {
        constexpr float kArrived = 1e-3f;
        while (Angle(Owner().LocalRotation(), deadQuaternion) > kArrived ||
               glm::distance(Owner().LocalPosition(), goal) > kArrived) {
            Owner().SetLocalRotation(Lerp(Owner().LocalRotation(), deadQuaternion, Time::Delta() * speed));
            Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), goal, Time::Delta() * speed));
            co_await NextFrame();
        }
    }

    float deadHeight = 5;
    float speed = 1;
    Quat deadQuaternion = Euler(90, 0, 0);
    Quat lastQuaternion{1, 0, 0, 0};
    float lastY = 0;
};

class RagdollDeadCamera final : public RagdollHandler {
    void OnWake() override {
        RagdollHandler::OnWake();
        cameraPivot = Scene::Find<CameraPivot>();
    }
    void ActivateAction() override { cameraPivot->MovePivot(); }
    void DeactivateAction() override { cameraPivot->Reset(); }

    Ref<CameraPivot> cameraPivot;
};

class CameraRagdollHandler final : public RagdollHandler {
    void OnWake() override {
        RagdollHandler::OnWake();
        cameraController = Scene::Find<CameraController>();
    }
    void ActivateAction() override { cameraController->SetEnabled(false); }
    void DeactivateAction() override { cameraController->SetEnabled(true); }

    Ref<CameraController> cameraController;
};

const Registration<RagdollAnimatorHandler, RagdollRigidbodyHandler, RagdollTimeScaleHandler, RagdollRespawner,
                   RagdollWindowCaller, CameraPivot, RagdollDeadCamera, CameraRagdollHandler>
    registration;

}  // namespace
}  // namespace game
