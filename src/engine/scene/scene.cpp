/*
 * Searches the active scene by tag or name, gives the scene loader its entry points, and copies
 * object trees. Searches walk down from the hidden root that SceneState holds. Instantiate has a
 * Copier build a detached copy, places it, and only then adopts it into its parent, which is the
 * moment its components can wake.
 */
#include "engine/scene/scene.h"

#include <unordered_map>

#include "engine/scene/scene_state.h"

namespace engine {
namespace {

using TextOf = const std::string& (SceneObject::*)() const;

// Tests the children, not `parent` itself, and lists a match before anything below it. An inactive
// child cuts off its whole subtree, so active objects under it are not found.
void CollectActive(const SceneObject& parent, TextOf property, std::string_view text,
                   std::vector<Ref<SceneObject>>& found) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        if (SceneObject& child = parent.Child(index); child.ActiveSelf()) {
            if ((child.*property)() == text) {
                found.emplace_back(child);
            }
            CollectActive(child, property, text, found);
        }
    }
}

std::vector<Ref<SceneObject>> ActiveWith(TextOf property, std::string_view text) {
    std::vector<Ref<SceneObject>> found;
    CollectActive(SceneState::Get().Root(), property, text, found);
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

class Copier final : public CopyMap {
public:
    std::unique_ptr<SceneObject> Copy(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = CopyStructure(original);
        // Fields are copied once every object and component of the subtree has its counterpart in
        // the map; otherwise a reference to something later in the tree would find no copy yet.
        for (const auto& [from, to] : components) {
            from->Type().Copy(TypeInfo::InstanceOf(*to), TypeInfo::InstanceOf(*from), *this);
        }
        return copy;
    }

    Object* CopyOf(const Object* original) const override {
        const auto found = copies.find(original);
        // Null tells the caller that the object lies outside the copied subtree.
        return found == copies.end() ? nullptr : found->second;
    }

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        // With no active parent the copy stays inactive in the hierarchy, so neither setting its
        // flag nor attaching components and children makes it active while it is built.
        std::unique_ptr<SceneObject> copy = SceneObject::CreateDetached(original.Name());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.ActiveSelf());
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        copy->SkipInterpolation();
        copies[&original] = copy.get();
        // Components keep their order, which the component version of Instantiate relies on to
        // find the copy by index.
        for (int index = 0; index < original.ComponentCount(); ++index) {
            CopyComponent(original.ComponentAt(index), *copy);
        }
        for (int index = 0; index < original.ChildCount(); ++index) {
            copy->Adopt(CopyStructure(original.Child(index)));
        }
        return copy;
    }

    void CopyComponent(Component& original, SceneObject& owner) {
        std::unique_ptr<Object> copy = original.Type().Create();
        copies[&original] = copy.get();
        components.emplace_back(&original, copy.get());
        // Ownership passes to the object here; the map and the list keep plain pointers, which are
        // used only while the tree lives.
        owner.Attach(std::unique_ptr<Component>(static_cast<Component*>(copy.release())));
    }

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Object*, Object*>> components;
};

}  // namespace

Ref<SceneObject> Scene::FindTagged(std::string_view tag) {
    return FirstOf(FindAllTagged(tag));
}

std::vector<Ref<SceneObject>> Scene::FindAllTagged(std::string_view tag) {
    return ActiveWith(&SceneObject::Tag, tag);
}

Ref<SceneObject> Scene::FindNamed(std::string_view name) {
    return FirstOf(FindAllNamed(name));
}

std::vector<Ref<SceneObject>> Scene::FindAllNamed(std::string_view name) {
    return ActiveWith(&SceneObject::Name, name);
}

std::uint64_t Scene::StructureVersion() {
    return SceneState::Get().StructureVersion();
}

void Scene::Clear() {
    SceneState::Get().DestroyRoots(true);
}

void Scene::Populate(SceneObject& detached) {
    SceneState::Get().AdoptChildren(detached);
}

SceneObject& Scene::Top() {
    return SceneState::Get().Root();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const SpawnPlace& place) {
    std::unique_ptr<SceneObject> copy = Copier().Copy(*original);
    SceneObject& parent = place.parent ? *place.parent : SceneState::Get().Root();
    if (place.position) {
        // World to local: under an unrotated, unscaled parent at x = 10, a wanted x of 12 becomes
        // a local 2.
        copy->SetLocalPosition(parent.InverseTransformPoint(*place.position));
    }
    if (place.rotation) {
        // The conjugate undoes the parent's rotation: with the parent turned by 90 degrees and 120
        // wanted about the same axis, 30 remain.
        copy->SetLocalRotation(glm::conjugate(parent.Rotation()) * *place.rotation);
    }
    copy->SkipInterpolation();
    // Adopting comes last, so that waking components already find the final placement and copied
    // fields.
    return parent.Adopt(std::move(copy));
}

}  // namespace engine
