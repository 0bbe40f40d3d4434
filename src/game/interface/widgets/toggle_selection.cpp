/*
 * Moves interface elements in answer to toggles. A selector travels to the toggle that was
 * switched on, and a tile, after a delay, slides between two authored positions as its toggle
 * changes. Both keep the running routine in move and stop it before starting the next, so that two
 * routines do not pull one element to different places.
 */
#include "game/interface/widgets/toggle_selection.h"

namespace game {

void SelectableToggle::CheckSelected(bool status) {
    // Switching off raises nothing, so when one toggle takes over from another just the new one is
    // reported.
    if (status) {
        OnToggleSelected(this);
    }
}

void ToggleSelector::Describe(Schema<ToggleSelector>& schema) {
    schema.Field("toggles", &ToggleSelector::toggles);
    schema.Field("speed", &ToggleSelector::speed);
    schema.Operation("MoveToSelected", &ToggleSelector::MoveToSelected);
}

void ToggleSelector::MoveToSelected(Ref<SelectableToggle> selectedToggle) {
    move.Stop();
    move = StartRoutine(MoveTo(selectedToggle->Owner().Position()));
}

void ToggleSelector::OnEnable() {
    for (const Ref<SelectableToggle>& toggle : toggles) {
        Listen(toggle->OnToggleSelected, &ToggleSelector::MoveToSelected);
    }
}

Routine ToggleSelector::MoveTo(Vec3 target) {
    constexpr float kArrived = 0.01f;
    while (glm::distance(Owner().Position(), target) > kArrived) {
        Owner().SetPosition(MoveTowards(Owner().Position(), target, speed * Time::Delta()));
        co_await NextFrame();
    }
}

void TileLerp::Describe(Schema<TileLerp>& schema) {
    schema.Field("enabledPosition", &TileLerp::enabledPosition);
    schema.Field("disabledPosition", &TileLerp::disabledPosition);
    schema.Field("enableTime", &TileLerp::enableTime);
    schema.Field("disabledTime", &TileLerp::disabledTime);
    schema.Field("enableWaitTime", &TileLerp::enableWaitTime);
    schema.Field("disableWaitTime", &TileLerp::disableWaitTime);
    schema.Operation("Enable", &TileLerp::Enable);
}

void TileLerp::Enable(bool toEnabled) {
    // wait covers the delay alone, since WaitAndMove ends once it has started the move. A call
    // during the delay is dropped; one during the move starts a new delay while the old move goes
    // on.
    if (!wait.Running()) {
        wait = StartRoutine(toEnabled ? WaitAndMove(enabledPosition, enableTime, enableWaitTime)
                                      : WaitAndMove(disabledPosition, disabledTime, disableWaitTime));
    }
}

Routine TileLerp::WaitAndMove(Vec2 target, float moveTime, float waitTime) {
    co_await RealSeconds(waitTime);
    move.Stop();
    move = StartRoutine(Move(target, moveTime));
}

Routine TileLerp::Move(Vec2 target, float moveTime) {
    // Starting from the present place avoids a jump when an earlier move was cut short. With
    // moveTime 0.5, an elapsed 0.25 puts the tile halfway.
    const Vec2 start = rectTransform->AnchoredPosition();
    for (float elapsed = 0; elapsed < moveTime; elapsed += Time::Delta()) {
        rectTransform->SetAnchoredPosition(Lerp(start, target, elapsed / moveTime));
        co_await NextFrame();
    }
    // A move that is stopped early does not get here.
    OnEndMove();
}

void TileToggle::Describe(Schema<TileToggle>& schema) {
    schema.Field("tiles", &TileToggle::tiles);
}

void TileToggle::OnWake() {
    toggle = Owner().Require<Toggle>();
    toggle->onValueChanged.Add(this, &TileToggle::OnSwitchToggle);
}

void TileToggle::OnSwitchToggle(bool isActive) {
    for (const Ref<TileLerp>& tile : tiles) {
        tile->Enable(isActive);
    }
}

namespace {
const Registration<SelectableToggle, ToggleSelector, TileLerp, TileToggle> registration;
}

}  // namespace game
