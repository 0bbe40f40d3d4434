/*
 * Finds which colliders are in contact in a step and turns the difference from the step before
 * into calls on listeners. Contacts gather in one set, each pair once, and reporting compares it
 * with the previous step's set: a pair only in the new one has entered, a trigger pair only in the
 * old one has left. Noting must be finished before Report, which then makes the new set the old
 * one.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/contact_listener.h"

namespace engine::physics {
namespace {

/// Solids this near to each other, in metres, are in contact.
constexpr double kContactGap = 0.005;

// Asks only about the kind of `body`: a kinematic one finds no collisions itself, but the pair is
// still noted if NoteAround runs for a non-kinematic body that meets it.
bool CanCollide(const Body& body, const Placed& own, const Placed& other) {
    return body.kind != Body::Kind::Kinematic && body.Meets(own, other);
}

// An `other` without a body is in no assembly, so it passes.
bool CanTrigger(const Body& body, const Placed& own, const Placed& other) {
    return (own.isTrigger || other.isTrigger) && (!other.body || other.body->assembly != body.assembly);
}

template <class Call>
void TellListenersOn(Ref<SceneObject> object, Call call) {
    for (const Ref<ContactListener>& listener : object->GetAll<ContactListener>()) {
        // Asked right before each call, since an earlier listener may have disabled this one.
        if (const Ref<Component> component = listener.As<Component>(); component->ActiveAndEnabled()) {
            Guarded(component.Pointer(), [&] { call(*listener); });
        }
    }
}

}  // namespace

void Contacts::Note(const Placed& first, const Placed& second) {
    const auto sideOf = [](const Placed& placed) {
        // The carrier is taken now because `placed.body` is only good during the step.
        return Side{placed.id, placed.collider, placed.body ? &placed.body->Owner() : placed.object};
    };
    // The smaller id leads the key, so 7 meeting 3 and 3 meeting 7 are both (3, 7). A pair noted
    // from both sides keeps its first entry.
    current.try_emplace(std::minmax(first.id, second.id), sideOf(first), sideOf(second),
                        first.isTrigger || second.isTrigger);
}

void Contacts::NoteAround(const Body& body) {
    for (const Placed* own : body.colliders) {
        const auto wanted = [&](const Placed& other) {
            return CanCollide(body, *own, other) || CanTrigger(body, *own, other);
        };
        for (const Placed* other : Service<ColliderSpace>().Touching(own->shape, kContactGap, wanted)) {
            Note(*own, *other);
        }
    }
}

template <class Call>
void Contacts::Tell(const Contact& contact, Call call) {
    // Either collider may have been switched off since the contact was noted, perhaps by an earlier listener.
    const std::map<Id, Placed>& enabled = Service<ColliderSpace>().All();
    if (!enabled.contains(contact.first.id) || !enabled.contains(contact.second.id)) {
        return;
    }
    const auto tellSide = [&](const Side& side, const Side& other) {
        const auto callWithOther = [&](ContactListener& listener) { call(listener, other); };
        const Ref<SceneObject> object = side.collider->Owner();
        TellListenersOn(object, callWithOther);
        // Without a body the carrier is the collider's own object, which has just been told.
        if (side.carrier && side.carrier != object) {
            TellListenersOn(side.carrier, callWithOther);
        }
    };
    tellSide(contact.first, contact.second);
    tellSide(contact.second, contact.first);
}

void Contacts::Report() {
    // Exits come first, so that going from one volume into the next ends in the second.
    for (const auto& [key, contact] : previous) {
        if (contact.isTrigger && !current.contains(key)) {
            Tell(contact,
                 [](ContactListener& listener, const Side& other) { listener.OnTriggerExit(*other.collider); });
        }
    }
    for (const auto& [key, contact] : current) {
        const bool isNew = !previous.contains(key);
        if (contact.isTrigger) {
            if (isNew) {
                Tell(contact,
                     [](ContactListener& listener, const Side& other) { listener.OnTriggerEnter(*other.collider); });
            }
            Tell(contact,
                 [](ContactListener& listener, const Side& other) { listener.OnTriggerStay(*other.collider); });
        } else if (isNew) {
            Tell(contact, [](ContactListener& listener, const Side& other) {
                listener.OnCollisionEnter({other.collider, other.carrier});
            });
        }
    }
    previous = std::exchange(current, {});
}

}  // namespace engine::physics
