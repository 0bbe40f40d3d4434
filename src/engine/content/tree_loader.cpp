/*
 * Creates the detached objects of a scene or template from its blueprint, then fills in their
 * fields. Create lists the objects as nodes, and ReadFields goes through that list afterwards,
 * when the objects that a reference may name exist. Reading a field can call back into Resolve,
 * which starts from current, the node being read. A path with a leading dot is followed step by
 * step, one with # is searched by name outwards, and other references go to the asset library.
 */
#include "engine/content/tree_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/library.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

void ApplyProperties(SceneObject& object, const Json& properties) {
    for (const auto& [key, value] : properties.AsObject()) {
        if (key == "tag") {
            object.SetTag(value.AsString());
        } else if (key == "layer") {
            if (value.AsInt() < 0 || value.AsInt() >= SceneObject::kLayerCount) {
                value.Fail(fmt::format("a layer is a number from 0 to {}", SceneObject::kLayerCount - 1));
            }
            object.SetLayer(value.AsInt());
        } else if (key == "active") {
            object.SetActive(value.AsBool());
        } else if (key == "position") {
            object.SetLocalPosition(FromJson<Vec3>(value));
        } else if (key == "rotation") {
            object.SetLocalRotation(FromJson<Quat>(value));
        } else {
            object.SetLocalScale(FromJson<Vec3>(value));
        }
    }
    object.SkipInterpolation();
}

/// `key` is a type's name, with "#2" or the like behind it for a further component of that type.
std::unique_ptr<Component> CreateComponent(std::string_view key, const Json& where) {
    // "Collider#2" is looked up as Collider. An unknown type leaves created null, so the one cast
    // below catches it together with types that are no components.
    const TypeInfo* type = TypeInfo::Named(key.substr(0, key.find('#')));
    std::unique_ptr<Object> created = type ? type->Create() : nullptr;
    if (!dynamic_cast<Component*>(created.get())) {
        where.Fail(fmt::format("\"{}\" is no type of component", key));
    }
    return std::unique_ptr<Component>(static_cast<Component*>(created.release()));
}

}  // namespace

Object* PartOf(Object& object, const WantedType& wanted) {
    if (wanted.accepts(object)) {
        return &object;
    }
    const auto* owner = dynamic_cast<SceneObject*>(&object);
    for (int index = 0; owner && index < owner->ComponentCount(); ++index) {
        if (wanted.accepts(owner->ComponentAt(index))) {
            return &owner->ComponentAt(index);
        }
    }
    return nullptr;
}

std::unique_ptr<SceneObject> TreeLoader::Create(const Blueprint& source, std::size_t parent) {
    std::unique_ptr<SceneObject> object = SceneObject::CreateDetached(source.name);
    // The recursion below may move nodes in memory, so the node is remembered by its index. It
    // points into blueprint, which therefore must stay where it is.
    const std::size_t index = nodes.size();
    nodes.push_back({&source, object.get(), parent, parent == kNoNode ? 0 : nodes[parent].depth + 1});
    nodesByName[source.name].push_back(index);
    ApplyProperties(*object, source.properties);
    // ReadFields and Resolve find a component by its position in the blueprint, so it must be
    // attached in this order.
    for (const auto& [key, fields] : source.components.AsObject()) {
        object->Attach(CreateComponent(key, fields));
    }
    for (const Blueprint& child : source.children) {
        object->Adopt(Create(child, index));
    }
    // If the root has the children A, which holds B, and C, the indices are root 0, A 1, B 2 and C
    // 3. The ends are 4, 3, 3 and 4, so A's subtree is 1 and 2.
    nodes[index].end = nodes.size();
    return object;
}

void TreeLoader::ReadFields() {
    for (current = 0; current < nodes.size(); ++current) {
        int index = 0;
        for (const auto& [key, fields] : nodes[current].blueprint->components.AsObject()) {
            Component& component = nodes[current].object->ComponentAt(index++);
            component.Type().Read(TypeInfo::InstanceOf(component), fields, *this);
        }
    }
}

