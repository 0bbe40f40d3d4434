/*
 * Picks which level's meshes are visible from the group's apparent height. ChooseLevel measures
 * the bounds if they are empty, hides every level and shows the chosen one. The hiding is stored
 * in the meshes, so replacing the levels or disabling the group has to undo it.
 */
#include "engine/render/level_of_detail.h"

namespace engine {

void LodLevel::Describe(Schema<LodLevel>& schema) {
    schema.Field("transitionHeight", &LodLevel::transitionHeight);
    schema.Field("meshes", &LodLevel::meshes);
}

void LodGroup::Describe(Schema<LodGroup>& schema) {
    schema.Field("levels", &LodGroup::levels);
}

void LodGroup::SetLevels(std::vector<LodLevel> newLevels) {
    // A mesh that drops out of the list would otherwise stay hidden, as nothing here would reach
    // it again.
    for (const LodLevel& level : levels) {
        Show(level, true);
    }
    levels = std::move(newLevels);
}

void LodGroup::RecalculateBounds() {
    // Mesh bounds include the draw matrix. Kept in the group's space, they stay valid while the
    // group moves as a whole.
    const Mat4 toGroup = glm::inverse(Owner().DrawMatrix());
    bounds = {};
    for (const LodLevel& level : levels) {
        for (const Ref<Mesh>& mesh : level.meshes) {
            if (mesh && !mesh->Pieces().empty()) {
                bounds.Include(mesh->Bounds().Transformed(toGroup));
            }
        }
    }
}

std::size_t LodGroup::ChooseLevel(const Camera& viewer) {
    if (bounds.Empty()) {
        RecalculateBounds();
    }
    const DrawBounds placed = bounds.Transformed(Owner().DrawMatrix());
    const Vec3 size = placed.Half() * 2.0f;
    const float height = viewer.ApparentHeight(placed.Centre(), std::max({size.x, size.y, size.z}));
    // Hiding comes first, so a mesh shared with the chosen level ends up shown.
    for (const LodLevel& level : levels) {
        Show(level, false);
    }
    // The first match wins, so levels go from the largest height to the smallest. With 0.5 and
    // 0.1, a height of 0.3 gives index 1, and 0.05 gives 2 with nothing shown.
    const auto chosen =
        std::ranges::find_if(levels, [&](const LodLevel& level) { return height >= level.transitionHeight; });
    if (chosen != levels.end()) {
        Show(*chosen, true);
    }
    return static_cast<std::size_t>(chosen - levels.begin());
}

void LodGroup::OnDisable() {
    Roster::OnDisable();
    SetLevels(levels);
}

void LodGroup::Show(const LodLevel& level, bool shown) {
    for (const Ref<Mesh>& mesh : level.meshes) {
        if (mesh) {
            mesh->restless = true;
            mesh->hiddenByDistance = !shown;
        }
    }
}

namespace {

const Registration<LodGroup> registration;

}  // namespace

}  // namespace engine
