// What a result window pays and unlocks, and how it shows the stars. Only content names these components.

#include "engine/ui/canvas.h"
#include "game/foundation/game_stats.h"
#include "game/foundation/saturating.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/readouts.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/experience.h"
#include "game/progression/stars.h"

namespace game {
namespace {

using Progress = LocationInfoManager;

bool IsLastLevel(int mission, int level) {
    return level >= Progress::GetMissionInfo(mission)->LevelCount() - 1;
}

bool IsLastMission(int mission) {
    return mission >= std::ssize(Progress::Instance()->MissionsInfo()) - 1;
}

/// Pays the level out and, after a win, moves the progress on, each time it is enabled. Whatever shows the level that
/// was played, or the counters as they were, must be enabled before it.
class GameOverSubPanel final : public Component {
public:
    static void Describe(Schema<GameOverSubPanel>& schema) {
        schema.Field("vip", &GameOverSubPanel::vip);
        schema.Field("levelData", &GameOverSubPanel::levelData);
        schema.Field("expData", &GameOverSubPanel::expData);
        schema.Field("currencyData", &GameOverSubPanel::currencyData);
        schema.Field("expTxt", &GameOverSubPanel::expTxt);
        schema.Field("currencyTxt", &GameOverSubPanel::currencyTxt);
        schema.Field("speed", &GameOverSubPanel::speed);
    }

private:
    void OnEnable() override {
        const int mission = Progress::Mission();
        const int level = Progress::GetLevel(mission);
        const int experience = expData->GainExperience(vip->IsBought());
        const int respect = Progress::GetModeRespect(mission, level, vip->IsBought());
        CountUp(*this, expTxt, experience, speed);
        CountUp(*this, currencyTxt, respect, speed);
        AddExperience(experience);
        if (currencyData) {
            currencyData->SetValue(SaturatingAdd(currencyData->Value(), respect));
        }
        if (*GameStats::win) {
            UpdateLevel(mission, level);
        }
    }

    /// Gains one player level at most.
    void AddExperience(int gain) {
        const int threshold = expData->TotalExperience(levelData->Value());
        expData->MaxValue = threshold;
        int experience = expData->Value() + gain;
        if (experience >= threshold) {
            levelData->SetValue(SaturatingAdd(levelData->Value(), 1));
            experience -= threshold;
        }
        expData->SetValue(experience);
    }

    void UpdateLevel(int mission, int level) const {
        Progress::SetFinishedLevel(mission, level, true);
        if (!IsLastLevel(mission, level)) {
            ++level;
        } else if (!IsLastMission(mission)) {
            Progress::GetMissionInfo(mission)->SetMissionCompleted(true);
            Progress::SetSelectLevel(mission, 0);
            Progress::SetLevel(mission, 0);
            ++mission;
            level = 0;
        }
        Progress::SetSelectLevel(mission, level);
        Progress::SetLevel(mission, level);
        Progress::SetAvailableLevel(mission, level, true);
        if (levelData->Value() >= Progress::GetMissionInfo(mission)->RequiredLevel()) {
            Progress::SetMission(mission);
            Progress::SetLocation(Progress::GetLocationInfo(mission)->id);
        }
    }

    Ref<ItemShop> vip;
    Ref<GamePointData> levelData;
    Ref<ExperienceData> expData;
    Ref<GamePointData> currencyData;
    Ref<Text> expTxt;
    Ref<Text> currencyTxt;
    float speed = 1;  // Seconds.
};

/// Keeps its object off once it has been hidden, so that a window which is shown again does not pay again.
class EnabledOnce final : public Component {
    void OnDisable() override { Owner().SetActive(false); }
};

/// Marks the current mission as completed each time it is enabled.
class MissionCompleter final : public Component {
    void OnEnable() override { Progress::CurrentMissionInfo()->SetMissionCompleted(true); }
};

/// Exists after a win.
class WinView final : public AbstractGameView {
    bool isExisted() const override { return *GameStats::win; }
};

/// Exists in the last level of the last mission.
class FinalLevelView final : public AbstractGameView {
    bool isExisted() const override {
        const int mission = Progress::Mission();
        return IsLastMission(mission) && IsLastLevel(mission, Progress::GetLevel(mission));
    }
};

/// Shows the earned stars one after another, the first time it is enabled.
class AnimatedStarsView final : public Component {
public:
    static void Describe(Schema<AnimatedStarsView>& schema) {
        schema.Field("stars", &AnimatedStarsView::stars);
        schema.Field("resultStarsHolder", &AnimatedStarsView::resultStarsHolder);
        schema.Field("showStarDelay", &AnimatedStarsView::showStarDelay);
    }

    Event<> OnEndShowStars;

private:
    void OnEnable() override {
        if (!std::exchange(started, true)) {
            ShowFrom(0, std::min(static_cast<std::size_t>(resultStarsHolder->GetStars()), stars.size()));
        }
    }

    // Delayed calls, unlike a routine, outlast a window that hides this one for a while.
    void ShowFrom(std::size_t index, std::size_t count) {
        if (index == count) {
            OnEndShowStars();
            return;
        }
        stars[index]->SetActive(true);
        CallAfter(showStarDelay, [=, this] { ShowFrom(index + 1, count); });
    }

    std::vector<Ref<SceneObject>> stars;
    Ref<ResultStarsHolder> resultStarsHolder;
    float showStarDelay = 0;
    bool started = false;
};

/// Fades a group in after the stars. It stands before their view, which may end at once.
class CanvasGroupStarShower final : public Component {
public:
    static void Describe(Schema<CanvasGroupStarShower>& schema) {
        schema.Field("animatedStarsView", &CanvasGroupStarShower::animatedStarsView);
        schema.Field("canvasGroup", &CanvasGroupStarShower::canvasGroup);
        schema.Field("speed", &CanvasGroupStarShower::speed);
        schema.Field("showAlphaDelay", &CanvasGroupStarShower::showAlphaDelay);
    }

private:
    // For its whole life, since the last star may come while another window hides this one.
    void OnWake() override { animatedStarsView->OnEndShowStars.Add(this, &CanvasGroupStarShower::Show); }

    void Show() {
        CallAfter(showAlphaDelay, [this] {
            canvasGroup->Owner().SetActive(true);
            const float alpha = canvasGroup->Alpha();
            StartTween({.from = alpha, .seconds = (1 - alpha) / speed, .ease = Ease::Linear},
                       [this](float value) { canvasGroup->SetAlpha(value); });
        });
    }

    Ref<AnimatedStarsView> animatedStarsView;
    Ref<CanvasGroup> canvasGroup;
    float speed = 1;  // Alpha a second.
    float showAlphaDelay = 0;
};

const Registration<GameOverSubPanel, EnabledOnce, MissionCompleter, WinView, FinalLevelView, AnimatedStarsView,
                   CanvasGroupStarShower>
    registration;

}  // namespace
}  // namespace game