Object* TreeLoader::Resolve(const Json& reference, const WantedType& wanted) {
    const std::string_view text = reference.IsString() ? std::string_view(reference.AsString()) : "";
    if (!text.starts_with('#') && !text.starts_with('.')) {
        Object* asset = Service<Library>().Resolve(reference, wanted, *this);
        if (reference.IsObject()) {
            // It is made anew whenever this tree is loaded, so it cannot stay for the whole run.
            Service<Library>().TieTo(*asset, *nodes[current].object);
        }
        return asset;
    }
    const std::size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    Object* target = path.starts_with('.') ? Relative(path) : Nearest(path.substr(1), reference);
    if (!target) {
        reference.Fail(fmt::format("there is no object \"{}\"", path));
    }
    // "#Door:Collider#2" splits at the colon, and the part behind it must equal a whole key,
    // suffix included.
    if (colon != std::string_view::npos) {
        const Node& node = *std::ranges::find(nodes, target, &Node::object);
        const Json::Members& components = node.blueprint->components.AsObject();
        const auto named = std::ranges::find(components, text.substr(colon + 1), &Json::Member::first);
        if (named == components.end()) {
            reference.Fail(fmt::format("{} has no {}", target->Path(), text.substr(colon + 1)));
        }
        target = &node.object->ComponentAt(static_cast<int>(named - components.begin()));
    }
    Object* part = PartOf(*target, wanted);
    if (!part) {
        reference.Fail(fmt::format("{} has no {}", target->Path(), ClassName(*wanted.type)));
    }
    return part;
}

// Climbs to the node where the reference's file begins, or to node 0, so a name in a template is
// searched within that template. An argument written in a scene keeps its place, so it is searched
// from the scene's root even when a template's field receives it.
std::size_t TreeLoader::FileRoot(const Json& reference) const {
    std::size_t node = current;
    while (node != 0 && std::ranges::count(nodes[node].blueprint->rootOf, reference.Place().file.get()) == 0) {
        node = nodes[node].parent;
    }
    return node;
}

SceneObject* TreeLoader::Relative(std::string_view path) const {
    Ref<SceneObject> object = nodes[current].object;
    // For "../Door" the first step goes to the parent and the second to its child Door. A step
    // that finds nothing ends the loop with null, which Resolve reports.
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step != ".") {
            object = step == ".." ? object->Parent() : object->FindChild(step);
        }
    }
    return object.Pointer();
}

SceneObject* TreeLoader::Nearest(std::string_view path, const Json& reference) const {
    const std::size_t root = FileRoot(reference);
    if (path.empty()) {
        return nodes[root].object;
    }
    // The smallest subtree with a match wins, so a nearby object hides one of the same name
    // farther out. The climb ends at root, which is current or one of its ancestors.
    for (std::size_t subtree = current;; subtree = nodes[subtree].parent) {
        if (SceneObject* found = Within(subtree, path, reference); found || subtree == root) {
            return found;
        }
    }
}

SceneObject* TreeLoader::Within(std::size_t subtree, std::string_view path, const Json& reference) const {
    const std::size_t slash = path.find('/');
    const auto named = nodesByName.find(path.substr(0, slash));
    if (named == nodesByName.end()) {
        return nullptr;
    }
    std::vector<std::pair<int, SceneObject*>> matches;
    // Create appended the indices in rising order, which the binary search needs. The range
    // includes the subtree's own root.
    for (auto index = std::ranges::lower_bound(named->second, subtree);
         index != named->second.end() && *index < nodes[subtree].end; ++index) {
        SceneObject* start = nodes[*index].object;
        if (SceneObject* end =
                slash == std::string_view::npos ? start : start->FindChild(path.substr(slash + 1)).Pointer()) {
            matches.emplace_back(nodes[*index].depth, end);
        }
    }
    // The shallowest start wins: depths 2, 3 and 3 give the first, while 2 and 2 are refused. Ties
    // farther down do not matter.
    std::ranges::sort(matches, {}, &std::pair<int, SceneObject*>::first);
    if (matches.size() > 1 && matches[0].first == matches[1].first) {
        reference.Fail(fmt::format("several objects are named \"{}\": give a longer path", path));
    }
    return matches.empty() ? nullptr : matches.front().second;
}

}  // namespace engine
