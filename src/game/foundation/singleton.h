#pragma once

#include "game/prelude.h"

namespace game {

/// For OnWake of a component with a static instance of its own. The first to call becomes `instance` and is kept
/// across scenes; any other has its object destroyed and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
    if (instance && instance.Pointer() != &candidate) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Owner().KeepAcrossScenes();
    return true;
}

/// Base of a component T of which one serves the whole run. It is kept across scenes, and a second one destroys its
/// own object when it wakes.
template <class T>
class GenericSingletonClass : public Component {
public:
    /// Finds the component in the scene, or creates it on an object named after its class.
    static Ref<T> Instance() {
        if (!*instance) {
            *instance = Scene::Find<T>();
        }
        if (!*instance) {
            *instance = SceneObject::Create(ClassName(typeid(T)))->Add<T>();
        }
        return *instance;
    }

protected:
    void OnWake() final { ClaimInstance(*instance, static_cast<T&>(*this)); }

private:
    static inline RunLocal<Ref<T>> instance;
};

}  // namespace game
