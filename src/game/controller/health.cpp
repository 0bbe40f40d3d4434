/*
 * Passes changes of health through named events. DamageObject raises "Damage", HealthManager
 * lowers its own character's health and answers with "OnHealthChanged", and HealthBarUIManager
 * turns that into the fill of an image. At zero, Die switches off the controller and animator,
 * frees the limbs and starts a wait that ends in "Restart", which Initialize answers by undoing
 * the ragdoll and returning to the noted spawn pose.
 */
#include "game/controller/health.h"

#include "game/controller/global_events.h"

namespace game {

// The root and the limbs swap roles: while limp the root is kinematic and the limbs are simulated,
// otherwise the reverse. `bodies` must not be empty, as its first element is read without a test.
void SetRagdoll(const std::vector<Ref<RigidBody>>& bodies, bool limp) {
    // Read before the root turns kinematic, so the limbs can carry on with the character's motion.
    const Vec3 velocity = bodies.front()->Velocity();
    bodies.front()->SetKinematic(limp);
    for (const Ref<RigidBody>& limb : std::span(bodies).subspan(1)) {
        limb->SetKinematic(!limp);
        if (limp) {
            limb->SetUseGravity(true);
            limb->SetVelocity(velocity);
        }
    }
}

void HealthManager::Describe(Schema<HealthManager>& schema) {
    schema.Field("m_MaxHealth", &HealthManager::m_MaxHealth);
    schema.Field("m_WaitToRestart", &HealthManager::m_WaitToRestart);
}

void HealthManager::OnWake() {
    m_Engine = Owner().Require<ThirdPersonSystem>();
    ragdollRigidbodies = Owner().GetAllInChildren<RigidBody>();
    m_CurrentHealth = m_MaxHealth;
    NoteSpawnPose();
    GlobalEvents::AddEvent("Damage", this, &HealthManager::Damage);
    GlobalEvents::AddEvent("Restart", this, &HealthManager::Initialize);
    GlobalEvents::AddEvent("RestoreHealth", this, &HealthManager::RestoreHealth);
}

void HealthManager::NoteSpawnPose() {
    spawnPosition = Owner().Position();
    spawnRotation = Owner().Rotation();
}

void HealthManager::Damage(Ref<SceneObject> target, const std::any& amount) {
    if (target.Pointer() != &Owner()) {
        return;
    }
    // The parameter must hold exactly a float; an int or a double makes any_cast throw. The health
    // stops at 0, so 30 less 45 gives 0 and the exact comparison below is enough.
    m_CurrentHealth = std::max(m_CurrentHealth - std::any_cast<float>(amount), 0.0f);
    if (m_CurrentHealth == 0) {
        Die();
    }
    Announce();
}

void HealthManager::Die() {
    m_Engine->SetEnabled(false);
    m_Engine->m_Animator->SetEnabled(false);
    m_Engine->m_Capsule->SetMaterial(nullptr);
    SetRagdoll(ragdollRigidbodies, true);
    // Only the controller and the animator are disabled above. This component stays enabled to run
    // the wait.
    StartRoutine(RestartLater());
}

Routine HealthManager::RestartLater() {
    co_await Seconds(m_WaitToRestart);
    // No target is named, as Initialize takes none and runs for each listening character.
    GlobalEvents::ExecuteEvent("Restart");
}

void HealthManager::Initialize() {
    SetRagdoll(ragdollRigidbodies, false);
    m_Engine->SetEnabled(true);
    m_Engine->m_Animator->SetEnabled(true);
    Owner().SetPosition(spawnPosition);
    Owner().SetRotation(spawnRotation);
    m_CurrentHealth = m_MaxHealth;
    Announce();
}

void HealthManager::RestoreHealth(Ref<SceneObject>, const std::any& amount) {
    // Healing stops at the maximum: with 100 as the limit, 95 and 10 more give 100.
    m_CurrentHealth = glm::clamp(m_CurrentHealth + std::any_cast<float>(amount), 0.0f, m_MaxHealth);
    Announce();
}

void HealthManager::Announce() {
    GlobalEvents::ExecuteEvent("OnHealthChanged", Owner(), m_CurrentHealth);
}

void DamageObject::Describe(Schema<DamageObject>& schema) {
    schema.Field("m_DamageAmount", &DamageObject::m_DamageAmount);
}

void DamageObject::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() != kEnemyTag) {
        // The event goes out whether or not the object has health. Without a HealthManager of its
        // own, no listener matches it.
        GlobalEvents::ExecuteEvent("Damage", other.Owner(), m_DamageAmount);
    }
}

void HealthBarUIManager::Describe(Schema<HealthBarUIManager>& schema) {
    schema.Field("m_Character", &HealthBarUIManager::m_Character);
    schema.Field("m_HealhtBarImage", &HealthBarUIManager::m_HealhtBarImage);
}

void HealthBarUIManager::OnWake() {
    if (!m_Character) {
        m_Character = Scene::FindTagged(kPlayerTag)->Require<HealthManager>();
    }
    GlobalEvents::AddEvent("OnHealthChanged", this, &HealthBarUIManager::UpdateHealthBar);
}

void HealthBarUIManager::UpdateHealthBar(Ref<SceneObject> target, const std::any& health) {
    // The event is raised for all characters, so the bar picks out its own. 25 of 100 fills a
    // quarter of the image.
    if (m_Character && target.Pointer() == &m_Character->Owner()) {
        m_HealhtBarImage->SetFillAmount(std::any_cast<float>(health) / m_Character->MaximumHealth());
    }
}

namespace {

const Registration<HealthManager, DamageObject, HealthBarUIManager> registration;

}  // namespace
}  // namespace game
