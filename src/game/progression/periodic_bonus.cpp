// A reward that is delivered once a period, by the server's clock, for as long as an item is owned.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/platform/format.h"
#include "engine/ui/text.h"
#include "game/foundation/player_prefs.h"
#include "game/foundation/singleton.h"
#include "game/progression/item_consumable.h"
#include "game/progression/item_shop.h"
#include "game/services/server_clock.h"

namespace game {
namespace {

// The unit of a BonusDuration. Seconds is the default, and GetSelectedTime treats a value it does
// not list as Days.
enum class TimePeriod { Seconds, Minutes, Hours, Days };
// Static checks once for each time base it is given; Dynamic starts KeepChecking instead, if its
// object is active. Both are also checked when the unlocking item changes and by a BonusCountdown.
enum class RequestHandleType { Static, Dynamic };

struct BonusDuration {
    // With the default unit, an untouched duration is 30 seconds.
    static constexpr int kDefaultPeriod = 30;

    static void Describe(Schema<BonusDuration>& schema) {
        schema.Field("periodType", &BonusDuration::periodType);
        schema.Field("period", &BonusDuration::period);
    }

    // Scales the count by its unit: a period of 2 is 2 seconds with Seconds but 7200 seconds with
    // Hours. The result serves both as the distance to the next release date and as the wait
    // between two checks of a dynamic handler.
    TimeSpan GetSelectedTime() const {
        switch (periodType) {
            case TimePeriod::Seconds:
                return TimeSpan::FromSeconds(period);
            case TimePeriod::Minutes:
                return TimeSpan::FromMinutes(period);
            case TimePeriod::Hours:
                return TimeSpan::FromHours(period);
            default:
                return TimeSpan::FromDays(period);
        }
    }

    TimeSpan DurationAsTimeSpan() const { return GetSelectedTime(); }

    TimePeriod periodType = TimePeriod::Seconds;
    int period = kDefaultPeriod;
};

class AbstractBonusItem : public DataAsset {
public:
    /// When the next delivery is due, in UTC.
    virtual DateTime ReleaseDate() const = 0;
    // Implementations raise onChangeReleaseDate themselves, through ChangeReleaseDate, since the
    // views of the date have no other signal.
    virtual void SetReleaseDate(DateTime date) = 0;
    /// As of the last check; negative if the delivery was overdue.
    TimeSpan RemainingTime() const { return remainingTime; }
    void SetRemainingTime(TimeSpan time) { remainingTime = time; }

    void ChangeReleaseDate() { onChangeReleaseDate(); }
    void TimeCheck() { onTimerCheck(); }

    Event<> onChangeReleaseDate;
    // Raised by each check that gets past its guards, after the remaining time is set and before
    // any delivery. A listener therefore sees zero or less at the moment a bonus falls due.
    Event<> onTimerCheck;

private:
    // Kept in memory only; the release date is what lasts, and the next check derives this from it
    // again.
    TimeSpan remainingTime;
};

class ConsumableBonusItem final : public AbstractBonusItem {
public:
    static void Describe(Schema<ConsumableBonusItem>& schema) {
        schema.Field("bonusDuration", &ConsumableBonusItem::bonusDuration);
        schema.Field("ShopData", &ConsumableBonusItem::ShopData);
        schema.Field("UnlockShopData", &ConsumableBonusItem::UnlockShopData);
    }

    const BonusDuration& Duration() const { return bonusDuration; }
    bool IsBought() const { return UnlockShopData->IsBought(); }
    // Counts from the given date and not from the old release date, which is how missed periods
    // are dropped. With a period of one hour, a bonus due at 10:00 and checked at 12:30 is next
    // due at 13:30.
    void AddTime(DateTime currentDate) { SetReleaseDate(currentDate + Duration().GetSelectedTime()); }

    // A bonus that was never delivered has no stored date and falls back to the minimum, so its
    // first check finds it due at once.
    DateTime ReleaseDate() const override {
        return ShopData ? DateTimePrefs::GetDateTime(Key(), DateTime::MinValue()) : DateTime::MinValue();
    }

    void SetReleaseDate(DateTime date) override {
        if (!ShopData) {
            return;
        }
        // Spares the write when nothing changes, but the event below is raised either way, so the
        // views are refreshed even by an equal date.
        if (date != ReleaseDate()) {
            DateTimePrefs::SetDateTime(Key(), date);
        }
        ChangeReleaseDate();
    }

