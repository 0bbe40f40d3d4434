#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

/// A template and the id of the pool that keeps its copies.
struct PoolElement {
    static void Describe(Schema<PoolElement>& schema);

    const std::string& Id() const { return id; }
    Ref<SceneObject> Prefab() const { return prefab; }

    std::string id;
    Ref<SceneObject> prefab;
};

/// Keeps copies of templates in named lists, and hands out an inactive one again before it makes a new one.
class Pool final : public Component {
public:
    struct ObjectPool {
        static void Describe(Schema<ObjectPool>& schema);

        std::string Id;
        std::vector<Ref<SceneObject>> PoolObjects;
    };

    static void Describe(Schema<Pool>& schema);

    /// An active object under `place`: a free one as it was left, or a new copy at the pool's own position.
    /// Without a template it logs an error and gives nothing.
    Ref<SceneObject> GetPoolElement(Ref<SceneObject> prefab, std::string_view id);
    /// The same, leaving the object in `poolElement`.
    void CreateElement(Ref<SceneObject> prefab, std::string_view id);

    /// The first object of that pool that is not active in the hierarchy.
    Ref<SceneObject> FreeObjectInPool(std::string_view id) const;
    /// Null when there is none. Valid until the next object is handed out.
    const ObjectPool* GetObjectPool(std::string_view id) const;
    bool ContainID(std::string_view id) const { return GetObjectPool(id) != nullptr; }

    /// Returns an object by deactivating it, at once or after `delay` seconds of game time.
    void DisablePoolElement(Ref<SceneObject> go, float delay = 0);
    /// Returns every object.
    void ClearPool();

private:
    void Enlist(Ref<SceneObject> object, std::string_view id);
    Routine DisableLater(Ref<SceneObject> go, float delay);

    Ref<SceneObject> place;
    std::vector<ObjectPool> objectPools;
    bool isWorldPositionStays = true;
    Ref<SceneObject> poolElement;
};

}  // namespace game
