#include "game/foundation/scene_helpers.h"

#include <algorithm>

#include "engine/platform/date_time.h"
#include "engine/render/mesh.h"

namespace game {

void RelativePosition::Describe(Schema<RelativePosition>& schema) {
    schema.Field("target", &RelativePosition::target);
}

void RelativePosition::OnStep() {
    if (target) {
        Owner().SetPosition(target->Position() + offset);
    }
}

void GameEventActive::MonthGameEvent::Describe(Schema<MonthGameEvent>& schema) {
    schema.Field("month", &MonthGameEvent::month);
}

void GameEventActive::Describe(Schema<GameEventActive>& schema) {
    schema.Field("monthGameEvents", &GameEventActive::monthGameEvents);
}

bool GameEventActive::Active() const {
    return std::ranges::count(monthGameEvents, DateTime::UtcNow().Month(), &MonthGameEvent::month) > 0;
}

void PlanarShadow::Describe(Schema<PlanarShadow>& schema) {
    schema.Field("planeHeight", &PlanarShadow::planeHeight);
}

void PlanarShadow::OnStart() {
    if (const Ref<Mesh> mesh = Owner().Get<Mesh>(); mesh && mesh->SharedMaterial()) {
        mesh->SharedMaterial()->SetFloat("planeHeight", planeHeight);
    }
}

namespace {

const Registration<DontDestroy, NullParent, RelativePosition, GameEventActive, PlanarShadow> registration;

}  // namespace
}  // namespace game
