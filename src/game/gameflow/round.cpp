// The start and the end of a level, and what reacts to them. Only content names these components.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "game/foundation/game_stats.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/location.h"
#include "game/gameflow/readouts.h"
#include "game/gameflow/sub_panel.h"
#include "game/input/input_manager.h"
#include "game/interface/audio/audio_manager.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/windows/window_agregator.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

// Silent when there is no audio manager or no clip, so content may leave a signal out.
void PlaySignal(Ref<AudioClip> clip) {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && clip) {
        audio->Play(clip);
    }
}

/// Gives the start signal, takes the first result and opens its window. Each mode's interface has one, which must stay
/// enabled for the whole level.
class AbstractGameSubPanel : public AbstractSubPanel {
public:
    static void Describe(Schema<AbstractGameSubPanel>& schema) {
        schema.Field("needClosed", &AbstractGameSubPanel::needClosed);
        schema.Field("go", &AbstractGameSubPanel::go);
        schema.Field("lastCheckPoint", &AbstractGameSubPanel::lastCheckPoint);
        schema.Field("delayAnnouncement", &AbstractGameSubPanel::delayAnnouncement);
        schema.Field("delayResult", &AbstractGameSubPanel::delayResult);
        schema.Field("onResult", &AbstractGameSubPanel::onResult);
    }

protected:
    virtual void OnRoudColled() {}
    /// At "Go".
    virtual void ViewCall() {}
    virtual void OnLastCheckPoint() {}
    // Called once the delay after the first result is over; the mode opens its result window here.
    virtual void ActivatePanel() = 0;

    void OpenResult(Ref<WindowAsset> afterWin, Ref<WindowAsset> afterLoss) const {
        // Reads the stored result, which End writes before it starts the routine that leads here.
        WindowAgregator::SetWindowWithParam(*GameStats::win ? afterWin : afterLoss, needClosed);
    }

    // Zero-based number of the current mission's level, read in Init. Text shown to the player has
    // to add one.
    int level = 0;

private:
    void Init() override {
        selectedTutorial = LocationInfoManager::SelectedTutorial();
        level = LocationInfoManager::GetLevel(LocationInfoManager::Mission());
        // Clears the mark left by an earlier result, without which End would ignore the next one.
        result = false;
    }

    void Subscribe() override {
        Listen(GameEventManager::onLastCheckPoint, [this] {
            OnLastCheckPoint();
            PlaySignal(lastCheckPoint);
        });
        Listen(GameEventManager::onEndGame, &AbstractGameSubPanel::End);
        Listen(GameEventManager::onInit, &AbstractGameSubPanel::Begin);
    }

    // Runs on onInit and hands over control by one of two ways. A tutorial gets it at once, with
    // no signal and no ViewCall; any other level gets it from Announce after the delay.
    void Begin() {
        // A knock-down opens the lose window without a result, and must not be paid as the previous level's win.
        *GameStats::win = false;
        if (selectedTutorial) {
            Release();
            Analytics::StartTutorial();
            return;
        }
        // A level without a rival skips this. The event carries the rival's position at this
        // moment, not the object.
        if (const Ref<SceneObject> rival = LocationManager::EnemyTransform()) {
            GameEventManager::onLootAtPoint(rival->Position());
        }
        StartRoutine(Announce());
        // Reached only outside the tutorial, so starting an ordinary level is enough to mark the
        // tutorial as completed.
        GameStats::SetTutorialCompleted(true);
        Analytics::StartLevel();
    }

    Routine Announce() {
        // Counted in real time, so slowed or stopped game time does not hold up the start.
        co_await RealSeconds(delayAnnouncement);
        PlaySignal(go);
        // Comes before ViewCall, so the player already has control when the mode reacts to the
        // start.
        Release();
        ViewCall();
    }

    // Shared by the tutorial and the announced start, so both raise the same two events in the
    // same order: control first, then the start of the game.
    static void Release() {
        GameEventManager::onControl(true);
        GameEventManager::onStartGame();
    }

