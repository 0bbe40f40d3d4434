/*
 * Keeps the tree of scene objects: activity, destruction, moves in the hierarchy, and lookup of
 * components and their operations. An object owns its children and components and points back to
 * its parent without owning it. Detach and Adopt hand a subtree from one owner to another, and
 * Adopt then brings its activity in line with the new parent. Activity spreads downwards in two
 * passes, flags first and component callbacks second, while destruction is only queued with
 * SceneState.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene_state.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    TypeOf<SceneObject>().Adopt(*this);
}

SceneObject::~SceneObject() = default;

void SceneObject::Describe(Schema<SceneObject>& schema) {
    schema.Operation("SetActive", &SceneObject::SetActive);
    schema.Operation("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return (parent ? *parent : SceneState::Get().Root()).Adopt(CreateDetached(std::move(name)));
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

std::string SceneObject::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    // Checked before the assignment, so a refused value leaves the old layer in place.
    if (value < 0 || value >= kLayerCount) {
        throw std::out_of_range(fmt::format("{} is no layer (0 to {})", value, kLayerCount - 1));
    }
    layer = value;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is set before the first callback, so that a waking component finds its whole template active.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // An object without a parent comes out inactive whatever its own flag says, which keeps
    // templates asleep.
    const bool active = activeSelf && parent && parent->activeInHierarchy;
    // Nothing below can change if this object does not. Activating an object under an inactive
    // parent thus only records its own flag.
    if (active == activeInHierarchy) {
        return;
    }
    activeInHierarchy = active;
    SceneState::Get().NoteStructureChange();
    for (const auto& component : components) {
        // Routines stop in this first pass, before any component is refreshed.
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->SpreadActivity(affected);
    }
}

void SceneObject::Destroy() {
    // The top object of the scene has the hidden root as its parent; the top of a template has
    // none.
    if (!Root()->parent) {
        throw std::logic_error(fmt::format("{} is a template and cannot be destroyed", Path()));
    }
    // Only the first call queues the object, however often Destroy is called.
    if (!std::exchange(doomed, true)) {
        SceneState::Get().DestroyLater(this);
    }
}

// Climbs the parents, because Destroy marks just the top of the subtree.
bool SceneObject::PendingDestruction() const {
    return doomed || (parent && parent->PendingDestruction());
}

void SceneObject::KeepAcrossScenes() {
    // Comes first because it throws for an object outside the scene, which then stays unmarked.
    SetParent(nullptr);
    kept = true;
}

Ref<SceneObject> SceneObject::Parent() const {
    // Hides the scene root from callers, so a root object reports no parent and Path begins with
    // its name.
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

Ref<SceneObject> SceneObject::Root() {
    return Parent() ? parent->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
    SceneObject& target = newParent ? *newParent : SceneState::Get().Root();
    if (&target == parent) {
        return;
    }
    // The first test refuses templates, the second a cycle: an object may not move under itself or
    // its own descendants.
    if (!parent || target.IsWithin(*this)) {
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), target.Path()));
    }
    if (keepWorldPlacement) {
        const Vec3 parentScale = target.WorldScale();
        // A parent scale with a zero in it cannot be divided by, so the local scale is then left
        // as it was. Otherwise a world scale of 2 under a parent scale of 4 gives a local 0.5.
        const bool flat = glm::any(glm::equal(parentScale, Vec3(0)));
        // Must run before Detach, since the world values still come from the old parent.
        local = {target.InverseTransformPoint(Position()), glm::conjugate(target.Rotation()) * Rotation(),
                 flat ? local.scale : WorldScale() / parentScale};
    }
    SkipInterpolation();
    target.Adopt(Detach());
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // Parent and world state are settled before activity is refreshed, because that may wake
    // components which read their placement.
    adopted.InvalidateWorld();
    SceneState::Get().NoteStructureChange();
    adopted.RefreshActivity();
    return adopted;
}

// Needs a parent. The activity flag is left as it is, so a move between two active parents neither
// disables nor enables the components: Adopt finds nothing to change.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership is taken out of the slot before it is erased, or erasing would delete this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& child : children) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // For "Body/Head" this compares "Body" and passes "Head" on; without a slash the whole
        // text is compared. The first child with that name decides, even if a later namesake holds
        // the rest of the path.
        if (child->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (const Ref<SceneObject> found =
                child->name == descendantName ? child.get() : child->FindDescendant(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (SceneObject* const owner = parent) {
        std::unique_ptr<SceneObject> self = Detach();
        // Counted without the object itself: of three siblings two remain, so index 2 or above
        // puts it last and a negative one first.
        owner->children.insert(owner->children.begin() + std::clamp(index, 0, owner->ChildCount()), std::move(self));
        // Set by hand instead of through Adopt, as neither activity nor placement changes.
        parent = owner;
        SceneState::Get().NoteStructureChange();
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Owner and serial are set before Refresh, which may wake the component.
    attached.owner = this;
    attached.serial = SceneState::Get().NextSerial();
    watched = watched || attached.Overrides(Component::kTransformChanged);
    attached.Refresh();
}

// Appends matches until `found` holds `most`, this object's before those of its parents or
// children. The object the search starts from is not tested for activity, and an upward search
// ignores `inactive`.
void SceneObject::Collect(Reach reach, Inactive inactive, const WantedType& wanted, std::size_t most,
                          std::vector<Ref<Object>>& found) const {
    for (const auto& component : components) {
        if (found.size() < most && wanted.accepts(*component)) {
            found.emplace_back(component.get());
        }
    }
    if (reach == Reach::Up && parent && found.size() < most) {
        parent->Collect(reach, inactive, wanted, most, found);
    }
    for (std::size_t index = 0; reach == Reach::Down && index < children.size() && found.size() < most; ++index) {
        // Goes by the child's own flag, not its activity in the hierarchy, so that a search inside
        // a template, where nothing is active, still finds components.
        if (children[index]->activeSelf || inactive == Inactive::Include) {
            children[index]->Collect(reach, inactive, wanted, most, found);
        }
    }
}

Ref<Object> SceneObject::First(Reach reach, Inactive inactive, const WantedType& wanted) const {
    std::vector<Ref<Object>> found;
    Collect(reach, inactive, wanted, 1, found);
    return found.empty() ? nullptr : found.front();
}

Ref<Object> SceneObject::Required(const WantedType& wanted) const {
    const Ref<Object> found = First(Reach::Self, Inactive::Include, wanted);
    if (!found) {
        throw std::runtime_error(fmt::format("{} has no {}", Path(), ClassName(*wanted.type)));
    }
    return found;
}

int SceneObject::Send(std::string_view operation, const Json& argument) {
    int receivers = 0;
    // By index and with the count taken first: an operation may add components, which can move the
    // list's storage, and those added are not called.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        Component& component = *components[index];
        if (const OperationInfo* found = component.Type().FindOperation(operation)) {
            // Counted before the call, so the result tells how many have the operation, not how
            // many completed it.
            ++receivers;
            Guarded(&component, [&] {
                // Stays null for an operation without a parameter. With a null argument, the value
                // is passed on just as it was created.
                const std::shared_ptr<void> value = found->parameter ? found->parameter->create() : nullptr;
                if (value && !argument.IsNull()) {
                    ReadContext context;
                    found->parameter->read(value.get(), argument, context);
                }
                found->Call(component, value.get());
            });
        }
    }
    return receivers;
}

}  // namespace engine
