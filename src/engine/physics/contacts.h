#pragma once

#include <map>
#include <utility>

#include "engine/physics/body.h"

namespace engine::physics {

/// Compares the contacts of each step with those of the last, and tells the listeners.
class Contacts {
public:
    /// Notes a contact of this step.
    void Note(const Placed& first, const Placed& second);
    /// Notes all that the body touches where it stands.
    void NoteAround(const Body& body);
    /// Ends the step. The listeners may change anything.
    void Report();

private:
    struct Side {
        Id id;
        Ref<Collider> collider;
        /// The object of its body, or its own.
        Ref<SceneObject> carrier;
    };
    struct Contact {
        Side first;
        Side second;
        bool isTrigger;
    };
    using ContactSet = std::map<std::pair<Id, Id>, Contact>;

    template <class Call>
    static void Tell(const Contact& contact, Call call);

    ContactSet previous;
    ContactSet current;
};

}  // namespace engine::physics
