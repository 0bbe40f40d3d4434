#pragma once

// An athlete who touches a RagdollTrigger goes limp. The activator tells of it, and each reaction does one part.

#include <optional>

#include "engine/physics/contact_listener.h"
#include "game/gameflow/school/lesson_breaker.h"
#include "game/prelude.h"

namespace game {

/// Where an athlete returns to: the last checkpoint that the player took, else the level's start. Outside a level
/// there is none.
std::optional<Vec3> RespawnPoint();

/// Marks a hazard.
class RagdollTrigger final : public Component {};

/// Stands on the character's root. It ignores further contacts until it is deactivated.
class RagdollActivator final : public Component, public ContactListener {
public:
    bool Activated() const { return activated; }
    void Deactivate();
    /// Marks the present knock-down as the end of the run: the lose window is on its way.
    void EndRun() { runEnded = true; }
    /// True once the level has a result or a knock-down has ended the run. A window then covers the level: the athlete
    /// stays down under it rather than play on behind it, and no lose window follows.
    bool RunEnded() const { return runEnded; }

    Event<> OnActivate;
    Event<> OnDeactivate;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { Touch(other.Owner()); }
    void OnCollisionEnter(const Collision& collision) override { Touch(*collision.object); }
    void Touch(const SceneObject& other);

    bool activated = false;
    bool runEnded = false;
};

/// Base of the reactions. It binds to the scene's first activator; one that stands in a level, not on the character,
/// does so once the level has spawned the character.
class RagdollHandler : public Component {
protected:
    void OnWake() override;
    virtual void ActivateAction() = 0;
    virtual void DeactivateAction() {}

    Ref<RagdollActivator> ragdollActivator;

private:
    void Bind();
};

/// Breaks off the running lesson when the athlete goes limp.
class RagdollLessonBreaker final : public LessonBreaker {
public:
    void InitRagdoll(Ref<RagdollActivator> activator);

private:
    void OnStart() override;

    bool inited = false;
};

/// Base of further reasons to go limp.
class RagdollCondition : public Component {
public:
    virtual bool CheckCondition() = 0;
};

class RagdollConditionChecker final : public Component {
public:
    static void Describe(Schema<RagdollConditionChecker>& schema);

    void StartCheck() {}

private:
    Ref<RagdollCondition> ragdollCondition;
};

}  // namespace game
