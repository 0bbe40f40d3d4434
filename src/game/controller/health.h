#pragma once

#include <any>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/ui/image.h"
#include "game/controller/third_person_system.h"

namespace game {

/// Hands a character to its limbs, or takes it back. `bodies` are all those of its hierarchy, the root's first.
void SetRagdoll(const std::vector<Ref<RigidBody>>& bodies, bool limp);

/// A character's health. Without any it goes limp, and a little later all characters restart where they began.
class HealthManager final : public Component {
public:
    static void Describe(Schema<HealthManager>& schema);

    float MaximumHealth() const { return m_MaxHealth; }
    float HealthValue() const { return m_CurrentHealth; }

    /// The listeners of "Damage", "Restart" and "RestoreHealth". Only the first looks at its target.
    void Damage(Ref<SceneObject> target, const std::any& amount);
    void Initialize();
    void RestoreHealth(Ref<SceneObject> target, const std::any& amount);
    void Die();

private:
    void OnWake() override;
    /// A pooled character is put in its place only after it has woken.
    void OnStart() override { NoteSpawnPose(); }
    void NoteSpawnPose();
    void Announce();
    Routine RestartLater();

    float m_MaxHealth = 100;
    float m_WaitToRestart = 3;
    float m_CurrentHealth = 0;
    std::vector<Ref<RigidBody>> ragdollRigidbodies;
    Ref<ThirdPersonSystem> m_Engine;
    Vec3 spawnPosition{0};
    Quat spawnRotation{1, 0, 0, 0};
};

/// A trigger that hurts whatever enters it, except the rival.
class DamageObject final : public Component, public ContactListener {
public:
    static void Describe(Schema<DamageObject>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    float m_DamageAmount = 10;
};

/// Fills an image by the health of a character, by default the player's.
class HealthBarUIManager final : public Component {
public:
    static void Describe(Schema<HealthBarUIManager>& schema);

    void UpdateHealthBar(Ref<SceneObject> target, const std::any& health);

private:
    void OnWake() override;

    Ref<HealthManager> m_Character;
    Ref<Image> m_HealhtBarImage;
};

}  // namespace game
