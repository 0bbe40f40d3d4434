#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

/// A call by name at a fraction of a clip's length.
struct EventOnAnimation {
    static void Describe(Schema<EventOnAnimation>& schema);

    const std::string& NameEvent() const { return nameEvent; }
    float MomentOfEvent() const { return momentOfEvent; }

    std::string nameEvent;
    float momentOfEvent = 0;
};

struct EventCreatorOnAnimation {
    /// Adds a call to the clip at a fraction of its length. Animators read a clip's events as they play it, so it
    /// takes effect at once, in `animator` as in every other.
    static void AddEvent(Ref<Animator> animator, Ref<AnimationClip> clip, float momentOfEvent,
                         std::string nameEvent = "OnEndAnimation");
};

/// Plays an effect by its animator's trigger "Active".
class ObjectEffect final : public Component {
public:
    static void Describe(Schema<ObjectEffect>& schema);

    /// The one enabled last, until any is disabled.
    static inline RunLocal<Ref<ObjectEffect>> instance;

    void Active() { anim->SetTrigger("Active"); }

private:
    void OnEnable() override { *instance = this; }
    void OnDisable() override { *instance = nullptr; }

    Ref<Animator> anim;
};

}  // namespace game
