/*
 * Adds up the school's stars and decides from them which lessons are open. Two thresholds in
 * SchoolLevelBalance are the shared state: the configuration parsers write them, while the locks,
 * their texts and the choice of the next lesson read them. The views at the end of a lesson find
 * the next mission in an ordered list and hand it to NextLessonButton, which stores the mission
 * and its scene first and loads on a click. Texts and offers are worked out when their component
 * starts or is enabled, so a threshold that changes later does not refresh them.
 */
#include "game/gameflow/school/school_progress.h"

#include <algorithm>
#include <numeric>

#include "engine/content/scenes.h"
#include "engine/platform/format.h"
#include "engine/ui/text.h"
#include "game/gameflow/level_lock.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/loading.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/views/abstract_views.h"
#include "game/startup/config_readers.h"

namespace game {

void StarsResultsContainer::Describe(Schema<StarsResultsContainer>& schema) {
    schema.Field("starsResults", &StarsResultsContainer::starsResults);
}

// An empty table gives 0, and so does CountMax, in which case Full() holds.
int StarsResultsContainer::StarsCount() const {
    return std::accumulate(starsResults.begin(), starsResults.end(), 0,
                           [](int sum, const auto& result) { return sum + result->GetResult(); });
}

int StarsResultsContainer::CountMax() const {
    return std::accumulate(starsResults.begin(), starsResults.end(), 0,
                           [](int sum, const auto& result) { return sum + result->MaxStars(); });
}

namespace {

/// Applies one whole number of the configuration's balance; anything else changes nothing.
class BalanceReader : public QelBaseBehaviour {
    static constexpr const char* BALANCE = "balance";

    virtual void Apply(int value) = 0;

    void SetValue(const std::string& key) override {
        // The optional tells a missing number from a real one, so a parsed 0 is still applied.
        if (const std::optional<int> value = ParseInt(QelParseData::GetElement(key, BALANCE))) {
            Apply(*value);
        }
    }
};

// Sets what an ordinary lesson asks of each lesson before it. The value is shared by everything
// that reads StarsToNextLevel, not kept in this component.
class SchoolBalanceQelParser final : public BalanceReader {
    void Apply(int value) override { *SchoolLevelBalance::StarsToNextLevel = value; }
};

// Sets the separate, by default stricter, threshold of the final exam: 3 stars per earlier lesson
// against 1.
class SchoolExamBalanceParser final : public BalanceReader {
    void Apply(int value) override { *SchoolLevelBalance::StarsToFinalExams = value; }
};

class FinalExamQELParser final : public BalanceReader {
public:
    static void Describe(Schema<FinalExamQELParser>& schema) {
        schema.Inherit<QelBaseBehaviour>();
        schema.Field("levelsInfo", &FinalExamQELParser::levelsInfo);
    }

private:
    // Writes into the LevelsInfo object itself, so everyone who holds that object sees the new
    // time.
    void Apply(int value) override { levelsInfo->timerSettings.time = static_cast<float>(value); }

    Ref<LevelsInfo> levelsInfo;
};

// Reads the threshold at each call instead of keeping a copy, so a value from the configuration
// takes effect at the next call.
class LevelLockContainer final : public AbstractLockLevelView {
    int StarsToUnlock() const override { return *SchoolLevelBalance::StarsToNextLevel; }
};

class SchoolLockContainer final : public AbstractLockLevelView {
    int StarsToUnlock() const override { return *SchoolLevelBalance::StarsToFinalExams; }
};

/// Says how many stars a lock asks for.
class LessonLockText : public AbstractTextView {
    static constexpr std::string_view UNLOCK_LEVEL_TEXT = "[parkour_49]";
    static constexpr std::string_view STAR = "[1 star]";
    static constexpr std::string_view X_STARS = "[X stars]";

    virtual int LessonUnlockStars() const = 0;

    void OnStart() override {
        const int count = LessonUnlockStars();
        // Filled in two steps: the count goes into the star phrase, and that phrase goes into the
        // unlock sentence. A count of 1 takes the singular phrase; every other count, 0 included,
        // takes X_STARS.
        const std::string stars = FillPlaceholders(Localizator::Localize(count == 1 ? STAR : X_STARS), {count});
        TextView->SetText(FillPlaceholders(Localizator::Localize(UNLOCK_LEVEL_TEXT), {stars}));
    }
};

class SchoolUnlockText final : public LessonLockText {
    int LessonUnlockStars() const override { return *SchoolLevelBalance::StarsToNextLevel; }
};

class ExamUnlockText final : public LessonLockText {
    int LessonUnlockStars() const override { return *SchoolLevelBalance::StarsToFinalExams; }
};

/// Goes on to a mission whose scene has been chosen already.
class NextLessonButton final : public AbstractButtonView {
public:
    static void Describe(Schema<NextLessonButton>& schema) {
        schema.Field("missionInfo", &NextLessonButton::missionInfo);
    }

    /// Chooses the mission and its scene, and shows the button.
    void Offer(Ref<MissionsInfo> mission) {
        missionInfo = mission;
        *LoadingController::CurrentSceneSettings = mission->locationsInfo->sceneSettings;
        // Comes last, so the button cannot be clicked before its mission and scene are set.
        Owner().SetActive(true);
    }

private:
    static constexpr std::string_view LOADING = "Loading";

