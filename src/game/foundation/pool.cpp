#include "game/foundation/pool.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace game {

void PoolElement::Describe(Schema<PoolElement>& schema) {
    schema.Field("id", &PoolElement::id);
    schema.Field("prefab", &PoolElement::prefab);
}

void Pool::ObjectPool::Describe(Schema<ObjectPool>& schema) {
    schema.Field("Id", &ObjectPool::Id);
    schema.Field("PoolObjects", &ObjectPool::PoolObjects);
}

void Pool::Describe(Schema<Pool>& schema) {
    schema.Field("place", &Pool::place);
    schema.Field("objectPools", &Pool::objectPools);
    schema.Field("isWorldPositionStays", &Pool::isWorldPositionStays);
    schema.Operation("ClearPool", &Pool::ClearPool);
}

Ref<SceneObject> Pool::GetPoolElement(Ref<SceneObject> prefab, std::string_view id) {
    CreateElement(prefab, id);
    return prefab ? poolElement : nullptr;
}

void Pool::CreateElement(Ref<SceneObject> prefab, std::string_view id) {
    if (!prefab) {
        Log::Error("Prefab is absent", this);
        return;
    }
    Ref<SceneObject> element = FreeObjectInPool(id);
    if (!element) {
        element = Instantiate(prefab, {.position = Owner().Position(), .rotation = Quat()});
        Enlist(element, id);
    }
    element->SetParent(place, isWorldPositionStays);
    element->SetActive(true);
    // Last, because the element may take objects from this pool while it wakes.
    poolElement = element;
}

Ref<SceneObject> Pool::FreeObjectInPool(std::string_view id) const {
    if (const ObjectPool* pool = GetObjectPool(id)) {
        for (const Ref<SceneObject>& object : pool->PoolObjects) {
            if (object && !object->ActiveInHierarchy() && !object->PendingDestruction()) {
                return object;
            }
        }
    }
    return nullptr;
}

const Pool::ObjectPool* Pool::GetObjectPool(std::string_view id) const {
    const auto found = std::ranges::find(objectPools, id, &ObjectPool::Id);
    return found == objectPools.end() ? nullptr : &*found;
}

void Pool::DisablePoolElement(Ref<SceneObject> go, float delay) {
    if (go && delay > 0) {
        StartRoutine(DisableLater(go, delay));
    } else if (go) {
        go->SetActive(false);
    }
}

void Pool::ClearPool() {
    // Over a copy, because an object may take another from this pool while it is disabled.
    for (const ObjectPool& pool : std::vector(objectPools)) {
        for (const Ref<SceneObject>& object : pool.PoolObjects) {
            DisablePoolElement(object);
        }
    }
}

void Pool::Enlist(Ref<SceneObject> object, std::string_view id) {
    const auto pool = std::ranges::find(objectPools, id, &ObjectPool::Id);
    if (pool == objectPools.end()) {
        objectPools.push_back({std::string(id), {object}});
    } else {
        pool->PoolObjects.push_back(object);
    }
}

Routine Pool::DisableLater(Ref<SceneObject> go, float delay) {
    co_await Seconds(delay);
    DisablePoolElement(go);
}

namespace {

const Registration<Pool> registration;

}  // namespace
}  // namespace game
