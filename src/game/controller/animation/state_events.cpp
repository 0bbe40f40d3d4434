/*
 * Turns the animator's state callbacks into static events that the rest of the game can listen to.
 * Switches set per state choose which events are raised, and the animator goes along as the first
 * argument so that listeners know whose state changed. The first behaviour also writes the
 * "Action" flag, before it raises anything, so listeners already see the new value. The second
 * reports one configured action to the camera, scoring and player listeners.
 */
#include "game/controller/animation/state_events.h"

namespace game {

void StateEvent::Describe(Schema<StateEvent>& schema) {
    schema.Field("Value", &StateEvent::Value);
    schema.Field("Enter", &StateEvent::Enter);
    schema.Field("Exit", &StateEvent::Exit);
    schema.Field("obstacleChecking", &StateEvent::obstacleChecking);
    schema.Field("startClimb", &StateEvent::startClimb);
    schema.Field("resetClimb", &StateEvent::resetClimb);
    schema.Field("startCling", &StateEvent::startCling);
    schema.Field("exitCling", &StateEvent::exitCling);
    schema.Field("exitJump", &StateEvent::exitJump);
    schema.Field("resetCling", &StateEvent::resetCling);
    schema.Field("jumpUp", &StateEvent::jumpUp);
    schema.Field("jumpUpRunning", &StateEvent::jumpUpRunning);
    schema.Field("fall", &StateEvent::fall);
    schema.Field("startAction", &StateEvent::startAction);
}

void StateEvent::WriteFlag(Animator& animator, bool when) const {
    if (when) {
        animator.SetBool("Action", Value);
    }
}

void StateEvent::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    WriteFlag(animator, Enter);
    if (obstacleChecking) {
        ObstacleChecking(animator, true);
    }
    // Raised only while the "Climb" parameter is set, so entering this state without a climb stays
    // silent.
    if (resetClimb && animator.GetBool("Climb")) {
        ClimbChanged(animator, false);
    }
    if (jumpUp) {
        // The height is read at this moment, so "ObstacleHeight" must be written before the
        // animator enters the state.
        StartJumpUp(animator, animator.GetFloat("ObstacleHeight"), false);
    }
    if (jumpUpRunning) {
        StartJumpUp(animator, animator.GetFloat("ObstacleHeight"), true);
    }
    if (resetCling) {
        ClingChanged(animator, false);
    }
    if (fall) {
        FallChanged(animator, true);
    }
    // Comes after the reset above: with both switches on, listeners get false and then true, and
    // end up clinging.
    if (startCling) {
        ClingChanged(animator, true);
    }
}

void StateEvent::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    WriteFlag(animator, Exit);
    // Mirrors the true sent on entry, so one switch covers the whole fall.
    if (fall) {
        FallChanged(animator, false);
    }
    if (exitCling) {
        ClingChanged(animator, false);
    }
    if (exitJump) {
        EndJumpUp(animator);
    }
}

void StateEvent::OnStateMachineEnter(Animator& animator) {
    WriteFlag(animator, Enter);
    // A climb begins when the state machine is entered, not a single state in it; this switch has
    // no effect in OnStateEnter.
    if (startClimb) {
        ClimbChanged(animator, true);
    }
    if (startCling) {
        ClingChanged(animator, true);
    }
}

void StateEvent::StartActionOnEnter(Animator& animator) const {
    if (startAction) {
        ActionStart(animator);
    }
}

void ActionEvents::Describe(Schema<ActionEvents>& schema) {
    schema.Field("performedAction", &ActionEvents::performedAction);
    schema.Field("isCorrectionCamera", &ActionEvents::isCorrectionCamera);
    schema.Field("isScoring", &ActionEvents::isScoring);
    schema.Field("Enter", &ActionEvents::Enter);
    schema.Field("Exit", &ActionEvents::Exit);
    schema.Field("Value", &ActionEvents::Value);
    schema.Field("Stay", &ActionEvents::Stay);
}

void ActionEvents::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!Enter) {
        return;
    }
    if (isCorrectionCamera) {
        CorrectionCameraChecking(animator, performedAction);
    }
    if (isScoring) {
        ScoringChecking(animator, performedAction);
    }
    // Needs no switch beyond Enter, and comes last, after the camera and scoring listeners.
    PlayerAction(animator, performedAction);
}

void ActionEvents::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    // Uses the same event and arguments as on entry. With Enter, Exit and isScoring all on, one
    // visit to the state raises it twice.
    if (Exit && isScoring) {
        ScoringChecking(animator, performedAction);
    }
}

namespace {

const Registration<StateEvent, ActionEvents> registration;

}  // namespace
}  // namespace game
