/*
 * Gathers triangles into shared vertex and index arrays, cut into batches that can each be drawn
 * with one texture and clip.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Add(std::span<const Vertex> newVertices, std::span<const std::uint32_t> newIndices,
                   std::shared_ptr<const Texture> texture) {
    // Only the last batch may grow; joining an earlier one would change the drawing order.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({std::move(texture), clip, indices.size(), 0});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const std::uint32_t index : newIndices) {
        // With 4 vertices already stored, a new index 2 becomes 6.
        indices.push_back(first + index);
    }
    batches.back().indexCount += newIndices.size();
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners, std::shared_ptr<const Texture> texture) {
    static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
    Add(corners, kTwoTriangles, std::move(texture));
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    // The clip goes too, or it would confine the next frame's first triangles.
    clip.reset();
}

}  // namespace engine
