#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The objects that exist now: those of the loaded scene and those kept from earlier ones.
class Scene {
public:
    /// The first component of that type on an active object, enabled or not, in hierarchy order. The searches walk the
    /// whole scene: keep the result.
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        return Top().GetInChildren<T>(inactive);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        return Top().GetAllInChildren<T>(inactive);
    }
    /// These look at active objects only.
    static Ref<SceneObject> FindTagged(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag);
    static Ref<SceneObject> FindNamed(std::string_view name);
    static std::vector<Ref<SceneObject>> FindAllNamed(std::string_view name);

    static std::vector<Ref<SceneObject>> Roots() { return Top().Children(); }
    /// Changes whenever something is made, destroyed, moved in the hierarchy, activated, enabled or the reverse.
    static std::uint64_t StructureVersion();

    /// For the scene loader, at the end of a frame: destroys all that is not kept.
    static void Clear();
    /// For the scene loader: makes the children of a detached object roots, and wakes them.
    static void Populate(SceneObject& detached);

private:
    static SceneObject& Top();
};

/// Where a copy goes. It keeps the original's local placement, except for what is given here in world space.
struct SpawnPlace {
    Ref<SceneObject> parent = {};
    std::optional<Vec3> position = {};
    std::optional<Quat> rotation = {};
};

/// Copies a template, or an object of the scene, with its subtree and its declared fields. References within the
/// subtree lead to the copies. The copy bears the same name, and has woken when this returns if it is active.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const SpawnPlace& place = {});

/// Copies the object of `original` and returns the copy of that component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const SpawnPlace& place = {}) {
    const Ref<SceneObject> copy = Instantiate(original->Owner(), place);
    int index = 0;
    while (&original->Owner().ComponentAt(index) != original.Pointer()) {
        ++index;
    }
    return Ref<Component>(copy->ComponentAt(index)).template As<T>();
}

}  // namespace engine
