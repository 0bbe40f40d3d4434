#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace engine {

/// Flat triangles drawn over the world in the order they were added, whichever way they wind.
/// Positions are screen pixels from the bottom left corner, y up.
class DrawList {
public:
    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};   ///< (0, 0) is the top left of the texture.
        Color color;  ///< Straight alpha; multiplies the texture.
    };

    struct Clip {
        Vec2 min{0};
        Vec2 max{0};
        bool operator==(const Clip&) const = default;
    };

    /// A run of indices that share a texture and a clip.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::optional<Clip> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Raised with an empty list each time a frame is drawn, which a simulated run seldom does.
    static inline StaticEvent<DrawList*> onFill;

    /// Confines what is added from now on; none lifts the limit.
    void SetClip(std::optional<Clip> newClip) { clip = newClip; }
    /// `newIndices` count from the first of `newVertices`. Without a texture the triangles are plain.
    void Add(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices,
             std::shared_ptr<const Texture> texture = {});
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners, std::shared_ptr<const Texture> texture = {});
    void Clear();

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::optional<Clip> clip;
};

}  // namespace engine
