/*
 * Takes components from their first enabling through their regular calls to deletion. Scheduled
 * ones wait in a queue until RunStarts puts them in the call lists and starts them; CallEach does
 * this before each walk. Doomed objects gather in a second queue, which DestroyCondemned empties
 * in batches: first callbacks, then removal from the lists, then deletion. The call lists hold
 * plain pointers, so that order must stay.
 */
#include "engine/scene/scene_state.h"

#include <algorithm>

namespace engine {

SceneState::SceneState() : root(SceneObject::CreateDetached("")) {
    root->isSceneRoot = true;
    root->activeInHierarchy = true;
}

void SceneState::Schedule(Component& component) {
    if (!component.scheduled) {
        // One component can be queued twice, since `scheduled` is set only in Enlist; RunStarts
        // skips the second entry.
        arrivals.emplace_back(component);
    }
}

void SceneState::RunStarts() {
    while (!arrivals.empty()) {
        // The queue is emptied before the walk, so an OnStart may schedule more without disturbing
        // it; the outer loop then takes those up. A component that is not live by now is dropped
        // and has to be scheduled again.
        for (const Ref<Component>& component : std::exchange(arrivals, {})) {
            if (component && component->live && !component->scheduled && !component->PendingDestruction()) {
                Enlist(*component);
                Guarded(component.Pointer(), [&] { component->OnStart(); });
            }
        }
    }
}

void SceneState::Enlist(Component& component) {
    component.scheduled = true;
    const auto enlist = [&](CallList& list, unsigned callback) {
        if (component.Overrides(callback)) {
            // Keeps each list in order of serial, whatever the order of starting: 5 goes between 3
            // and 7.
            list.insert(std::ranges::upper_bound(list, component.serial, {}, &Component::serial), &component);
        }
    };
    enlist(stepping, Component::kStep);
    enlist(framing, Component::kFrame);
    enlist(afterFraming, Component::kAfterFrame);
}

void SceneState::CallEach(const CallList& list, void (Component::*callback)()) {
    // The lists change only in RunStarts and at the end of the frame, never during this walk.
    RunStarts();
    for (Component* component : list) {
        // Checked at each turn, as an earlier callback may have switched this one off. It keeps
        // its place in the list and is called again once live.
        if (component->live) {
            Guarded(component, [&] { (component->*callback)(); });
        }
    }
}

void SceneState::Broadcast(const std::function<void(Component&)>& call) {
    // The components are gathered beforehand, so those that a call adds are not reached.
    for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
        if (component->woken) {
            Guarded(component.Pointer(), [&] { call(*component); });
        }
    }
}

void SceneState::DestroyCondemned() {
    // An OnDestroy may condemn further objects; they form the next batch.
    while (!condemned.empty()) {
        // All callbacks of a batch run before anything of it is deleted, so they can still reach one another.
        const std::vector<Ref<Object>> batch = std::exchange(condemned, {});
        std::vector<Ref<Component>> components;
        for (const Ref<Object>& doomed : batch) {
            if (const auto object = doomed.As<SceneObject>()) {
                std::ranges::copy(object->GetAllInChildren<Component>(Inactive::Include),
                                  std::back_inserter(components));
            } else if (doomed) {
                components.push_back(doomed.As<Component>());
            }
        }
        Retire(components);
        Delete(batch);
    }
}

void SceneState::Retire(const std::vector<Ref<Component>>& components) {
    // All are switched off before the first OnDestroy runs, so none of them sees a neighbour that
    // is still live.
    for (const Ref<Component>& component : components) {
        component->doomed = true;
        component->SetLive(false);
    }
    for (const Ref<Component>& component : components) {
        // Clearing the flag gives each component one OnDestroy at most, even if it was condemned
        // both by itself and with its object, or is retired again in Delete.
        if (std::exchange(component->woken, false)) {
            Guarded(component.Pointer(), [&] { component->OnDestroy(); });
        }
    }
}

void SceneState::Delete(const std::vector<Ref<Object>>& batch) {
    // Those callbacks may have moved objects into the batch's subtrees, or out of them.
    for (const Ref<Object>& doomed : batch) {
        if (const auto object = doomed.As<SceneObject>()) {
            Retire(object->GetAllInChildren<Component>(Inactive::Include));
        }
    }
    for (CallList* list : {&stepping, &framing, &afterFraming}) {
        // Retire has cleared `woken`, which makes it the test for pointers about to dangle.
        std::erase_if(*list, [](const Component* component) { return !component->woken; });
    }
    for (const Ref<Object>& doomed : batch) {
        if (const auto object = doomed.As<SceneObject>()) {
            object->Detach();
        } else if (const Component* component = doomed.As<Component>().Pointer()) {
            auto& siblings = component->owner->components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Taken out first, so that the component is deleted at the end of this block, when its
            // owner's list is whole again.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
    }
    NoteStructureChange();
}

void SceneState::DestroyRoots(bool spareKept) {
    // This walk needs Destroy to leave the list of children alone; the removal comes with
    // DestroyCondemned below.
    for (const auto& object : root->children) {
        if (!(spareKept && object->kept)) {
            object->Destroy();
        }
    }
    DestroyCondemned();
}

void SceneState::AdoptChildren(SceneObject& detached) {
    std::vector<Component*> affected;
    for (auto& child : std::exchange(detached.children, {})) {
        SceneObject& object = *root->children.emplace_back(std::move(child));
        object.parent = root.get();
        // A matrix computed under the old parent no longer holds.
        object.InvalidateWorld();
        object.SpreadActivity(affected);
    }
    for (Component* component : affected) {
        component->Refresh();
    }
}

}  // namespace engine
