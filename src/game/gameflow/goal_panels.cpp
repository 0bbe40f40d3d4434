// The panels that decide a level: the player's checkpoints, the countdown and the rival's checkpoints. Each starts
// afresh when it is enabled, so nothing may hide them while the level runs.

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/game_stats.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/readouts.h"
#include "game/gameflow/sub_panel.h"
#include "game/services/analytics/analytics.h"

namespace game {
namespace {

// Does not touch the player's control: the player's counter has already withdrawn it before it
// raises onWinCheckPoint, which leads here.
void Win() {
    GameEventManager::onEndGame(true);
}

// Control is withdrawn before the end is announced, so listeners of onEndGame find the player
// already stopped.
void Lose() {
    GameEventManager::onControl(false);
    GameEventManager::onEndGame(false);
}

/// What the player's counter and the rival's have in common.
class CheckPointCounter : public AbstractSubPanel {
public:
    static void Describe(Schema<CheckPointCounter>& schema) {
        schema.Field("checkPointAnimator", &CheckPointCounter::checkPointAnimator);
        schema.Field("checkPointText", &CheckPointCounter::checkPointText);
        schema.Field("checkPointProgress", &CheckPointCounter::checkPointProgress);
        schema.Field("addCheckPointText", &CheckPointCounter::addCheckPointText);
    }

protected:
    // An override must call this first, because PointForWin and PointForLose read
    // `currentModeSettings`.
    void Init() override {
        currentModeSettings = LocationInfoManager::CurrentLevelInfo();
        currentCheckPoint = 0;
    }

    float PointForWin() const { return currentModeSettings->pointSettings.pointForWin; }

    // The goal is a divisor and must not be 0. The bar is optional.
    void Show(float taken, float goal) {
        Write(checkPointText, ShareText(taken, goal));
        if (checkPointProgress) {
            checkPointProgress->SetFillAmount(taken / goal);
        }
    }

    // Leaves the bar alone: the player's is set by Review in the next frame, and the rival's
    // glides there in OnFrame.
    void Celebrate(float taken, float goal) {
        Flash(checkPointAnimator);
        for (const Ref<Text>& text : addCheckPointText) {
            Write(text, "+1");
        }
        Write(checkPointText, ShareText(taken, goal));
    }

    Ref<Image> checkPointProgress;
    Ref<LevelsInfo> currentModeSettings;
    // Each counter adds up onAddCheckPoint for itself; the two panels do not share this value.
    float currentCheckPoint = 0;  ///< The player's.

private:
    Ref<Animator> checkPointAnimator;
    Ref<Text> checkPointText;
    std::vector<Ref<Text>> addCheckPointText;
};

/// Counts the player's checkpoints, wins a level that has no other rule, and reports every level's end.
class GameCheckPointsSubPanel final : public CheckPointCounter {
public:
    static void Describe(Schema<GameCheckPointsSubPanel>& schema) {
        schema.Inherit<CheckPointCounter>();
        schema.Field("enemyBound", &GameCheckPointsSubPanel::enemyBound);
    }

private:
    static constexpr float kTolerance = 0.01f;

    void Init() override {
        CheckPointCounter::Init();
        isTutorial = LocationInfoManager::SelectedTutorial();
        // Sets the place and the text at once, so the panel does not show old values until its
        // first frame.
        Review();
    }

    void Subscribe() override {
        Listen(GameEventManager::onAddCheckPoint, &GameCheckPointsSubPanel::Count);
        Listen(GameEventManager::onEndGame, &GameCheckPointsSubPanel::Report);
        Listen(GameEventManager::onWinCheckPoint, [this] {
            // With a rival or a countdown, the panel for that rule turns onWinCheckPoint into the
            // win. This one steps in only when neither rule is active.
            if (!currentModeSettings->enemySettings.active && !currentModeSettings->timerSettings.active) {
                Win();
            }
        });
    }

    void OnFrame() override { Review(); }

    // Runs every frame, so the panel follows changes to the level's settings as well as the count.
    void Review() {
        RectTransform& rect = RectTransform::Of(Owner());
        const float x = currentModeSettings->enemySettings.active ? enemyBound.y : enemyBound.x;
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        Show(currentCheckPoint, PointForWin());
    }

