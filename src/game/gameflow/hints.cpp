// Help that is shown within a level. Only content names these components.

#include "engine/physics/contact_listener.h"
#include "game/gameflow/checkpoints.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/sub_panel.h"
#include "game/input/input_manager.h"
#include "game/interface/views/abstract_views.h"

namespace game {
namespace {

/// Explains the mode until the player's first checkpoint.
class GameModeHintSubPanel final : public AbstractSubPanel {
public:
    // Content sets the object here, and Show accepts an unset one by doing nothing.
    static void Describe(Schema<GameModeHintSubPanel>& schema) { schema.Field("hint", &GameModeHintSubPanel::hint); }

private:
    void Init() override { Show(true); }
    void Subscribe() override {
        // Show(true) is called from Init alone, so the first checkpoint ends the hint and later
        // ones merely repeat the hiding.
        Listen(GameEventManager::onAddCheckPoint, [this] { Show(false); });
    }

    void Show(bool shown) {
        if (hint) {
            hint->SetActive(shown);
        }
    }

    Ref<SceneObject> hint;
};

/// Explains the controls until the player first moves.
class GameNotTutorialControllersHintSubPanel final : public InputSystem::InputInitBehaviour {
public:
    static void Describe(Schema<GameNotTutorialControllersHintSubPanel>& schema) {
        schema.Field("hint", &GameNotTutorialControllersHintSubPanel::hint);
        schema.Field("delay", &GameNotTutorialControllersHintSubPanel::delay);
        schema.Operation("ChangeStage", &GameNotTutorialControllersHintSubPanel::ChangeStage);
    }

    void ChangeStage(bool active) {
        // Recorded even when no hint object is set, because Count compares its verdict with this
        // value and calls back only on a difference. A stage set through the operation therefore
        // lasts until a Count that reaches the other verdict.
        currentActive = active;
        if (hint) {
            hint->SetActive(active);
        }
    }

private:
    void InitInput() override {
        InputInitBehaviour::InitInput();
        // The vector is ignored, so whatever OnMove raises counts as movement. The flag is never
        // cleared again, which makes the first move final for this component, even across
        // disabling and enabling.
        inputController->OnMove.Add(this, [this](Vec2) { isInputAction = true; });
    }

    void OnEnable() override {
        // A full timer agrees with the hint being shown. With a delay of 10 it starts at 10, so
        // Count finds 10 >= 10, equal to currentActive, and changes nothing. Starting at 0 would
        // make the first Count hide the hint at once.
        currentTimeForHint = delay;
        ChangeStage(true);
        if (inited) {
            checking = StartRoutine(Check());
        }
    }

    void OnFrame() override {
        if (inited) {
            Count(Time::Delta());
        }
    }

    // Each OnEnable may start a new routine, so the old one has to end here or two would count
    // side by side.
    void OnDisable() override { checking.Stop(); }

    Routine Check() {
        while (true) {
            Count(delay);
            co_await Seconds(delay);
        }
    }

    void Count(float seconds) {
        if (isInputAction) {
            // Zero lies below any positive delay, so the test that follows turns false and the
            // hint goes off through ChangeStage. If the component is enabled again later, the hint
            // shows only until the next Count comes back here.
            currentTimeForHint = 0;
        } else if (currentTimeForHint < delay) {
            currentTimeForHint += seconds;
        }
        // Acting only on a difference keeps the object from being switched again on every frame.
        if (const bool due = currentTimeForHint >= delay; due != currentActive) {
            ChangeStage(due);
        }
    }

    Ref<SceneObject> hint;
    float delay = 10;
    bool currentActive = true;
    float currentTimeForHint = 0;
    bool isInputAction = false;
    RoutineHandle checking;
};

/// Announces a stage of the hints when the player enters its volume.
class TutorialNextStage final : public Component, public ContactListener {
public:
    static void Describe(Schema<TutorialNextStage>& schema) {
        schema.Field("stage", &TutorialNextStage::stage);
        schema.Field("active", &TutorialNextStage::active);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Owner().Tag() == TriggerLoseZone::PLAYERTRIGGER) {
            // Nothing is remembered, so each entry of the player raises the event again with the
            // same authored pair.
            GameEventManager::onChangeHint(stage, active);
        }
    }

    int stage = 0;
    bool active = false;
};

/// Shows an object while the player is in its volume.
class TutorialTrigger final : public Component, public ContactListener {
public:
    static void Describe(Schema<TutorialTrigger>& schema) {
        schema.Field("tutorialReference", &TutorialTrigger::tutorialReference);
    }

private:
    static bool IsPlayer(const Collider& other) { return other.Owner().Tag() == "Player"; }

    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other)) {
            Show(true);
        }
    }

    // One step may report several colliders. The flag is accumulated so that another object
    // reported after the player cannot erase the player's presence.
    void OnTriggerStay(Collider& other) override { stays = stays || IsPlayer(other); }

    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) {
            Show(false);
        }
    }

    // A collider that is switched off inside the volume is never reported to leave it.
    void OnStep() override {
        // The exchange stands first so that it runs every step, shown or not, and each step judges
        // only the reports since the one before. With the operands swapped, a report left over
        // from a hidden period could pass for the player's presence later.
        if (!std::exchange(stays, false) && enterTrigger) {
            Show(false);
        }
    }

    void Show(bool shown) {
        // Used without a test, so content must set the reference.
        tutorialReference->SetActive(shown);
        // Remembers what was last shown, so that OnStep hides the object once and not on every
        // step that the player is away.
        enterTrigger = shown;
    }

    Ref<SceneObject> tutorialReference;
    bool stays = false;
    bool enterTrigger = false;
};

/// Exists in the tutorial level.
class TutorialView final : public AbstractGameView {
    // Depends on the stored progress, not on the loaded scene: it holds while mission 0 is current
    // and its stored level is 0.
    bool isExisted() const override { return LocationInfoManager::SelectedTutorial(); }
};

const Registration<GameModeHintSubPanel, GameNotTutorialControllersHintSubPanel, TutorialNextStage, TutorialTrigger,
                   TutorialView>
    registration;

}  // namespace
}  // namespace game
