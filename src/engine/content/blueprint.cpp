/*
 * Turns the JSON of a scene or template into a tree of Blueprints, depth first. ExpandFile fills
 * in a document's parameters, and Expand starts from the tree of the template that an object
 * names, if it names one, before Apply lays the object's own members over it. Children go through
 * Expand again, so a nested template leads back to ExpandFile. One Expander serves a whole
 * expansion, so its limits and its check for circular templates span all the files involved.
 */
#include "engine/content/blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/content/library.h"
#include "engine/content/parameters.h"
#include "engine/core/run.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kProperties{"tag", "layer", "active", "position", "rotation", "scale"};
// Far beyond any level; a file that multiplies itself past these is refused before it fills the memory or the stack.
constexpr std::size_t kMostObjects = 200'000;
constexpr int kDeepestNesting = 100;

/// Objects merge member by member; any other value replaces. So does an asset written in place with its own "type".
void MergeMembers(Json& base, Json change) {
    // With a base of {"size": {"x": 1, "y": 2}}, the change {"size": {"y": 5}} keeps x at 1 and
    // sets y to 5.
    for (auto& [name, member] : change.AsObject()) {
        Json* existing = base.Find(name);
        if (existing && existing->IsObject() && member.IsObject() && !member.Find("type")) {
            MergeMembers(*existing, std::move(member));
        } else {
            base.Set(name, std::move(member));
        }
    }
}

