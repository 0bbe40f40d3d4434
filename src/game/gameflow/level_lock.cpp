#include "game/gameflow/level_lock.h"

#include <algorithm>

namespace game {

void AbstractLockLevelView::Describe(Schema<AbstractLockLevelView>& schema) {
    schema.Field("starsResults", &AbstractLockLevelView::starsResults);
    schema.Field("lockObject", &AbstractLockLevelView::lockObject);
}

void AbstractLockLevelView::OnEnable() {
    lockObject->SetActive(
        std::ranges::any_of(starsResults, [this](const auto& level) { return level->GetResult() < StarsToUnlock(); }));
}

}  // namespace game
