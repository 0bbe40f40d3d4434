#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns the scene's objects and the lists that the frame loop walks. Private to the scene layer.
class SceneState {
public:
    SceneState();
    static SceneState& Get() { return Service<SceneState>(); }

    SceneObject& Root() { return *root; }
    std::uint64_t NextSerial() { return ++lastSerial; }
    std::uint64_t StructureVersion() const { return structureVersion; }
    void NoteStructureChange() { ++structureVersion; }

    /// Has an enabled component started, if it has not been, and called from then on.
    void Schedule(Component& component);
    void RunStarts();
    void RunSteps() { CallEach(stepping, &Component::OnStep); }
    void RunFrames() { CallEach(framing, &Component::OnFrame); }
    void RunAfterFrames() { CallEach(afterFraming, &Component::OnAfterFrame); }
    /// Calls every woken component of an active object.
    void Broadcast(const std::function<void(Component&)>& call);

    void DestroyLater(Ref<Object> doomed) { condemned.push_back(doomed); }
    void DestroyCondemned();
    /// Destroys the root objects, sparing those kept across scenes if so asked.
    void DestroyRoots(bool spareKept);
    /// Moves the children of a detached object into the scene, all of them before the first one wakes.
    void AdoptChildren(SceneObject& detached);

private:
    using CallList = std::vector<Component*>;

    void CallEach(const CallList& list, void (Component::*callback)());
    void Enlist(Component& component);
    static void Retire(const std::vector<Ref<Component>>& components);
    void Delete(const std::vector<Ref<Object>>& batch);

    std::unique_ptr<SceneObject> root;
    std::uint64_t lastSerial = 0;
    std::uint64_t structureVersion = 1;
    std::vector<Ref<Component>> arrivals;
    std::vector<Ref<Object>> condemned;
    CallList stepping;
    CallList framing;
    CallList afterFraming;
};

}  // namespace engine