    void End(bool won) {
        // The exchange returns the old value and sets the mark in one step. The first call finds
        // false and goes on; a later one finds true and is dropped, so a loss reported during the
        // delay after a win changes nothing.
        if (!std::exchange(result, true)) {
            *GameStats::win = won;
            StartRoutine(ShowResult());
            // Fires right away, while the window opens only after delayResult.
            onResult();
        }
    }

    Routine ShowResult() {
        co_await RealSeconds(delayResult);
        ActivatePanel();
    }

    bool needClosed = true;
    Ref<AudioClip> go;
    Ref<AudioClip> lastCheckPoint;
    float delayAnnouncement = 1.5f;  // Real seconds, like the next.
    float delayResult = 2;
    AuthoredEvent<> onResult;
    bool selectedTutorial = false;
    bool result = false;
};

/// The round of every mode but the school, with its banners.
class GameCommonSubPanel final : public AbstractGameSubPanel {
public:
    static void Describe(Schema<GameCommonSubPanel>& schema) {
        schema.Inherit<AbstractGameSubPanel>();
        schema.Field("resultXPWindow", &GameCommonSubPanel::resultXPWindow);
        schema.Field("resultRespectWindow", &GameCommonSubPanel::resultRespectWindow);
        schema.Field("roundAnimator", &GameCommonSubPanel::roundAnimator);
        schema.Field("roundText", &GameCommonSubPanel::roundText);
    }

private:
    static constexpr std::string_view LEVEL = "Level";
    static constexpr std::string_view GO = "Go";
    static constexpr std::string_view LAST_POINT = "LastCheckPoint";

    void OnRoudColled() override { ShowBanner(fmt::format("{} {}", Localizator::GetString(LEVEL), level + 1)); }
    void ViewCall() override { ShowBanner(Localizator::GetString(GO)); }
    void OnLastCheckPoint() override { ShowBanner(Localizator::GetString(LAST_POINT)); }
    // The respect window follows a win and the XP window a loss, in the order of OpenResult's
    // parameters.
    void ActivatePanel() override { OpenResult(resultRespectWindow, resultXPWindow); }

    // The text is set before the trigger fires, so the animation does not start over the previous
    // banner's words.
    void ShowBanner(std::string text) {
        Write(roundText, std::move(text));
        Flash(roundAnimator);
    }

    Ref<WindowAsset> resultXPWindow;
    Ref<WindowAsset> resultRespectWindow;
    Ref<Animator> roundAnimator;
    Ref<Text> roundText;
};

// The round of the school mode. It overrides none of the optional hooks, so it shows no banners,
// while the base still plays the signals.
class GameSchoolSubPanel final : public AbstractGameSubPanel {
public:
    static void Describe(Schema<GameSchoolSubPanel>& schema) {
        schema.Inherit<AbstractGameSubPanel>();
        schema.Field("schoolResultWindow", &GameSchoolSubPanel::schoolResultWindow);
        schema.Field("schoolLoseWindow", &GameSchoolSubPanel::schoolLoseWindow);
    }

private:
    void ActivatePanel() override { OpenResult(schoolResultWindow, schoolLoseWindow); }

    Ref<WindowAsset> schoolResultWindow;
    Ref<WindowAsset> schoolLoseWindow;
};

/// Takes the player's input away when the level ends.
class GameplayControlDisabler final : public Component {
public:
    static void Describe(Schema<GameplayControlDisabler>& schema) {
        schema.Field("inputManager", &GameplayControlDisabler::inputManager);
    }

private:
    void OnWake() override {
        // Both results disable the input, and nothing in this component enables it again.
        GameEventManager::onEndGame.Add(this, [this](bool) { inputManager->SetEnabled(false); });
    }

    Ref<InputSystem::InputManager> inputManager;
};

/// Stops the camera rig at a loss and only turns the view after the athlete, who may be falling out of the world.
class LossCamera final : public Component {
public:
    static void Describe(Schema<LossCamera>& schema) { schema.Field("rig", &LossCamera::rig); }

private:
    static constexpr float kChestHeight = 1.2f;
    static constexpr float kTurnRate = 4;

