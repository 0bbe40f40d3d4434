/*
 * Places named calls on animation clips and lets an effect be triggered by name.
 */
#include "game/foundation/animation_helpers.h"

namespace game {

void EventOnAnimation::Describe(Schema<EventOnAnimation>& schema) {
    schema.Field("nameEvent", &EventOnAnimation::nameEvent);
    schema.Field("momentOfEvent", &EventOnAnimation::momentOfEvent);
}

void EventCreatorOnAnimation::AddEvent(Ref<Animator>, Ref<AnimationClip> clip, float momentOfEvent,
                                       std::string nameEvent) {
    // The moment is a fraction, not seconds: 0.5 on a clip of two seconds puts the call at one
    // second.
    clip->AddEvent(clip->Length() * momentOfEvent, std::move(nameEvent));
}

void ObjectEffect::Describe(Schema<ObjectEffect>& schema) {
    schema.Field("anim", &ObjectEffect::anim);
    schema.Operation("Active", &ObjectEffect::Active);
}

namespace {

const Registration<ObjectEffect> registration;

}  // namespace
}  // namespace game
