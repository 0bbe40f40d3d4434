// The views of a level's stopwatch and best time. Only content names them.

#include <algorithm>

#include "game/gameflow/best_times.h"
#include "game/gameflow/level_progress.h"
#include "game/gameflow/readouts.h"
#include "game/interface/views/abstract_views.h"

namespace game {
namespace {

/// Shows the running stopwatch.
class MissionTimerView final : public Component {
public:
    static void Describe(Schema<MissionTimerView>& schema) { schema.Field("text", &MissionTimerView::text); }

private:
    void OnStart() override {
        missionTimer = Scene::Find<MissionTimer>();
        missionTimer->OnStartTimer.Add(this, [this] {
            // A second start would otherwise overwrite the handle and leave the first loop running
            // beyond the reach of Stop.
            if (!refreshing.Running()) {
                refreshing = StartRoutine(Refresh());
            }
        });
        // The last text written stays up, so it can be up to a second older than the final time.
        missionTimer->OnEndTimer.Add(this, [this] { refreshing.Stop(); });
    }

    Routine Refresh() {
        while (true) {
            Write(text, ClockText(missionTimer->CurrentTime()));
            co_await Seconds(1);
        }
    }

    Ref<Text> text;
    Ref<MissionTimer> missionTimer;
    RoutineHandle refreshing;
};

/// Adds the stopwatch's view in the listed missions.
class MissionView final : public Component {
public:
    static void Describe(Schema<MissionView>& schema) {
        schema.Field("missionsInfos", &MissionView::missionsInfos);
        schema.Field("missionTimerView", &MissionView::missionTimerView);
        schema.Field("canvasTransform", &MissionView::canvasTransform);
    }

private:
    void OnWake() override {
        // A mission listed twice still gives one view, and one that is not listed gives none.
        if (std::ranges::count(missionsInfos, LocationInfoManager::CurrentMissionInfo()) > 0) {
            Instantiate(missionTimerView, {.parent = canvasTransform});
        }
    }

    std::vector<Ref<MissionsInfo>> missionsInfos;
    Ref<MissionTimerView> missionTimerView;
    Ref<SceneObject> canvasTransform;
};

/// Writes the stopwatch's time once.
class CurrentMissionTime final : public AbstractTextView {
    void OnWake() override {
        AbstractTextView::OnWake();
        // Read once, on waking, so the object must not wake before the stopwatch holds the time it
        // is to show.
        Write(TextView, ClockText(Scene::Find<MissionTimer>()->CurrentTime()));
    }
};

class HighScoreView : public Component {
public:
    static void Describe(Schema<HighScoreView>& schema) {
        schema.Field("highScoreSaver", &HighScoreView::highScoreSaver);
    }

private:
    // Written anew at each enabling, so a view shown again picks up a best time saved meanwhile.
    void OnEnable() override { View(*highScoreSaver); }
    virtual void View(const HighScoreSaver& saver) = 0;

    Ref<HighScoreSaver> highScoreSaver;
};

/// Writes the current level's best time.
class MissionHighScoreTimeView final : public HighScoreView {
public:
    static void Describe(Schema<MissionHighScoreTimeView>& schema) {
        schema.Inherit<HighScoreView>();
        schema.Field("highscoreTime", &MissionHighScoreTimeView::highscoreTime);
    }

private:
    void View(const HighScoreSaver& saver) override {
        // Level and mission together make the key, so both must be set here, and a time is found
        // only under the key it was saved with.
        const std::string key =
            LevelKey(*LocationInfoManager::CurrentLevelInfo(), *LocationInfoManager::CurrentMissionInfo());
        Write(highscoreTime, ClockText(saver.GetScore(key)));
    }

    Ref<Text> highscoreTime;
};

// HighScoreView is left out: its View is pure virtual, so no component of exactly that type can be
// created.
const Registration<MissionTimerView, MissionView, CurrentMissionTime, MissionHighScoreTimeView> registration;

}  // namespace
}  // namespace game