    void OnEnable() override {
        Listen(GameEventManager::onEndGame, [this](bool won) {
            if (!won) {
                // The rig has to stop, or it would go on moving the camera while OnAfterFrame
                // turns it.
                rig->SetEnabled(false);
                // Stays null until a loss, which keeps OnAfterFrame idle during play and after a
                // win.
                watched = LocationManager::CharacterTransform();
            }
        });
    }

    void OnAfterFrame() override {
        // The main camera is looked up anew each frame, so the view follows a change of camera and
        // the step is skipped while there is none.
        if (const Ref<Camera> camera = watched ? Camera::Main() : nullptr) {
            SceneObject& view = camera->Owner();
            const Quat facing = LookRotation(watched->DrawPosition() + kUp * kChestHeight - view.Position());
            // Turns by a share of the remaining angle, so the motion eases out: at 60 frames per
            // second that is 4 / 60, or about 7 percent a frame. The camera's position is not
            // touched.
            view.SetRotation(Slerp(view.Rotation(), facing, kTurnRate * Time::Delta()));
        }
    }

    Ref<Component> rig;
    Ref<SceneObject> watched;
};

/// Shows an object from a win on.
class EndGameActivator final : public Component {
public:
    static void Describe(Schema<EndGameActivator>& schema) {
        schema.Field("endGameView", &EndGameActivator::endGameView);
    }

private:
    void OnEnable() override {
        Listen(GameEventManager::onStartGame, [this] { endGameView->SetActive(false); });
        // A loss hides the object explicitly. Before the first of the two events it keeps the
        // state it was authored with.
        Listen(GameEventManager::onEndGame, [this](bool won) { endGameView->SetActive(won); });
    }

    Ref<SceneObject> endGameView;
};

/// Reports a win.
class EndGameAnalytic final : public Component {
public:
    static void Describe(Schema<EndGameAnalytic>& schema) { schema.Field("eventName", &EndGameAnalytic::eventName); }

private:
    void OnEnable() override {
        // Listens to the raw event, not to the panel that keeps only the first result, so a win
        // reported twice is logged twice.
        Listen(GameEventManager::onEndGame, [this](bool won) {
            if (won) {
                AnaliticsBridge::LogEvent(eventName);
            }
        });
    }

    std::string eventName;
};

/// Closes a window that has the focus when the level ends.
class EndGameWindowCloser final : public Component {
public:
    static void Describe(Schema<EndGameWindowCloser>& schema) { schema.Field("window", &EndGameWindowCloser::window); }

private:
    void OnEnable() override {
        Listen(GameEventManager::onEndGame, [this](bool) {
            // A window without the focus is left alone, so OnClose does not run for one that is
            // not in use. The focus is taken away before OnClose is called.
            if (window->Focus()) {
                window->SetFocus(false);
                window->OnClose();
            }
        });
    }

    Ref<Window> window;
};

/// Tells content that its window has the focus again, after one that lay over it has closed.
class WindowFocusView final : public Component {
public:
    static void Describe(Schema<WindowFocusView>& schema) { schema.Field("onFocus", &WindowFocusView::onFocus); }

private:
    void OnEnable() override {
        // The window is looked for from this object upwards and has to exist. Losing the focus is
        // ignored; only gaining it reaches the content.
        Listen(Owner().GetInParent<Window>()->ChangeFocusHandler, [this](bool focused) {
            if (focused) {
                onFocus();
            }
        });
    }

    AuthoredEvent<> onFocus;
};

// AbstractGameSubPanel is left out because it cannot be created itself; its fields reach the
// schema through the two panels that inherit it.
const Registration<GameCommonSubPanel, GameSchoolSubPanel, GameplayControlDisabler, LossCamera, EndGameActivator,
                   EndGameAnalytic, EndGameWindowCloser, WindowFocusView>
    registration;

}  // namespace
}  // namespace game
