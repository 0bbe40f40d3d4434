/*
 * Runs the timing and outcome of a trick and shows its button meanwhile. A trick's start event
 * brings up the view and hooks the button, a click asks currentTrick to succeed, and the success
 * or failure event hides the view again.
 */
#include "game/gameflow/trick_button.h"

namespace game {

void TimeTrickCondition::Describe(Schema<TimeTrickCondition>& schema) {
    schema.Field("conditionTime", &TimeTrickCondition::conditionTime);
    schema.Field("startTrickWaitTime", &TimeTrickCondition::startTrickWaitTime);
}

void TimeTrickCondition::StartCheckCondition() {
    TrickCondition::StartCheckCondition();
    // An earlier wait left running would fail the new attempt too soon.
    timing.Stop();
    timing = StartRoutine(RunOut());
}

Routine TimeTrickCondition::RunOut() {
    // With a wait of 0.5 and a condition time of 2, failure comes 2.5 seconds after the start.
    co_await Seconds(startTrickWaitTime + conditionTime);
    Failed();
}

void Trick::Describe(Schema<Trick>& schema) {
    schema.Field("trickCondition", &Trick::trickCondition);
}

bool Trick::TrySuccessTrick() {
    // The exchange returns the old flag, so the event is raised on the first success only, while
    // later calls still return true.
    if (started && !std::exchange(succeeded, true)) {
        OnTrickSuccess(this);
    }
    return succeeded;
}

void Trick::EndTrick() {
    if (std::exchange(started, false)) {
        checking.Stop();
    }
}

void TrickView::Describe(Schema<TrickView>& schema) {
    schema.Field("trickView", &TrickView::trickView);
    schema.Field("trickPoints", &TrickView::trickPoints);
    schema.Field("trickImage", &TrickView::trickImage);
    schema.Field("trickButton", &TrickView::trickButton);
    schema.Field("tricks", &TrickView::tricks);
    schema.Field("currentTrick", &TrickView::currentTrick);
}

void TrickView::OnEnable() {
    const auto hide = [this](Ref<Trick>) { trickView->SetActive(false); };
    for (const Ref<Trick>& trick : tricks) {
        Listen(trick->OnTrickStart, [this](Ref<Trick>) {
            trickView->SetActive(true);
            trickButton->onClick.Add(this, &TrickView::OnTrickButtonClick);
        });
        Listen(trick->OnTrickSuccess, hide);
        Listen(trick->OnTrickFailed, hide);
    }
}

namespace {

const Registration<TimeTrickCondition, TrickView> registration;

}  // namespace
}  // namespace game