    void Count() {
        ++currentCheckPoint;
        // True when one is missing: with a goal of 5, the fourth gives 5 - 4 - 1 = 0. With a goal
        // of 1 the signal is not raised, as the first checkpoint already wins. The tolerance
        // allows for a goal held as a float.
        if (std::abs(PointForWin() - currentCheckPoint - 1) < kTolerance) {
            GameEventManager::onLastCheckPoint();
        }
        if (currentCheckPoint >= PointForWin()) {
            // Holds the count at the goal, so a further checkpoint cannot show 6 of 5.
            currentCheckPoint = PointForWin();
            GameEventManager::onControl(false);
            GameEventManager::onWinCheckPoint();
        }
        Celebrate(currentCheckPoint, PointForWin());
    }

    void Report(bool won) {
        if (isTutorial) {
            Analytics::EndTutorial(won, currentCheckPoint, PointForWin());
            // A tutorial is marked as completed whether it was won or lost.
            GameStats::SetTutorialCompleted(true);
        } else {
            Analytics::EndLevel(won, currentCheckPoint, PointForWin());
        }
    }

    Vec2 enemyBound{0, -320};  // Where the panel stands across the screen without a rival, and with one.
    bool isTutorial = false;
};

/// Counts the rival's checkpoints, and ends the level for whoever reaches their goal first.
class GameEnemyCheckPointsSubPanel final : public CheckPointCounter {
public:
    static void Describe(Schema<GameEnemyCheckPointsSubPanel>& schema) {
        schema.Inherit<CheckPointCounter>();
        schema.Field("allCheckPoint", &GameEnemyCheckPointsSubPanel::allCheckPoint);
    }

private:
    void Init() override {
        // The base comes first, since it loads the settings and clears the player's count that
        // ShowRemaining and Show use.
        CheckPointCounter::Init();
        currentEnemyCheckPoint = 0;
        ShowRemaining();
        Show(currentEnemyCheckPoint, PointForLose());
    }

    void Subscribe() override {
        Listen(GameEventManager::onAddEnemyCheckPoint, &GameEnemyCheckPointsSubPanel::Count);
        // The player's checkpoints matter here only for the number that remains; reaching the
        // player's goal arrives as onWinCheckPoint.
        Listen(GameEventManager::onAddCheckPoint, [this] {
            ++currentCheckPoint;
            ShowRemaining();
        });
        Listen(GameEventManager::onWinCheckPoint, [] { Win(); });
    }

    void OnFrame() override {
        if (checkPointProgress) {
            // Closes a share of the gap equal to the frame time: from 0 towards 0.5, a frame of
            // 0.02 seconds adds 0.01. The bar thus moves fast at first and slows as it gets near.
            checkPointProgress->SetFillAmount(
                Lerp(checkPointProgress->FillAmount(), currentEnemyCheckPoint / PointForLose(), Time::Delta()));
        }
    }

    void Count() {
        if (++currentEnemyCheckPoint >= PointForLose()) {
            // Capped before the loss is announced and the texts are written, so neither the share
            // nor the remainder runs past the rival's goal.
            currentEnemyCheckPoint = PointForLose();
            Lose();
        }
        ShowRemaining();
        Celebrate(currentEnemyCheckPoint, PointForLose());
    }

    void ShowRemaining() {
        // Assumes that the level holds one checkpoint more than both goals together. With goals of
        // 5 and 4 that is 10, so after 2 by the player and 1 by the rival 7 remain.
        const float placed = PointForWin() + PointForLose() + 1;
        Write(allCheckPoint, fmt::to_string(placed - currentCheckPoint - currentEnemyCheckPoint));
    }

    float PointForLose() const { return currentModeSettings->enemySettings.pointForLose; }

    Ref<Text> allCheckPoint;
    float currentEnemyCheckPoint = 0;
};

/// Counts the level's time down from the end of the start pose, in whole seconds of game time.
class GameTimerSubPanel final : public AbstractSubPanel {
public:
    static void Describe(Schema<GameTimerSubPanel>& schema) {
        schema.Field("timerAnimator", &GameTimerSubPanel::timerAnimator);
        schema.Field("timerText", &GameTimerSubPanel::timerText);
        schema.Field("addTimerText", &GameTimerSubPanel::addTimerText);
    }

    /// Both with the seconds that are left.
    Event<float> OnStartTimer;
    Event<float> OnUpdateTimer;

private:
    // Both the step and the wait between steps, so that the clock loses one second per second.
    static constexpr float CHECK_TIME_DELAY = 1;

