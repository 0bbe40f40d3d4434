#pragma once

#include "game/interface/windows/window.h"

namespace game {

/// Whether the game is paused. It outlives scenes.
class GameActivity {
public:
    enum class State { Active, Stopped };

    static State Current() { return *current; }
    static bool GameRunning() { return *current == State::Active; }
    /// A change raises the event and then sets the time scale to 1 or 0.
    static void Set(State state);

    static inline StaticEvent<> onChangeGameActivity;

private:
    static inline RunLocal<State> current;
};

/// Pauses the game while its window is shown and resumes it when that is hidden; or, without the flag, the reverse.
class WindowPauseEvent final : public Component {
public:
    static void Describe(Schema<WindowPauseEvent>& schema);
    void SetStatus(bool pause);

private:
    void OnEnable() override { SetStatus(pauseOnEnable); }
    void OnDisable() override { SetStatus(!pauseOnEnable); }

    bool pauseOnEnable = false;
};

/// Opens a window when the application loses the focus while the game runs.
class FocusApplicationEvent final : public Component {
public:
    static void Describe(Schema<FocusApplicationEvent>& schema);

private:
    void OnApplicationFocus(bool focused) override;

    Ref<WindowAsset> windowOnFocus;
    bool changeActivityOnFocus = false;
    bool needCloseCurrentWindow = false;
};

}  // namespace game
