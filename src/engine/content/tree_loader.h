#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The object itself if it is of the wanted type, else its first such component, else null.
Object* PartOf(Object& object, const WantedType& wanted);

/// Turns a scene or template into detached objects, in two steps: all must exist before references can be bound.
class TreeLoader final : private ReadContext {
public:
    explicit TreeLoader(const std::string& path) : blueprint(ExpandBlueprint(path)) {}

    std::unique_ptr<SceneObject> CreateObjects() { return Create(blueprint, kNoNode); }
    /// The objects must still live.
    void ReadFields();

private:
    static constexpr std::size_t kNoNode = SIZE_MAX;

    /// Listed depth first, so a subtree is the range from its root to `end`.
    struct Node {
        const Blueprint* blueprint;
        SceneObject* object;
        std::size_t parent;
        int depth;
        std::size_t end = 0;
    };

    bool Strict() const override { return true; }
    Object* Resolve(const Json& reference, const WantedType& wanted) override;

    std::unique_ptr<SceneObject> Create(const Blueprint& source, std::size_t parent);
    std::size_t FileRoot(const Json& reference) const;
    SceneObject* Relative(std::string_view path) const;
    SceneObject* Nearest(std::string_view path, const Json& reference) const;
    SceneObject* Within(std::size_t subtree, std::string_view path, const Json& reference) const;

    Blueprint blueprint;
    std::vector<Node> nodes;
    std::unordered_map<std::string_view, std::vector<std::size_t>> nodesByName;
    std::size_t current = 0;  // The node whose fields are being read.
};

}  // namespace engine