    void Init() override {
        currentTime = LocationInfoManager::CurrentLevelInfo()->timerSettings.time;
        // Stop leaves this set when the panel is disabled; unless it is cleared here, the
        // countdown could not start again.
        ended = false;
        TellAnimator();
    }

    void Subscribe() override {
        Listen(GameEventManager::onEndGame, [this](bool) { Stop(); });
        Listen(GameEventManager::onEndStartGame, [this] {
            // Several characters may end their start pose, and only the first may start the clock.
            // `ended` keeps a late one from starting it after the result.
            if (!countdown.Running() && !ended) {
                countdown = StartRoutine(CountDown());
            }
        });
        Listen(GameEventManager::onWinCheckPoint, [] { Win(); });
        Listen(GameEventManager::onAddTime, &GameTimerSubPanel::AddTime);
    }

    void Unsubscribe() override { Stop(); }

    void Stop() {
        // Lose is called from inside CountDown and comes back here through onEndGame. The flag
        // makes the loop end even though its own routine is the one running.
        ended = true;
        countdown.Stop();
    }

    Routine CountDown() {
        // Raised before the first step, because TimerFilledImage takes this value as the whole.
        OnStartTimer(currentTime);
        while (!ended) {
            // The first second goes at once: a level of 60 shows 59 as the routine starts and
            // reaches 0 after 59 waits. The lower bound keeps a fractional time such as 0.5 from
            // going below zero.
            currentTime = std::max(currentTime - CHECK_TIME_DELAY, 0.0f);
            OnUpdateTimer(currentTime);
            Write(timerText, ClockText(currentTime));
            if (currentTime <= 0) {
                Lose();
            }
            TellAnimator();
            co_await Seconds(CHECK_TIME_DELAY);
        }
    }

    // Zero and negative amounts are ignored. The clock's own text changes with the next step of
    // CountDown, not here.
    void AddTime(float seconds) {
        if (seconds > 0) {
            currentTime += seconds;
            Write(addTimerText, fmt::format("+{:.2f} sec", seconds));
            Flash(timerAnimator);
        }
    }

    void TellAnimator() {
        if (timerAnimator) {
            timerAnimator->SetFloat("CurrentTime", currentTime);
        }
    }

    Ref<Animator> timerAnimator;
    Ref<Text> timerText;
    Ref<Text> addTimerText;
    float currentTime = 0;
    bool ended = false;
    RoutineHandle countdown;
};

/// Shows the share of the countdown that is left.
class TimerFilledImage final : public Component {
public:
    static void Describe(Schema<TimerFilledImage>& schema) {
        schema.Field("gameTimerSubPanel", &TimerFilledImage::gameTimerSubPanel);
        schema.Field("filledImage", &TimerFilledImage::filledImage);
        schema.Field("lowTimeColor", &TimerFilledImage::lowTimeColor);
        schema.Field("normalColor", &TimerFilledImage::normalColor);
        schema.Field("lowValue", &TimerFilledImage::lowValue);
    }

private:
    void OnEnable() override {
        // This must be listening before the countdown starts; if it misses OnStartTimer, `time`
        // stays 0 and the image stays empty.
        Listen(gameTimerSubPanel->OnStartTimer, &TimerFilledImage::SetTime);
        Listen(gameTimerSubPanel->OnUpdateTimer, &TimerFilledImage::UpdateImage);
    }

    void SetTime(float seconds) { time = seconds; }

    void UpdateImage(float current) {
        // With 15 of 60 seconds left the share is 0.25. Without a known total it is 0, which
        // avoids a division by zero.
        const float share = time > 0 ? current / time : 0;
        filledImage->SetFillAmount(share);
        filledImage->SetColor(share < lowValue ? lowTimeColor : normalColor);
    }

    Ref<GameTimerSubPanel> gameTimerSubPanel;
    Ref<Image> filledImage;
    Color lowTimeColor;
    Color normalColor;
    // A share of the whole time, not seconds: at 0.3 the colour changes when less than 18 of 60
    // seconds are left.
    float lowValue = 0;
    float time = 0;
};

const Registration<GameCheckPointsSubPanel, GameEnemyCheckPointsSubPanel, GameTimerSubPanel, TimerFilledImage>
    registration;

}  // namespace
}  // namespace game
