/*
 * Steers the rival by writing to the same input store as the player's driver. Each frame it pushes
 * straight ahead and turns the body towards the next corner of a path that is recalculated at
 * short intervals. OnStep probes the space ahead and presses jump, with three flags recording why
 * the button is down. InputAction releases the buttons a frame later and clears all three
 * together.
 */
#include "game/input/rival_driver.h"

#include "game/gameflow/checkpoints.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"
#include "game/gameflow/team_controller.h"

namespace game {
namespace {

constexpr float kFootProbeRadius = 0.3f;
// Factors of shift: at 0.6 the head probe stands at 1.2 and the wall top probe at 3.
constexpr float kHeadShifts = 2;
constexpr float kWallTopShifts = 5;

}  // namespace

void ArtificialController::Describe(Schema<ArtificialController>& schema) {
    schema.Inherit<AbtractInputController>();
    schema.Field("jumpObstacleMask", &ArtificialController::jumpObstacleMask);
    schema.Field("rollObstacleMask", &ArtificialController::rollObstacleMask);
    schema.Field("frequency", &ArtificialController::frequency);
    schema.Field("shift", &ArtificialController::shift);
}

void ArtificialController::Init() {
    AbtractInputController::Init();
    thirdPersonSystem = Owner().Require<ThirdPersonSystem>();
    ChangeTarget();
}

void ArtificialController::OnEnable() {
    Listen(GameEventManager::onRemoveCheckPointTranform, &ArtificialController::RemoveCheckPointTranform);
}

void ArtificialController::ChangeTarget() {
    // Without a TeamController or an active checkpoint the target is where the rival stands at
    // this moment. The position is copied, so a target that moves is not followed.
    const Ref<TriggerCheckPoint> point =
        Owner().Get<TeamController>() ? LocationManager::RandomActiveCheckPoints() : nullptr;
    mainTarget = (point ? point->Owner() : Owner()).Position();
}

void ArtificialController::OnFrame() {
    Move({HorizontalAxis(), VerticalAxis()});
    // LookHorizontal does the actual steering while this argument is worked out: it refreshes the
    // path and turns the body. Without this call the rival would run straight on.
    Rotate({LookHorizontal(), LookVerticalAxis()});
}

float ArtificialController::LookHorizontal() {
    // At frames of 0.02 seconds and a frequency of 0.05, three calls add up to 0.06 and the fourth
    // recalculates. The first path therefore comes shortly after the start, not at once.
    if (elapsed > frequency) {
        elapsed = 0;
        path = NavMesh::CalculatePath(Owner().Position(), mainTarget);
    } else {
        elapsed += Time::Delta();
    }
    // The first corner is the start of the path, so a direction needs a second one.
    if (path.corners.size() < 2) {
        return 0;
    }
    // It stays upright, and keeps its heading through a jump or a climb: a turn there would throw it off the roof.
    if (const Vec3 ahead = Normalized(Horizontal(path.corners[1] - Owner().Position()));
        ahead != Vec3(0) && OnItsFeet()) {
        Owner().SetRotation(LookRotation(ahead));
    }
    return std::sin(glm::radians(EulerAngles(Owner().LocalRotation()).y));
}

bool ArtificialController::OnItsFeet() const {
    return thirdPersonSystem->IsGrounded && thirdPersonSystem->m_Rigidbody->UseGravity() &&
           !thirdPersonSystem->IsCoroutinePlaying;
}

void ArtificialController::OnStep() {
    // Jump and Roll write nothing while blocked, so a flag set now would stand for a press that
    // never reached the store.
    if (ActionsBlocked()) {
        return;
    }
    const auto pressing = [this] { return mustSlide || mustClimb || mustJump; };
    // Taken before the checks, which overwrite the flags with what the probes find now.
    const bool pressed = pressing();
    CheckRoll();
    CheckJump();
    // What it met in the air is behind it. Left down, the button would make it jump at every landing from now on.
    if (pressed && !pressing()) {
        StartRoutine(InputAction());
    }
}

bool ArtificialController::Probe(float height, float size, LayerMask mask) const {
    return !Physics::OverlapSphere(Owner().Position() + Owner().Forward() + kUp * height, size, mask).empty();
}

void ArtificialController::CheckRoll() {
    // The release begins at the first step that finds the rival on the ground with the flag set.
    // The flag stays up until the routine clears it.
    if (mustSlide && thirdPersonSystem->IsGrounded) {
        StartRoutine(InputAction());
        return;
    }
    // Free at 0.6 but blocked at 1.2 means something to pass under. An obstacle that also fills
    // the lower probe does not count.
    mustSlide = !Probe(shift, radius, rollObstacleMask) && Probe(shift * kHeadShifts, radius, rollObstacleMask);
    if (mustSlide) {
        Jump(ButtonPhase::Started);
    }
}

void ArtificialController::CheckJump() {
    if ((mustClimb || mustJump) && thirdPersonSystem->IsGrounded) {
        StartRoutine(InputAction());
        return;
    }
    // A wall found at 0.6 counts as climbable only if the probe at 3 is free. The wider probe at
    // foot height also catches low obstacles that the upper ones pass over.
    mustClimb = Probe(shift, radius, jumpObstacleMask) && !Probe(shift * kWallTopShifts, radius, jumpObstacleMask);
    mustJump = Probe(0, kFootProbeRadius, jumpObstacleMask);
    if (mustJump || mustClimb) {
        Jump(ButtonPhase::Started);
    }
}

Routine ArtificialController::InputAction() {
    // The wait keeps the press and its release out of the same frame.
    co_await NextFrame();
    Jump(ButtonPhase::Canceled);
    Roll(ButtonPhase::Canceled);
    mustJump = false;
    mustSlide = false;
    mustClimb = false;
}

namespace {

const Registration<ArtificialController> registration;

}  // namespace
}  // namespace game
