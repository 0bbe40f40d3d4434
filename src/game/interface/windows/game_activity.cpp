/*
 * Keeps one active-or-stopped state for the whole game, which components switch as they are
 * enabled or disabled, or meet by opening a window when the application loses the focus.
 */
#include "game/interface/windows/game_activity.h"

#include "game/interface/windows/window_agregator.h"

namespace game {

void GameActivity::Set(State state) {
    // The exchange stores the new state and yields the old one, so asking for Stopped twice raises
    // one event, and listeners already read the new state.
    if (std::exchange(*current, state) != state) {
        onChangeGameActivity();
        Time::SetScale(state == State::Active ? 1 : 0);
    }
}

void WindowPauseEvent::Describe(Schema<WindowPauseEvent>& schema) {
    schema.Field("pauseOnEnable", &WindowPauseEvent::pauseOnEnable);
    schema.Operation("SetStatus", &WindowPauseEvent::SetStatus);
}

void WindowPauseEvent::SetStatus(bool pause) {
    GameActivity::Set(pause ? GameActivity::State::Stopped : GameActivity::State::Active);
}

void FocusApplicationEvent::Describe(Schema<FocusApplicationEvent>& schema) {
    schema.Field("windowOnFocus", &FocusApplicationEvent::windowOnFocus);
    schema.Field("changeActivityOnFocus", &FocusApplicationEvent::changeActivityOnFocus);
    schema.Field("needCloseCurrentWindow", &FocusApplicationEvent::needCloseCurrentWindow);
}

void FocusApplicationEvent::OnApplicationFocus(bool focused) {
    // Regaining the focus does nothing, and a game that is already stopped gets no further window.
    if (!focused && changeActivityOnFocus && GameActivity::GameRunning()) {
        WindowAgregator::SetWindowWithParam(windowOnFocus, needCloseCurrentWindow);
    }
}

namespace {
const Registration<WindowPauseEvent, FocusApplicationEvent> registration;
}

}  // namespace game
