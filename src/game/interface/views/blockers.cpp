/*
 * Relays the events of a list of blockers to two authored events that show or hide a view.
 */
#include "game/interface/views/blockers.h"

namespace game {

void AbstractBlocker::Describe(Schema<AbstractBlocker>& schema) {
    schema.Field("priority", &AbstractBlocker::priority);
}

void AnyBlockerView::Describe(Schema<AnyBlockerView>& schema) {
    schema.Field("blockers", &AnyBlockerView::blockers);
    schema.Field("onShowView", &AnyBlockerView::onShowView);
    schema.Field("onHideView", &AnyBlockerView::onHideView);
    schema.Operation("Show", &AnyBlockerView::Show);
    schema.Operation("Hide", &AnyBlockerView::Hide);
}

// The view keeps no count, so the last event wins: when all blockers are deactivated and then one
// is activated, Show comes last.
void AnyBlockerView::OnEnable() {
    for (const Ref<AbstractBlocker>& blocker : blockers) {
        Listen(blocker->onActivateBlocker, &AnyBlockerView::Show);
        Listen(blocker->onDeactivateBlocker, &AnyBlockerView::Hide);
    }
}

namespace {
const Registration<AnyBlockerView> registration;
}

}  // namespace game
