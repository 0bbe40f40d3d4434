/*
 * Declares two state behaviours whose static events are shared by all characters, so a listener
 * subscribes once and tells characters apart by the animator it is given. Each behaviour holds
 * switches, filled through its schema and off by default, that decide what a particular state
 * raises on entry and exit.
 */
#pragma once

// Behaviours for the states of a character's animator, which announce what the character is doing.

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

/// Writes the animator's "Action" flag, and raises the events that are switched on.
class StateEvent final : public StateBehaviour {
public:
    static void Describe(Schema<StateEvent>& schema);

    // Raised with true when a state with obstacleChecking is entered.
    static inline StaticEvent<Ref<Animator>, bool> ObstacleChecking;
    // True comes from entering a state machine with startClimb, false from entering a state with
    // resetClimb while "Climb" is set.
    static inline StaticEvent<Ref<Animator>, bool> ClimbChanged;
    // True on entering a state or state machine with startCling; false on entry with resetCling or
    // on exit with exitCling.
    static inline StaticEvent<Ref<Animator>, bool> ClingChanged;
    static inline StaticEvent<Ref<Animator>, bool> ClingChanged2;
    /// With the obstacle's height, and whether the character is running.
    static inline StaticEvent<Ref<Animator>, float, bool> StartJumpUp;
    // Raised on leaving a state that has exitJump set.
    static inline StaticEvent<Ref<Animator>> EndJumpUp;
    // True on entering and false on leaving a state that has fall set.
    static inline StaticEvent<Ref<Animator>, bool> FallChanged;
    static inline StaticEvent<Ref<Animator>> ActionStart;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateMachineEnter(Animator& animator) override;
    void StartActionOnEnter(Animator& animator) const;

private:
    // Writes Value when `when` holds and otherwise leaves the flag as it was.
    void WriteFlag(Animator& animator, bool when) const;

    // The same value is written on entry and on exit, so one behaviour cannot set the flag and
    // then clear it.
    bool Value = false;
    bool Enter = false;
    bool Exit = false;
    bool obstacleChecking = false;
    bool startClimb = false;
    bool resetClimb = false;
    bool startCling = false;
    bool exitCling = false;
    bool exitJump = false;
    bool resetCling = false;
    bool jumpUp = false;
    bool jumpUpRunning = false;
    bool fall = false;
    bool startAction = false;
};

/// Announces the action that its state stands for.
class ActionEvents final : public StateBehaviour {
public:
    enum class Actions {
        Normal,
        Death,
        Crouch,
        Jump,
        JumpTrick0,
        JumpTrick1,
        JumpTrick2,
        Slide,
        Dive,
        Flip,
        Cling,
        JumpDown,
        JumpOnTheSpot,
        Climb
    };

    static void Describe(Schema<ActionEvents>& schema);

    static inline StaticEvent<Ref<Animator>, Actions> ScoringChecking;
    static inline StaticEvent<Ref<Animator>, Actions> CorrectionCameraChecking;
    static inline StaticEvent<Ref<Animator>, Actions> FallDown;
    static inline StaticEvent<Ref<Animator>, Actions> PlayerAction;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    Actions performedAction = Actions::Normal;
    // Takes effect on entry only, while isScoring can act on entry and on exit.
    bool isCorrectionCamera = false;
    bool isScoring = false;
    bool Enter = false;
    bool Exit = false;
    bool Value = false;
    bool Stay = false;
};

}  // namespace game
