/*
 * Shows or hides a lock by comparing the stars earned in a list of levels with a threshold that
 * the derived class supplies.
 */
#include "game/gameflow/level_lock.h"

#include <algorithm>

namespace game {

void AbstractLockLevelView::Describe(Schema<AbstractLockLevelView>& schema) {
    schema.Field("starsResults", &AbstractLockLevelView::starsResults);
    schema.Field("lockObject", &AbstractLockLevelView::lockObject);
}

bool AbstractLockLevelView::IsUnlocked() const {
    // An empty list counts as unlocked, since all_of holds when there is nothing to test.
    return std::ranges::all_of(starsResults,
                               [this](Ref<StarsResult> stars) { return stars->GetResult() >= StarsToUnlock(); });
}

void AbstractLockLevelView::OnEnable() {
    lockObject->SetActive(!IsUnlocked());
}

}  // namespace game