// Follows the path one name per call: "body/arm" finds the child "body", then "arm" among its
// children. Of children with equal names it takes the first. Null if a step finds nothing.
Blueprint* ChildAt(Blueprint& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(parent.children, path.substr(0, slash), &Blueprint::name);
    if (child == parent.children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? &*child : ChildAt(*child, path.substr(slash + 1));
}

/// The shallowest object that the path leads to from anywhere below `root`.
Blueprint& Overridden(Blueprint& root, std::string_view path, const Json& where) {
    // Searches breadth first and tries the whole path from each object of a level. If the root has
    // the children "arm" and "body", and "body" has an "arm" too, then "arm" means the root's own
    // and "body/arm" the other. Only matches from the same level are ambiguous.
    for (std::vector<Blueprint*> level{&root}; !level.empty();) {
        std::vector<Blueprint*> matches;
        std::vector<Blueprint*> next;
        for (Blueprint* parent : level) {
            if (Blueprint* match = ChildAt(*parent, path)) {
                matches.push_back(match);
            }
            for (Blueprint& child : parent->children) {
                next.push_back(&child);
            }
        }
        if (matches.size() > 1) {
            where.Fail(fmt::format("several objects are named \"{}\": give a longer path", path));
        }
        if (!matches.empty()) {
            return *matches.front();
        }
        level = std::move(next);
    }
    where.Fail(fmt::format("the template has no object \"{}\"", path));
}

std::size_t CountObjects(const Blueprint& blueprint) {
    std::size_t count = 1;
    for (const Blueprint& child : blueprint.children) {
        count += CountObjects(child);
    }
    return count;
}

Vec3 VectorIn(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    return member ? FromJson<Vec3>(*member) : Vec3(0);
}

// Its counters are not restored when an error is thrown, so an Expander is of no use after a
// failure.
class Expander {
public:
    Blueprint ExpandFile(const std::string& path, const Json* arguments, const Json& where) {
        const Json* document = Service<Library>().Document(path);
        if (!document || !document->IsObject() || document->Find("type") || document->Find("assets")) {
            where.Fail(fmt::format("there is no scene or template \"{}\"", path));
        }
        // Only files still being expanded count, so a template may be used many times side by side
        // but not within itself.
        if (std::ranges::count(openFiles, path) > 0) {
            where.Fail(fmt::format("the template \"{}\" contains itself", path));
        }
        openFiles.push_back(path);
        Json body = ApplyParameters(*document, arguments);
        // Checked before the body is moved away. A file without its own "name" is called after the
        // last part of its path, even if the template that it builds on brought a name.
        const bool named = body.Find("name") != nullptr;
        Blueprint blueprint = Expand(std::move(body));
        openFiles.pop_back();
        // A template that this file's top object is built on has added itself already, so inner
        // files come before outer ones.
        blueprint.rootOf.push_back(document->Place().file.get());
        if (!named) {
            blueprint.name = path.substr(path.rfind('/') + 1);
        }
        return blueprint;
    }

private:
    // The depth grows with templates as well as with children, since both come through here. The
    // hundredth level passes and the next is refused.
    Blueprint Expand(Json json) {
        Count(1, json);
        if (++depth > kDeepestNesting) {
            json.Fail("objects are nested too deeply");
        }
        Blueprint blueprint;
        if (const Json* path = json.Find("template")) {
            // The path and the arguments point into `json`, so they are erased only after use.
            // They must be gone before Apply, which refuses keys that it does not know.
            blueprint = ExpandFile(path->AsString(), json.Find("with"), *path);
            json.Erase("template");
            json.Erase("with");
        }
        Apply(blueprint, std::move(json));
        --depth;
        return blueprint;
    }

    // Members take effect in turn. "overrides" can thus reach the objects that came from the
    // template and those of a "children" handled before it, but none that are added later.
    void Apply(Blueprint& blueprint, Json json) {
        for (auto& [key, value] : json.AsObject()) {
            if (key == "name") {
                blueprint.name = value.AsString();
            } else if (key == "children") {
                AddChildren(blueprint, value.AsArray());
            } else if (key == "overrides") {
                for (auto& [path, change] : value.AsObject()) {
                    Blueprint& overridden = Overridden(blueprint, path, change);
                    // A change is applied like an object's own members, so it can add children or
                    // hold overrides of its own, whose paths then start at the overridden object.
                    Apply(overridden, std::move(change));
                }
            } else if (std::ranges::count(kProperties, key) > 0) {
                blueprint.properties.Set(key, std::move(value));
            } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
                ApplyComponent(blueprint, key, std::move(value));
            } else {
                value.Fail(fmt::format("an object has no \"{}\"", key));
            }
        }
    }

    static void ApplyComponent(Blueprint& blueprint, const std::string& key, Json fields) {
        // A null takes an inherited component away; fields given for one that is inherited merge
        // into it.
        if (fields.IsNull()) {
            blueprint.components.Erase(key);
        } else if (Json* inherited = blueprint.components.Find(key)) {
            MergeMembers(*inherited, std::move(fields));
        } else {
            blueprint.components.Set(key, std::move(fields));
        }
    }

    void AddChildren(Blueprint& parent, Json::Array& children) {
        for (Json& child : children) {
            if (const Json* repeat = child.Find("repeat")) {
                // A copy, because erasing "repeat" destroys what the pointer refers to.
                const Json settings = *repeat;
                child.Erase("repeat");
                AddRepeated(parent, Expand(std::move(child)), settings);
            } else if (!child.IsNull()) {
                parent.children.push_back(Expand(std::move(child)));
            }
        }
    }

    // The copies start at the child's own position: with x at 1, an offset of 2 along x and a
    // count of 3, they stand at 1, 3 and 5. A count of 2.7 gives two copies, and zero or less
    // gives none.
    void AddRepeated(Blueprint& parent, Blueprint child, const Json& repeat) {
        const Vec3 first = VectorIn(child.properties, "position");
        const Vec3 offset = FromJson<Vec3>(repeat.At("offset"));
        const double count = std::floor(repeat.At("count").AsDouble());
        for (int index = 0; index < count; ++index) {
            // Counted before the copy is made, so an enormous count fails at the limit and not
            // when memory runs out.
            Count(CountObjects(child), repeat);
            const Vec3 position = first + offset * static_cast<float>(index);
            child.properties.Set("position", Json::Array{position.x, position.y, position.z});
            parent.children.push_back(child);
        }
    }

    void Count(std::size_t more, const Json& where) {
        objects += more;
        if (objects > kMostObjects) {
            where.Fail("there are too many objects");
        }
    }

    std::vector<std::string> openFiles;
    std::size_t objects = 0;
    int depth = 0;
};

}  // namespace

Blueprint ExpandBlueprint(const std::string& path) {
    return Expander().ExpandFile(path, nullptr, Json());
}

}  // namespace engine
