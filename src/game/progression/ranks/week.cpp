#include "game/progression/ranks/week.h"

#include "engine/platform/format.h"
#include "engine/ui/text.h"
#include "game/foundation/game_info_manager.h"
#include "game/foundation/player_prefs.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/ranks/ranks.h"
#include "game/services/server_clock.h"

namespace game {
namespace {

constexpr const char* kEndKey = "Timer";
constexpr const char* kUsersKey = "LastUpdateTimer";
constexpr const char* kRanksKey = "LastUpdateRanks";

}  // namespace

void TimerData::Describe(Schema<TimerData>& schema) {
    schema.Field("id", &TimerData::id);
}

DateTime TimerData::Value() const {
    return DateTimePrefs::GetDateTime(kEndKey + id, DateTime::MinValue());
}

void TimerData::SetValue(DateTime date) {
    if (date != Value()) {
        DateTimePrefs::SetDateTime(kEndKey + id, date);
    }
}

DateTime TimerData::LastUserUpdatTime() const {
    return DateTimePrefs::GetDateTime(kUsersKey + id, DateTime::MinValue());
}

void TimerData::SetLastUserUpdatTime(DateTime date) {
    DateTimePrefs::SetDateTime(kUsersKey + id, date);
}

DateTime TimerData::LastRankUpdateTime() const {
    return DateTimePrefs::GetDateTime(kRanksKey + id, DateTime::MinValue());
}

void TimerData::SetLastRankUpdateTime(DateTime date) {
    DateTimePrefs::SetDateTime(kRanksKey + id, date);
}

namespace {

/// Base of the components that work on the week's dates.
class WeekComponent : public Component {
public:
    static void Describe(Schema<WeekComponent>& schema) { schema.Field("timerData", &WeekComponent::timerData); }

protected:
    Ref<TimerData> timerData;
};

/// Starts a week.
class TimerAction final : public WeekComponent {
public:
    static void Describe(Schema<TimerAction>& schema) {
        schema.Inherit<WeekComponent>();
        schema.Operation("Action", &TimerAction::Action);
    }

    void Action() {
        const DateTime end = CalculateNextMonday();
        timerData->SetLastUserUpdatTime(end.AddDays(-DAYS_IN_WEEK));
        timerData->SetLastRankUpdateTime(end.AddDays(-DAYS_IN_WEEK));
        // Last, because it is what marks the week as started.
        timerData->SetValue(end);
    }

private:
    static constexpr int DAYS_IN_WEEK = 7;

    static DateTime MondayAfter(DateTime date) {
        const int sinceMonday = (static_cast<int>(date.Weekday()) + DAYS_IN_WEEK - 1) % DAYS_IN_WEEK;
        return date.AddDays(DAYS_IN_WEEK - sinceMonday).Date();
    }

    // A week ends by the local clock. East of UTC the server's coming Monday may have passed on it already, and such
    // a week would end, and pay, at once.
    static DateTime CalculateNextMonday() {
        return MondayAfter(std::max(DateTimeUTCRequestManager::CurrentDateTime(), DateTime::Now()));
    }
};

/// Shortly after it is enabled, tells whether the week has never started, is running or has ended.
class TimerController final : public WeekComponent {
public:
    static void Describe(Schema<TimerController>& schema) {
        schema.Inherit<WeekComponent>();
        schema.Field("delay", &TimerController::delay);
        schema.Field("onTimerEmpty", &TimerController::onTimerEmpty);
        schema.Field("onTimerEnd", &TimerController::onTimerEnd);
        schema.Field("onTimerContinue", &TimerController::onTimerContinue);
    }

private:
    void OnEnable() override {
        GameInfoManager::CallActionWithDelay(WhileAlive([this] { Activate(); }), delay);
    }

    void Activate() {
        if (!timerData->HasStarted()) {
            onTimerEmpty();
        } else if (timerData->TimeLeft() > TimeSpan()) {
            onTimerContinue();
        } else {
            onTimerEnd();
        }
    }

    float delay = 1;  // Seconds of real time.
    AuthoredEvent<> onTimerEmpty;
    AuthoredEvent<> onTimerEnd;
    AuthoredEvent<> onTimerContinue;
};

/// Cuts the week short, to try its end.
class TimerControl final : public WeekComponent {
public:
    static void Describe(Schema<TimerControl>& schema) {
        schema.Inherit<WeekComponent>();
        schema.Operation("SetTimeInTenSeconds", &TimerControl::SetTimeInTenSeconds);
    }

