#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace engine {

struct LodLevel {
    static void Describe(Schema<LodLevel>& schema);

    /// The level is shown while the group takes at least this share of the screen's height.
    float transitionHeight = 0;
    std::vector<Ref<Mesh>> meshes;
};

/// Shows the meshes of the first level that the group is large enough for, and none when it is too small for all.
class LodGroup final : public Roster<LodGroup> {
public:
    static void Describe(Schema<LodGroup>& schema);

    const std::vector<LodLevel>& Levels() const { return levels; }
    void SetLevels(std::vector<LodLevel> newLevels);
    /// Measures the meshes of all levels again.
    void RecalculateBounds();

    /// Returns the index of the level that it shows from now on; the number of levels for none.
    std::size_t ChooseLevel(const Camera& viewer);

private:
    void OnDisable() override;
    static void Show(const LodLevel& level, bool shown);

    std::vector<LodLevel> levels;

    DrawBounds bounds;  ///< In the group's space.
};

}  // namespace engine
