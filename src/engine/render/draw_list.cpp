#include "engine/render/draw_list.h"

#include <array>

namespace engine {

void DrawList::Add(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices,
                   std::shared_ptr<const Texture> texture) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({std::move(texture), clip, indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const std::uint32_t index : newIndices) {
        indices.push_back(first + index);
    }
    batches.back().indexCount += newIndices.size();
}

void DrawList::AddRectangle(Vec2 min, Vec2 max, Color color, std::shared_ptr<const Texture> texture) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    const std::array<Vertex, 4> corners{
        {{min, {0, 1}, color}, {{min.x, max.y}, {0, 0}, color}, {max, {1, 0}, color}, {{max.x, min.y}, {1, 1}, color}}};
    Add(corners, kTwoTriangles, std::move(texture));
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clip.reset();
}

}  // namespace engine
