/*
 * Lights, takes and retires checkpoints, drives their effects, and ends the level when the player
 * enters a lose zone. An enabled checkpoint waits for onInit, then takes two effects from the
 * pool: one that marks it and one that plays when it is taken. A valid contact goes through Take,
 * which closes the checkpoint and announces its removal, and then raises the signal of the side
 * that took it. The player's signal comes back to the listening checkpoints, which choose again
 * whether to shine in full, small or not at all.
 */
#include "game/gameflow/checkpoints.h"

#include "engine/render/camera.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"
#include "game/gameflow/team_controller.h"
#include "game/interface/audio/audio_manager.h"

namespace game {
namespace {

constexpr std::string_view kPlayParameter = "Play";
constexpr float kMetresPerMarkScale = 10;
constexpr float kLargestMarkScale = 5;

// Without a current level this is false, and RefreshHighlight then lights every checkpoint in
// full.
bool InTimeRace() {
    const Ref<LevelsInfo> level = LocationManager::GetCurrentModeSetting();
    return level && level->gameMode == GameMode::TimeRace;
}

}  // namespace

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Field("particleState", &ParticleEffect::particleState);
    schema.Field("animatorState", &ParticleEffect::animatorState);
    schema.Field("mark", &ParticleEffect::mark);
    schema.Operation("Play", &ParticleEffect::Play);
    schema.Operation("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::PlayAt(float scale) {
    // The scale is set on every call, so an effect shown at 0.4 as the second nearest returns to
    // full size when it becomes the nearest.
    Owner().SetLocalScale(Vec3(scale));
    for (const Ref<ParticleSystem>& particles : particleState) {
        particles->Play();
    }
    for (const Ref<Animator>& animator : animatorState) {
        animator->SetBool(kPlayParameter, true);
    }
    if (mark) {
        mark->SetActive(true);
    }
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleSystem>& particles : particleState) {
        if (particles) {
            particles->Stop();
        }
    }
    if (mark) {
        mark->SetActive(false);
    }
}

bool ParticleEffect::isPlaying() const {
    // The first particle system speaks for the whole effect; the first animator is asked only when
    // there is no such system.
    if (!particleState.empty() && particleState.front()) {
        return particleState.front()->IsPlaying();
    }
    return !animatorState.empty() && animatorState.front() && animatorState.front()->GetBool(kPlayParameter);
}

void ParticleEffect::UpdateMarkScale() {
    if (const Ref<Camera> camera = mark ? Camera::Main() : nullptr) {
        const float distance = glm::distance(Owner().Position(), camera->Owner().Position());
        // Up to 10 metres the scale stays 1, at 25 it is 2.5, and from 50 metres on it is held at
        // 5.
        mark->SetLocalScale(Vec3(glm::clamp(distance / kMetresPerMarkScale, 1.0f, kLargestMarkScale)));
    }
}

void TriggerCheckPoint::Describe(Schema<TriggerCheckPoint>& schema) {
    schema.Field("effectPrefab", &TriggerCheckPoint::effectPrefab);
    schema.Field("destroyEffectPrefab", &TriggerCheckPoint::destroyEffectPrefab);
    schema.Field("myCollider", &TriggerCheckPoint::myCollider);
}

void TriggerCheckPoint::OnEnable() {
    readyToCheck = true;
    // This position is shared by all checkpoints, so enabling any one of them clears it.
    LastCheckPointPosition->reset();
    Listen(GameEventManager::onAddCheckPoint, &TriggerCheckPoint::RefreshHighlight);
    Listen(GameEventManager::onInit, &TriggerCheckPoint::Activate);
}

void TriggerCheckPoint::OnFrame() {
    if (particleEffectCreate) {
        particleEffectCreate->UpdateMarkScale();
    }
}

void TriggerCheckPoint::Activate() {
    effect = TakeEffect(effectPrefab, LocationManager::CurrentEffectPool()->Owner().Rotation());
    particleEffectCreate = effect->Get<ParticleEffect>();
    RefreshHighlight();
    destroyEffect = TakeEffect(destroyEffectPrefab, destroyEffectPrefab.Prefab()->Rotation());
    particleEffectDestroy = destroyEffect->Get<ParticleEffect>();
    myCollider->SetEnabled(true);
    active = true;
}

Ref<SceneObject> TriggerCheckPoint::TakeEffect(const PoolElement& element, Quat rotation) {
    const Ref<SceneObject> taken = LocationManager::CurrentEffectPool()->GetPoolElement(element.Prefab(), element.Id());
    taken->SetParent(Owner());
    // The position is local to the checkpoint, so it has to be set after the parent.
    taken->SetLocalPosition(Vec3(0));
    taken->SetRotation(rotation);
    return taken;
}

void TriggerCheckPoint::RefreshHighlight() {
    // The player's signal can arrive before Activate has fetched an effect; there is nothing to
    // light then.
    if (!particleEffectCreate) {
        return;
    }
    const Ref<SceneObject> player = LocationManager::CharacterTransform();
    if (!InTimeRace() || !player || StandsAt(LocationManager::NearestActiveCheckPoints(player->Position()))) {
        particleEffectCreate->Play();
    } else if (StandsAt(LocationManager::SecondNearestActiveCheckPoints(player->Position()))) {
        particleEffectCreate->SecondPlay();
    } else {
        particleEffectCreate->Stop();
    }
}

bool TriggerCheckPoint::StandsAt(Ref<TriggerCheckPoint> other) const {
    // Places are compared rather than objects, so two checkpoints 0.05 metres apart are lit
    // together.
    return other && glm::distance(other->Owner().Position(), Owner().Position()) < kSamePlace;
}

void TriggerCheckPoint::OnTriggerEnter(Collider& other) {
    const Ref<TeamController> team = other.Owner().Get<TeamController>();
    if (!team || !readyToCheck) {
        return;
    }
    if (!team->player) {
        // The rival may take a checkpoint whether it is lit or not; the test for a lit one applies
        // to the player alone.
        Take();
        GameEventManager::onAddEnemyCheckPoint();
    } else if (!InTimeRace() || (particleEffectCreate && particleEffectCreate->isPlaying())) {
        // Take comes before the signal, so this checkpoint is already inactive when the others
        // look for the nearest again.
        Take();
        *LastCheckPointPosition = Owner().Position();
        if (const Ref<AudioManager> audio = AudioManager::Instance()) {
            audio->PlayCheckPoint();
        }
        GameEventManager::onAddCheckPoint();
    }
}

void TriggerCheckPoint::Take() {
    // The flag falls before any signal is raised, so another contact during this call finds the
    // checkpoint taken.
    readyToCheck = false;
    if (effect) {
        // The mark's whole object is hidden, while the closing effect sits on an object of its own
        // and can play on.
        effect->SetActive(false);
    }
    if (particleEffectDestroy) {
        particleEffectDestroy->Play();
    }
    myCollider->SetEnabled(false);
    active = false;
    GameEventManager::onRemoveCheckPointTranform(Owner());
}

void TriggerLoseZone::OnTriggerEnter(Collider& other) {
    if (readyToCheck && other.Owner().Tag() == PLAYERTRIGGER) {
        // Cleared before the signals, so that further contacts do not end the level again until
        // this zone is enabled anew.
        readyToCheck = false;
        GameEventManager::onControl(false);
        GameEventManager::onEndGame(false);
    }
}

namespace {

const Registration<ParticleEffect, TriggerCheckPoint, TriggerLoseZone> registration;

}  // namespace
}  // namespace game