    // What is delivered. Its id also names the stored date, so without it there is neither a date
    // nor a delivery.
    Ref<ItemConsumableShop> ShopData;
    // The item whose ownership allows deliveries. IsBought reads it unchecked, so content must set
    // it.
    Ref<ItemShop> UnlockShopData;

private:
    // Callers test ShopData first. Two bonuses with the same ShopData share one date, and a
    // changed id starts afresh with no date.
    std::string Key() const { return "StartDate" + ShopData->Id(); }

    BonusDuration bonusDuration;
};

/// Delivers one bonus when it is due. It checks when a server date arrives, when the bonus is unlocked and, if it is
/// dynamic, once a period. Missed periods are not made up.
class ConsumableBonusHandler final : public Component {
public:
    static void Describe(Schema<ConsumableBonusHandler>& schema) {
        schema.Field("consumableBonus", &ConsumableBonusHandler::consumableBonus);
        schema.Field("requestHandleType", &ConsumableBonusHandler::requestHandleType);
    }

    void CheckBonus() {
        if (!currentDateTime || !consumableBonus->ShopData || !consumableBonus->IsBought()) {
            return;
        }
        // The server's date is moved on by the real time that has passed since it was noted. A
        // date of 12:00:00 noted at 100 s gives 12:01:00 at 160 s.
        const DateTime now = currentDateTime->AddSeconds(Time::RealNow() - startTime);
        consumableBonus->SetRemainingTime(consumableBonus->ReleaseDate() - now);
        consumableBonus->TimeCheck();
        if (now >= consumableBonus->ReleaseDate()) {
            // The next date is stored before the delivery is announced. If a receiver caused
            // another check in the same moment, that check would find the new date and not deliver
            // twice.
            consumableBonus->AddTime(now);
            consumableBonus->ShopData->onPurchasedData();
        }
    }

    Ref<ConsumableBonusItem> consumableBonus;

private:
    using ServerClock = DateTimeUTCRequestManager;

    void OnWake() override {
        if (!consumableBonus) {
            return;
        }
        if (ServerClock::IsLoadedConfig()) {
            // The date was taken when the config loaded, so the time since then is added first.
            // Loaded at 5 s and read at 65 s, it is moved on by 60 seconds.
            SetTimeBase(
                ServerClock::CurrentDateTime().AddSeconds(Time::RealNow() - ServerClock::ConfigLoadTimeSinceStartup()));
        } else {
            // Until a date arrives, currentDateTime is empty and CheckBonus returns at its first
            // test.
            ServerClock::onSendDate.Add(this, &ConsumableBonusHandler::SetTimeBase);
        }
        // Lets a purchase of the unlocking item deliver at once if the bonus is due. A change that
        // takes the item away is stopped by the IsBought test.
        consumableBonus->UnlockShopData->onChangeStatusItem.Add(this, &ConsumableBonusHandler::CheckBonus);
    }

    void SetTimeBase(DateTime date) {
        // The date and the clock reading belong together: CheckBonus adds the time since the
        // second to the first, so they must be set as a pair and before the check below.
        currentDateTime = date;
        startTime = Time::RealNow();
        if (requestHandleType == RequestHandleType::Dynamic && Owner().ActiveInHierarchy()) {
            // A later server date would otherwise leave the former loop running beside the new
            // one.
            checking.Stop();
            checking = StartRoutine(KeepChecking());
        } else {
            CheckBonus();
        }
    }

    Routine KeepChecking() {
        for (;;) {
            // The check comes before the wait, so the start of the loop already delivers what is
            // due. The wait is then a whole period in real time, not the time left to the release
            // date.
            CheckBonus();
            co_await RealSeconds(static_cast<float>(consumableBonus->Duration().DurationAsTimeSpan().TotalSeconds()));
        }
    }

    RequestHandleType requestHandleType = RequestHandleType::Static;
    std::optional<DateTime> currentDateTime;  // Empty until the server has answered.
    double startTime = 0;                     // Time::RealNow at that date.
    RoutineHandle checking;
};

/// Keeps the handlers, and whatever else is below it, for the whole run.
class ContainerConsumableBonusHandlers final : public Component {
public:
    static void Describe(Schema<ContainerConsumableBonusHandlers>& schema) {
        schema.Field("handlers", &ContainerConsumableBonusHandlers::handlers);
    }