    void SetTimeInTenSeconds() {
        constexpr double kSeconds = 10;
        timerData->SetValue(DateTime::Now().AddSeconds(kSeconds));
    }
};

/// Shows what is left of the week as "3d 5h".
class TimerView final : public AbstractTextView {
public:
    static void Describe(Schema<TimerView>& schema) {
        schema.Field("timer", &TimerView::timer);
        schema.Field("frequencyCheck", &TimerView::frequencyCheck);
    }

private:
    void OnEnable() override { StartRoutine(ShowTimeLeft()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine ShowTimeLeft() {
        for (TimeSpan left = timer->TimeLeft(); left > TimeSpan(); left = timer->TimeLeft()) {
            TextView->SetText(fmt::format("{}d {}h", left.Days(), left.Hours()));
            co_await RealSeconds(static_cast<float>(frequencyCheck));
        }
    }

    Ref<TimerData> timer;
    int frequencyCheck = 3600;  // Seconds.
};

/// Moves the ranks' thresholds to the day of the week, on its first frame and when a new week asks for it.
class RankUpdater final : public WeekComponent {
public:
    static void Describe(Schema<RankUpdater>& schema) {
        schema.Inherit<WeekComponent>();
        schema.Field("ranks", &RankUpdater::ranks);
        schema.Operation("UpdateShift", &RankUpdater::UpdateShift);
    }

    void UpdateShift() { SetRankShiftValue(CountDays()); }

private:
    void OnStart() override { UpdateShift(); }

    int CountDays() const {
        return timerData->HasStarted()
                   ? (DateTimeUTCRequestManager::CurrentDateTime() - timerData->LastRankUpdateTime()).Days()
                   : 0;
    }

    void SetRankShiftValue(int days) {
        for (const Ref<RankData>& rank : ranks) {
            rank->SetRankShift(days);
        }
    }

    std::vector<Ref<RankData>> ranks;
};

/// Counts down to the end of the week by the server's clock, and on past it.
class RankUpdateTimer final : public WeekComponent {
public:
    Event<TimeSpan> OnTimerUpdate;

private:
    static constexpr float SECONDS_TO_UPDATE = 1;

    void OnEnable() override {
        coolDownTimeSpan = timerData->Value() - DateTimeUTCRequestManager::CurrentDateTime();
        StartRoutine(CountDown());
    }

    void OnDisable() override { StopAllRoutines(); }

    Routine CountDown() {
        while (coolDownTimeSpan != TimeSpan::MinValue()) {
            coolDownTimeSpan -= TimeSpan::FromSeconds(SECONDS_TO_UPDATE);
            OnTimerUpdate(coolDownTimeSpan);
            co_await RealSeconds(SECONDS_TO_UPDATE);
        }
    }

    TimeSpan coolDownTimeSpan;
};

/// Shows that countdown without its days, which is the time until the thresholds next move.
class RankUpdateTimerView final : public AbstractTextView {
public:
    static void Describe(Schema<RankUpdateTimerView>& schema) {
        schema.Field("rankUpdateTimer", &RankUpdateTimerView::rankUpdateTimer);
    }

private:
    static constexpr std::string_view timeString = "{0}h {1}m {2}s";
    static constexpr std::string_view UPDATE_RANK_KEY = "[the next rank update]";

    void OnWake() override {
        AbstractTextView::OnWake();
        rankUpdateTimer->OnTimerUpdate.Add(this, &RankUpdateTimerView::ViewTimer);
    }

    void ViewTimer(TimeSpan span) {
        const std::string time = fmt::format(timeString, span.Hours(), span.Minutes(), span.Seconds());
        TextView->SetText(FillPlaceholders(Localizator::Localize(UPDATE_RANK_KEY), {time}));
    }

    Ref<RankUpdateTimer> rankUpdateTimer;
};

const Registration<TimerData, TimerAction, TimerController, TimerControl, TimerView, RankUpdater, RankUpdateTimer,
                   RankUpdateTimerView>
    registration;

}  // namespace
}  // namespace game
