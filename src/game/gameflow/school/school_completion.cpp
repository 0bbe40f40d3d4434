// The windows, totals and reward at the end of a lesson and of the school. Only content names these.

#include "engine/platform/format.h"
#include "engine/ui/text.h"
#include "game/foundation/player_prefs.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/school/school_progress.h"
#include "game/gameflow/school/school_reward.h"
#include "game/interface/views/abstract_views.h"
#include "game/interface/windows/window_agregator.h"

namespace game {
namespace {

/// Opens the window for the first result of a lesson whose interface does not do so itself.
class SchoolComleteWindowCaller final : public Component {
public:
    static void Describe(Schema<SchoolComleteWindowCaller>& schema) {
        schema.Field("resultSchoolWindow", &SchoolComleteWindowCaller::resultSchoolWindow);
        schema.Field("loseShoolWindow", &SchoolComleteWindowCaller::loseShoolWindow);
        schema.Field("delay", &SchoolComleteWindowCaller::delay);
    }

private:
    void OnWake() override {
        GameEventManager::onEndGame.Add(this, [this](bool won) {
            // Only the first result counts: exchange sets the flag and returns its old value, so a
            // second onEndGame finds true and opens nothing.
            if (!std::exchange(ended, true)) {
                StartRoutine(OpenLater(won ? resultSchoolWindow : loseShoolWindow));
            }
        });
    }

    // The window is picked when the result arrives and handed over by the caller, so nothing that
    // happens during the delay changes which one opens.
    Routine OpenLater(Ref<WindowAsset> window) {
        co_await RealSeconds(delay);
        WindowAgregator::SetWindowWithParam(window, true);
    }

    Ref<WindowAsset> resultSchoolWindow;
    Ref<WindowAsset> loseShoolWindow;
    float delay = 0;
    bool ended = false;
};

/// Opens the window with the school's reward, until that is collected.
class SchoolCompleteWindowEnabler : public Component {
public:
    static void Describe(Schema<SchoolCompleteWindowEnabler>& schema) {
        schema.Field("currentWindow", &SchoolCompleteWindowEnabler::currentWindow);
        schema.Field("schoolCompleteWindow", &SchoolCompleteWindowEnabler::schoolCompleteWindow);
        schema.Field("schoolRewardGiven", &SchoolCompleteWindowEnabler::schoolRewardGiven);
        schema.Field("starsResultsContainer", &SchoolCompleteWindowEnabler::starsResultsContainer);
        schema.Field("delay", &SchoolCompleteWindowEnabler::delay);
    }

protected:
    // Asked once, in OnStart, and only while the reward has not been given. Each subclass decides
    // here when the school counts as passed.
    virtual bool ActivateCondition() const = 0;
    // Needs both the exam's completion and the full number of stars. With 11 of 12 stars it is
    // false even if the exam is completed.
    bool PassedWithEveryStar(const MissionsInfo& exam) const {
        return exam.MissionCompleted() && starsResultsContainer->Full();
    }

private:
    void OnStart() override {
        // The decision is made at the start and not repeated when the delay ends, so stars or a
        // reward gained in between do not alter it.
        if (!schoolRewardGiven->Data() && ActivateCondition()) {
            CallAfter(delay, [this] { OpenWindow(); });
        }
    }

    void OpenWindow() {
        WindowAgregator::SetWindowWithParam(schoolCompleteWindow, false);
        // The current window gives up its focus and is told of it only if it has the focus;
        // otherwise it is left as it is.
        if (currentWindow->Focus()) {
            currentWindow->SetFocus(false);
            currentWindow->OnDisableWindow();
        }
    }

    Ref<Window> currentWindow;
    Ref<WindowAsset> schoolCompleteWindow;
    // Only read here. While it is false, the window is offered again at each start that meets the
    // condition.
    Ref<PlayerPrefsBoolData> schoolRewardGiven;
    Ref<StarsResultsContainer> starsResultsContainer;
    float delay = 1;
};

// For the end of a mission. Playing the final exam is enough by itself, whatever its result or the
// stars; after any other mission the exam must be completed and every star collected.
class SchoolCompleteEndGameEnabler final : public SchoolCompleteWindowEnabler {
public:
    static void Describe(Schema<SchoolCompleteEndGameEnabler>& schema) {
        schema.Inherit<SchoolCompleteWindowEnabler>();
        schema.Field("finalExamMission", &SchoolCompleteEndGameEnabler::finalExamMission);
    }

private:
    bool ActivateCondition() const override {
        return LocationInfoManager::CurrentMissionInfo() == finalExamMission || PassedWithEveryStar(*finalExamMission);
    }

