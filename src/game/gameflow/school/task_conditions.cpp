// What completes a task, and the volumes and buttons that feed those conditions. Only content names these.

#include "engine/physics/contact_listener.h"
#include "game/controller/third_person_system.h"
#include "game/gameflow/school/lesson.h"
#include "game/input/input_drivers.h"
#include "game/interface/views/abstract_views.h"

namespace game {
namespace {

// Remembers a click until the condition is checked. The flag is never reset here, so one click is
// enough however much later the check comes.
class ButtonTaskCondition final : public TaskCompleteCondition {
public:
    void Click() { clicked = true; }

private:
    bool CheckCondition() override { return clicked; }

    bool clicked = false;
};

/// The button of a ButtonTaskCondition.
class TaskCompleteButton final : public AbstractButtonView {
public:
    static void Describe(Schema<TaskCompleteButton>& schema) {
        schema.Field("taskObserver", &TaskCompleteButton::taskObserver);
    }

private:
    void OnWake() override {
        AbstractButtonView::OnWake();
        // The condition stays empty if there is no lesson in the scene, if the task is not the
        // lesson's, or if it has no ButtonTaskCondition. Clicks then do nothing.
        if (const Ref<SchoolLesson> lesson = Scene::Find<SchoolLesson>()) {
            condition = lesson->FindComleteCondition<ButtonTaskCondition>(taskObserver);
        }
    }

    void OnButtonClicked() override {
        if (condition) {
            condition->Click();
        }
    }

    Ref<TaskObserver> taskObserver;
    Ref<ButtonTaskCondition> condition;
};

/// A volume that tells whenever the player enters it.
class CheckPointTrigger final : public Component, public ContactListener {
public:
    Event<> OnCheckPointTriggered;

private:
    void OnTriggerEnter(Collider& other) override {
        // The player is recognised by the CharacterInputController on the collider's owner; other
        // bodies pass through without raising the event.
        if (other.Owner().Get<CharacterInputController>()) {
            OnCheckPointTriggered();
        }
    }
};

/// Holds once the player has entered the first CheckPointTrigger that is active when its task first starts.
class CheckPointCondition final : public TaskCompleteCondition {
    void OnStart() override {
        // The trigger is looked up once. If none is found, nothing can set the flag and the
        // condition never holds.
        if (const Ref<CheckPointTrigger> checkPointTrigger = Scene::Find<CheckPointTrigger>()) {
            checkPointTrigger->OnCheckPointTriggered.Add(this, &CheckPointCondition::SetTriggered);
        }
    }
    void SetTriggered() { triggered = true; }
    bool CheckCondition() override { return triggered; }

    bool triggered = false;
};

// Finds the input once for its subclasses. It may be empty, so each check tests it first and fails
// without it.
class InputCondition : public TaskCompleteCondition {
protected:
    void OnStart() override { input = Scene::Find<ControllerInputManager>(); }

    Ref<ControllerInputManager> input;
};

class JumpCondition final : public InputCondition {
    // Nothing is remembered between checks, unlike ButtonTaskCondition: the press counts only for
    // a check made while WasPressed reports it.
    bool CheckCondition() override { return input && input->jumpButton().WasPressed(); }
};

class RollCondition final : public InputCondition {
    bool CheckCondition() override { return input && input->rollButton().WasPressed(); }
};

/// Holds once an axis has been pushed for long enough, in all.
class HeldInputCondition : public InputCondition {
public:
    static void Describe(Schema<HeldInputCondition>& schema) {
        schema.Field("timeToComplete", &HeldInputCondition::timeToComplete);
        schema.Field("minMagnitudeToDetect", &HeldInputCondition::minMagnitudeToDetect);
    }

private:
    // Called only after input has been tested, so overrides may use it directly.
    virtual Vec2 Axis() const = 0;

    // Each check adds the time of one frame, so it has to run once per frame for pressedTime to be
    // right; a second call in the same frame would count it twice. Letting go does not reset the
    // sum: with timeToComplete at 1, pushes of 0.4 and 0.6 seconds are enough together.
    bool CheckCondition() override {
        // The comparison is strict, so at the default a push of exactly 0.5 does not count.
        if (input && glm::length(Axis()) > minMagnitudeToDetect) {
            pressedTime += Time::Delta();
        }
        return input && pressedTime >= timeToComplete;
    }

    // At the default of 0 the condition holds at the first check that finds an input.
    float timeToComplete = 0;
    float minMagnitudeToDetect = 0.5f;
    float pressedTime = 0;
};

class JoystickMoveCondition final : public HeldInputCondition {
    Vec2 Axis() const override { return Vec2(input->Move()); }
};

class CameraMoveCondition final : public HeldInputCondition {
    Vec2 Axis() const override { return input->ScrollView(); }
};

/// The volume of a TaskStartCollisionCondition.
class StartTaskTrigger final : public Component, public ContactListener {
public:
    static void Describe(Schema<StartTaskTrigger>& schema) {
        schema.Field("taskObserver", &StartTaskTrigger::taskObserver);
    }

    // The type is written with its namespace because inside this class the plain name means this
    // method.
    Ref<game::TaskObserver> TaskObserver() const { return taskObserver; }

private:
    void OnStart() override {
        if (const Ref<SchoolLesson> lesson = Scene::Find<SchoolLesson>()) {
            // Found through the lesson by the task, so the volume and its condition need no direct
            // link in content. If the search fails, entering and leaving have no effect.
            condition = lesson->FindStartCondition<TaskStartCollisionCondition>(taskObserver);
        }
    }

    void OnTriggerEnter(Collider& other) override {
        if (condition && other.Owner().Get<ThirdPersonSystem>()) {
            condition->ReadyTask();
        }
    }

    // Leaving withdraws the readiness that entering gave, so the two calls alternate as the player
    // goes in and out.
    void OnTriggerExit(Collider& other) override {
        if (condition && other.Owner().Get<ThirdPersonSystem>()) {
            condition->UnreadyTask();
        }
    }

    Ref<game::TaskObserver> taskObserver;
    Ref<TaskStartCollisionCondition> condition;
};

/// Completes a task, whatever its conditions, the first time that anything enters.
class TaskCompleteTrigger final : public Component, public ContactListener {
public:
    static void Describe(Schema<TaskCompleteTrigger>& schema) {
        schema.Field("taskObserver", &TaskCompleteTrigger::taskObserver);
    }

private:
    void OnTriggerEnter(Collider&) override {
        // The flag is set before Complete is called, so another entry during that call is ignored
        // too.
        if (!std::exchange(triggered, true)) {
            taskObserver->Complete();
        }
    }

    Ref<TaskObserver> taskObserver;
    bool triggered = false;
};

// InputCondition and HeldInputCondition are left out because they are abstract and serve only as
// bases.
const Registration<ButtonTaskCondition, TaskCompleteButton, CheckPointTrigger, CheckPointCondition, JumpCondition,
                   RollCondition, JoystickMoveCondition, CameraMoveCondition, StartTaskTrigger, TaskCompleteTrigger>
    registration;

}  // namespace
}  // namespace game