    static inline RunLocal<Ref<ContainerConsumableBonusHandlers>> instance;

    // Finds the handler by the identity of its bonus asset. A bonus without a handler gives null
    // and no log; only an exception during the search is logged.
    Ref<ConsumableBonusHandler> GetCurrencyHandler(Ref<ConsumableBonusItem> bonus) const {
        try {
            const auto found = std::ranges::find(
                handlers, bonus, [](Ref<ConsumableBonusHandler> handler) { return handler->consumableBonus; });
            return found != handlers.end() ? *found : nullptr;
        } catch (const std::exception& error) {
            Log::Error("Не найден запрашиваемый элемент в списке Handlers.", this);
            Log::Error(error.what(), this);
            return nullptr;
        }
    }

private:
    void OnWake() override {
        // A copy lasts until the end of the frame, in which its receivers would add a delivery a second time.
        if (!ClaimInstance(*instance, *this)) {
            Owner().SetActive(false);
        }
    }

    std::vector<Ref<ConsumableBonusHandler>> handlers;
};

/// Has a bonus checked at every frame while it is shown, so that its remaining time counts down.
class BonusCountdown final : public Component {
public:
    static void Describe(Schema<BonusCountdown>& schema) { schema.Field("bonus", &BonusCountdown::bonus); }

private:
    // This is the full check, so a countdown on screen also delivers the bonus in the frame it
    // falls due, even for a static handler. It relies on a container that has claimed the instance
    // and lists a handler for this bonus.
    void OnFrame() override { (*ContainerConsumableBonusHandlers::instance)->GetCurrencyHandler(bonus)->CheckBonus(); }

    Ref<ConsumableBonusItem> bonus;
};

/// Writes the amount of each delivery.
class ConsumableBonusViewController final : public ConsumableBonusController {
public:
    static void Describe(Schema<ConsumableBonusViewController>& schema) {
        schema.Inherit<ConsumableBonusController>();
        schema.Field("ConsumableBonusText", &ConsumableBonusViewController::ConsumableBonusText);
    }

private:
    void ChangeStatusItem() override {
        if (ConsumableBonusText) {
            ConsumableBonusText->SetText(fmt::format("+{}", shopData->ValueConsumable()));
        }
    }

    Ref<Text> ConsumableBonusText;
};

/// Base of the views that write something of a bonus into the text on their object.
class BonusTextView : public Component {
public:
    static void Describe(Schema<BonusTextView>& schema) {
        schema.Field("abstractBonus", &BonusTextView::abstractBonus);
    }

protected:
    // The event that makes the text be written again. It is read from abstractBonus, so OnEnable
    // tests that field before it calls this.
    virtual Event<>& Change() const = 0;
    virtual std::string Value() const = 0;

    Ref<AbstractBonusItem> abstractBonus;

private:
    // Found on waking, before OnEnable adds the listener that writes to it.
    void OnWake() override { textView = Owner().Require<Text>(); }

    void OnEnable() override {
        if (abstractBonus) {
            Listen(Change(), [this] { textView->SetText(Value()); });
        }
    }

    Ref<Text> textView;
};

class BonusReleaseDateView final : public BonusTextView {
    Event<>& Change() const override { return abstractBonus->onChangeReleaseDate; }

    std::string Value() const override {
        const DateParts date = abstractBonus->ReleaseDate().Parts();
        // Month first and zero-padded, in UTC: 7 March 2024, 5:09 gives "03/07/2024 05:09:00".
        return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.month, date.day, date.year, date.hour,
                           date.minute, date.second);
    }
};

class BonusRemainTimeView final : public BonusTextView {
    Event<>& Change() const override { return abstractBonus->onTimerCheck; }

    std::string Value() const override {
        const TimeSpan time = abstractBonus->RemainingTime();
        // Each part is what the larger units leave over: 93784 seconds give "01d 02h 03m 04s".
        return FillPlaceholders("{0:D2}d {1:D2}h {2:D2}m {3:D2}s",
                                {time.Days(), time.Hours(), time.Minutes(), time.Seconds()});
    }
};

// AbstractBonusItem and BonusTextView are left out, as abstract classes cannot be created.
const Registration<ConsumableBonusItem, ConsumableBonusHandler, ContainerConsumableBonusHandlers, BonusCountdown,
                   ConsumableBonusViewController, BonusReleaseDateView, BonusRemainTimeView>
    registration;

}  // namespace
}  // namespace game
