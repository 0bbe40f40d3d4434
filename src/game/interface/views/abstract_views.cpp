/*
 * Ties clicks and game state to what a component does: a click reaches the subclass's handler, and
 * a state test picks which of two authored events is raised.
 */
#include "game/interface/views/abstract_views.h"

#include "game/foundation/game_info_manager.h"

namespace game {

void AbstractButtonView::OnWake() {
    button = Owner().Require<Button>();
    button->onClick.Add(this, &AbstractButtonView::OnButtonClicked);
}

void AbstractButtonView::OnDestroy() {
    // button is set in OnWake, so it is tested before the handler is removed.
    if (button) {
        button->onClick.Remove(this, &AbstractButtonView::OnButtonClicked);
    }
}

void AbstractGameView::Describe(Schema<AbstractGameView>& schema) {
    schema.Field("onExist", &AbstractGameView::onExist);
    schema.Field("onNotExist", &AbstractGameView::onNotExist);
    schema.Operation("Refresh", &AbstractGameView::Refresh);
}

void AbstractGameView::Refresh() {
    (isExisted() ? onExist : onNotExist)();
}

bool PaidView::isExisted() const {
    return GameInfoManager::Paid();
}

namespace {
const Registration<PaidView> registration;
}

}  // namespace game
