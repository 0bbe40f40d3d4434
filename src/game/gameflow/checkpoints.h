#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/particle_system.h"
#include "game/foundation/pool.h"
#include "game/prelude.h"

namespace game {

/// The look of a checkpoint: particles, animators, and a mark that stays readable from afar.
class ParticleEffect final : public Component {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    void Play() { PlayAt(1); }
    /// Smaller, for the checkpoint after the next.
    void SecondPlay() { PlayAt(kSecondScale); }
    /// Leaves the animators as they are.
    void Stop();
    bool isPlaying() const;
    void UpdateMarkScale();

private:
    static constexpr float kSecondScale = 0.4f;

    void PlayAt(float scale);

    std::vector<Ref<ParticleSystem>> particleState;
    std::vector<Ref<Animator>> animatorState;
    Ref<SceneObject> mark;
};

/// Taken once, by the player or the rival, whoever comes first. In a time race only the two nearest to the player are
/// lit, and only a lit one can be taken by the player.
class TriggerCheckPoint final : public Component, public ContactListener {
public:
    static void Describe(Schema<TriggerCheckPoint>& schema);

    /// Where the player last took one in this level.
    static inline RunLocal<std::optional<Vec3>> LastCheckPointPosition;
    /// Checkpoints no further apart than this count as one. Metres.
    static constexpr float kSamePlace = 0.1f;

    /// False once taken.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Activate();
    Ref<SceneObject> TakeEffect(const PoolElement& element, Quat rotation);
    void RefreshHighlight();
    bool StandsAt(Ref<TriggerCheckPoint> other) const;
    void Take();

    PoolElement effectPrefab;
    PoolElement destroyEffectPrefab;
    Ref<Collider> myCollider;
    Ref<SceneObject> effect;
    Ref<SceneObject> destroyEffect;
    Ref<ParticleEffect> particleEffectCreate;
    Ref<ParticleEffect> particleEffectDestroy;
    bool readyToCheck = true;
    bool active = true;
};

/// Ends the level as lost when the player enters it.
class TriggerLoseZone final : public Component, public ContactListener {
public:
    static constexpr std::string_view PLAYERTRIGGER = "PlayerTrigger";

private:
    void OnEnable() override { readyToCheck = true; }
    void OnTriggerEnter(Collider& other) override;

    bool readyToCheck = true;
};

}  // namespace game