    Ref<MissionsInfo> finalExamMission;
};

// Takes no account of the current mission, unlike the end-of-game variant: only a completed exam
// together with every star opens the window.
class SchoolCompleteMenuEnabler final : public SchoolCompleteWindowEnabler {
public:
    static void Describe(Schema<SchoolCompleteMenuEnabler>& schema) {
        schema.Inherit<SchoolCompleteWindowEnabler>();
        schema.Field("examMission", &SchoolCompleteMenuEnabler::examMission);
    }

private:
    bool ActivateCondition() const override { return PassedWithEveryStar(*examMission); }

    Ref<MissionsInfo> examMission;
};

/// Shows one object while stars are missing and another when all are collected.
class SchoolCompleteView final : public Component {
public:
    static void Describe(Schema<SchoolCompleteView>& schema) {
        schema.Field("starsResults", &SchoolCompleteView::starsResults);
        schema.Field("completeView", &SchoolCompleteView::completeView);
        schema.Field("fullCompleteView", &SchoolCompleteView::fullCompleteView);
    }

private:
    // Runs at each enabling, so the totals are read afresh. Either object may be left unset in
    // content; if both are set, exactly one is active afterwards.
    void OnEnable() override {
        if (completeView) {
            completeView->SetActive(!starsResults->Full());
        }
        if (fullCompleteView) {
            fullCompleteView->SetActive(starsResults->Full());
        }
    }

    Ref<StarsResultsContainer> starsResults;
    Ref<SceneObject> completeView;
    Ref<SceneObject> fullCompleteView;
};

/// Writes the stars collected, {0}, and the stars there are, {1}.
class SchoolStarsTextView : public AbstractTextView {
public:
    // The format picks which numbers appear: with 7 of 12 stars the default gives 7/12. The
    // subclasses below change nothing but this string.
    explicit SchoolStarsTextView(std::string format = "{0}/{1}") : formatedString(std::move(format)) {}

    static void Describe(Schema<SchoolStarsTextView>& schema) {
        schema.Field("starsResultsContainer", &SchoolStarsTextView::starsResultsContainer);
        schema.Field("formatedString", &SchoolStarsTextView::formatedString);
    }

private:
    void OnWake() override {
        // The base's own waking comes first, since TextView is used right after it.
        AbstractTextView::OnWake();
        // Both totals are passed whatever the format uses. The text is written once on waking, so
        // stars gained later do not show until the view is created anew.
        TextView->SetText(
            FillPlaceholders(formatedString, {starsResultsContainer->StarsCount(), starsResultsContainer->CountMax()}));
    }

    Ref<StarsResultsContainer> starsResultsContainer;
    std::string formatedString;
};

// Uses only the first placeholder: 7 of 12 stars are written as 7.
struct SchoolCollectResultView final : SchoolStarsTextView {
    SchoolCollectResultView() : SchoolStarsTextView("{0}") {}
};

// Uses only the second placeholder: 7 of 12 stars are written as 12.
struct SchoolMaxStarsView final : SchoolStarsTextView {
    SchoolMaxStarsView() : SchoolStarsTextView("{1}") {}
};

// Stands between the reward and whatever collects it. Content can call CollectReward as a named
// operation, and SchoolRewardButton calls it from code, so neither needs to know which
// AbstractSchoolReward is set.
class SchoolRewardManager final : public Component {
public:
    static void Describe(Schema<SchoolRewardManager>& schema) {
        schema.Field("abstractSchoolReward", &SchoolRewardManager::abstractSchoolReward);
        schema.Operation("CollectReward", &SchoolRewardManager::CollectReward);
    }

    void CollectReward() { abstractSchoolReward->GetReward(); }

private:
    Ref<AbstractSchoolReward> abstractSchoolReward;
};

// Looks the manager up once, at the start, and uses that reference for every click. The scene must
// therefore hold a SchoolRewardManager by the time the button starts.
class SchoolRewardButton final : public AbstractButtonView {
    void OnStart() override { manager = Scene::Find<SchoolRewardManager>(); }
    void OnButtonClicked() override { manager->CollectReward(); }

    Ref<SchoolRewardManager> manager;
};

// SchoolCompleteWindowEnabler is absent because it is abstract; only its two subclasses can be
// created.
const Registration<SchoolComleteWindowCaller, SchoolCompleteEndGameEnabler, SchoolCompleteMenuEnabler,
                   SchoolCompleteView, SchoolStarsTextView, SchoolCollectResultView, SchoolMaxStarsView,
                   SchoolRewardManager, SchoolRewardButton>
    registration;

}  // namespace
}  // namespace game
