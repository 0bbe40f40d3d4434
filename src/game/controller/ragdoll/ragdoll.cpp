/*
 * Turns contact with a hazard into a single event and connects the reactions to it, whichever side
 * wakes first. The activator latches on the first touch and stays latched until Deactivate. The
 * respawn point is worked out here too, from the checkpoints of the current level.
 */
#include "game/controller/ragdoll/ragdoll.h"

#include "game/gameflow/checkpoints.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"

namespace game {

std::optional<Vec3> RespawnPoint() {
    const Ref<LevelManager> level = LocationManager::CurrentCheckPointManager();
    if (!level) {
        return std::nullopt;
    }
    // The fallback is evaluated even when a checkpoint was taken, so startPoint must be set in
    // either case.
    return TriggerCheckPoint::LastCheckPointPosition->value_or(level->startPoint->Position());
}

void RagdollActivator::OnEnable() {
    Listen(GameEventManager::onEndGame, [this] { runEnded = true; });
}

void RagdollActivator::Touch(const SceneObject& other) {
    if (!activated && other.Get<RagdollTrigger>()) {
        // Set before the event is raised, so that further contacts during the reactions do not
        // raise it again.
        activated = true;
        OnActivate();
    }
}

void RagdollActivator::Deactivate() {
    activated = false;
    OnDeactivate();
}

void RagdollHandler::OnWake() {
    Bind();
    GameEventManager::onInit.Add(this, &RagdollHandler::Bind);
}

void RagdollHandler::Bind() {
    // Bind runs on waking and again on onInit. Leaving here once bound keeps the actions from
    // being subscribed twice.
    if (ragdollActivator) {
        return;
    }
    ragdollActivator = Scene::Find<RagdollActivator>();
    if (ragdollActivator) {
        ragdollActivator->OnActivate.Add(this, &RagdollHandler::ActivateAction);
        ragdollActivator->OnDeactivate.Add(this, &RagdollHandler::DeactivateAction);
    }
}

void RagdollLessonBreaker::InitRagdoll(Ref<RagdollActivator> activator) {
    inited = true;
    activator->OnActivate.Add(this, &RagdollLessonBreaker::BreakLesson);
}

void RagdollLessonBreaker::OnStart() {
    // Skipped when RagdollLessonSetter has already handed over an activator, as a second
    // subscription would call BreakLesson twice for one knock-down.
    if (const Ref<RagdollActivator> activator = inited ? nullptr : Scene::Find<RagdollActivator>()) {
        InitRagdoll(activator);
    }
}

void RagdollConditionChecker::Describe(Schema<RagdollConditionChecker>& schema) {
    schema.Field("ragdollCondition", &RagdollConditionChecker::ragdollCondition);
}

namespace {

/// On the character: hands its activator to a lesson breaker that was there before it.
class RagdollLessonSetter final : public Component {
    void OnWake() override {
        if (const Ref<RagdollLessonBreaker> ragdollLessonBreaker = Scene::Find<RagdollLessonBreaker>()) {
            ragdollLessonBreaker->InitRagdoll(Owner().Require<RagdollActivator>());
        }
    }
};

const Registration<RagdollTrigger, RagdollActivator, RagdollLessonBreaker, RagdollLessonSetter, RagdollConditionChecker>
    registration;

}  // namespace
}  // namespace game