    void OnButtonClicked() override {
        // The mission is set before the load, so that it is already current when the loading scene
        // comes up. The scene to go to afterwards was stored by Offer.
        LocationInfoManager::SetMission(missionInfo->Id());
        Scenes::Load(LOADING);
    }

    Ref<MissionsInfo> missionInfo;
};

/// Base of the views that lead from the current lesson to the next.
class LessonListView : public Component {
public:
    static void Describe(Schema<LessonListView>& schema) {
        schema.Field("missionInfos", &LessonListView::missionInfos);
    }

protected:
    /// Empty after the last lesson, and outside the school.
    Ref<MissionsInfo> FindNextMission() const {
        const auto current = std::ranges::find(missionInfos, LocationInfoManager::CurrentMissionInfo());
        // The distance to the end covers both empty cases: it is 0 if the current mission is not
        // in the list and 1 if it is the last. In a list of three, the second mission has distance
        // 2 and yields the third.
        return missionInfos.end() - current > 1 ? *std::next(current) : nullptr;
    }

    // The order is the order of play. NextLevelButtonView also relies on it matching the order of
    // the star tables.
    std::vector<Ref<MissionsInfo>> missionInfos;
};

/// Offers the next lesson whatever the stars.
class NextLessonView final : public LessonListView {
public:
    static void Describe(Schema<NextLessonView>& schema) {
        schema.Inherit<LessonListView>();
        schema.Field("nextLesson", &NextLessonView::nextLesson);
        schema.Field("currentLesson", &NextLessonView::currentLesson);
    }

private:
    void OnEnable() override {
        const Ref<MissionsInfo> next = FindNextMission();
        // Offer reads the mission's scene settings, so it must not be called with an empty
        // mission.
        if (next) {
            nextLesson->Offer(next);
        }
        // Exactly one of the two is left active: the button if there is a next lesson,
        // currentLesson if not.
        nextLesson->Owner().SetActive(bool(next));
        currentLesson->SetActive(!next);
    }

    Ref<NextLessonButton> nextLesson;
    Ref<SceneObject> currentLesson;
};

/// Offers the next lesson if it is open; else this one again, or an earlier one, whichever lacks stars.
class NextLevelButtonView final : public LessonListView {
public:
    static void Describe(Schema<NextLevelButtonView>& schema) {
        schema.Inherit<LessonListView>();
        schema.Field("starsResultsContainer", &NextLevelButtonView::starsResultsContainer);
        schema.Field("examMissionInfo", &NextLevelButtonView::examMissionInfo);
        schema.Field("nextLessonButton", &NextLevelButtonView::nextLessonButton);
        schema.Field("chooseLevelView", &NextLevelButtonView::chooseLevelView);
        schema.Field("currentLevelView", &NextLevelButtonView::currentLevelView);
    }

private:
    void OnStart() override {
        const Ref<MissionsInfo> next = FindNextMission();
        // After the last lesson, or outside the school, none of the three objects is touched.
        if (!next) {
            return;
        }
        // The exam asks its own number of stars of each earlier lesson; any other mission asks
        // StarsToNextLevel.
        const int required =
            next == examMissionInfo ? *SchoolLevelBalance::StarsToFinalExams : *SchoolLevelBalance::StarsToNextLevel;
        // Say the exam is next, 3 stars are required and the lessons before it have 3, 2 and 3.
        // The second keeps it locked, and as the current, third lesson has its 3, chooseLevelView
        // appears. Had the current lesson only 2, currentLevelView would appear instead.
        if (CheckMissionUnlock(next, required)) {
            nextLessonButton->Offer(next);
        } else {
            (CurrentMissionHasEnougthStars(required) ? chooseLevelView : currentLevelView)->SetActive(true);
        }
    }

    // Every lesson before the mission must reach the threshold on its own; surplus stars in one do
    // not make up for another. The loop ends only at the mission, so it must be in missionInfos,
    // as one from FindNextMission is. Stars are taken by position, so Results() must follow the
    // same order and cover all the earlier lessons; at() throws if it is too short.
    bool CheckMissionUnlock(Ref<MissionsInfo> mission, int starsPerLevel) const {
        for (std::size_t index = 0; missionInfos[index] != mission; ++index) {
            if (starsResultsContainer->Results().at(index)->GetResult() < starsPerLevel) {
                return false;
            }
        }
        return true;
    }

    // Searches by mission rather than by position. A mission without a star table counts as 0
    // stars.
    int GetCurrentMissionStars() const {
        const auto& results = starsResultsContainer->Results();
        const auto found = std::ranges::find(results, LocationInfoManager::CurrentMissionInfo(),
                                             [](const auto& result) { return result->Mission(); });
        return found == results.end() ? 0 : (*found)->GetResult();
    }

    bool CurrentMissionHasEnougthStars(int starsToNextMission) const {
        return GetCurrentMissionStars() >= starsToNextMission;
    }

    Ref<StarsResultsContainer> starsResultsContainer;
    Ref<MissionsInfo> examMissionInfo;
    Ref<NextLessonButton> nextLessonButton;
    Ref<SceneObject> chooseLevelView;
    Ref<SceneObject> currentLevelView;
};

const Registration<StarsResultsContainer, SchoolBalanceQelParser, SchoolExamBalanceParser, FinalExamQELParser,
                   LevelLockContainer, SchoolLockContainer, SchoolUnlockText, ExamUnlockText, NextLessonButton,
                   NextLessonView, NextLevelButtonView>
    registration;

}  // namespace
}  // namespace game
