// Playing spends energy, and a chain of stored timers gives it back.

#include <fmt/format.h>

#include <algorithm>

#include "game/foundation/game_point_data.h"
#include "game/foundation/game_point_views.h"
#include "game/foundation/player_prefs.h"
#include "game/foundation/saturating.h"
#include "game/gameflow/level_progress.h"
#include "game/interface/views/blockers.h"
#include "game/progression/item_shop.h"

namespace game {
namespace {

/// An end date on the device's local clock, stored under a key.
class EnergyTimer {
public:
    explicit EnergyTimer(std::string key) : key(std::move(key)) {}

    const std::string& EnergyTimerKey() const { return key; }
    DateTime currentDateTime() const { return DateTimePrefs::GetDateTime(key, DateTime::Now()); }
    void SetCurrentDateTime(DateTime date) const { DateTimePrefs::SetDateTime(key, date); }
    /// Negative once it has passed.
    TimeSpan RestOfTime() const { return currentDateTime() - DateTime::Now(); }
    bool TimeIsOver() const { return RestOfTime() <= TimeSpan(); }
    /// These count from now.
    void Add(TimeSpan span) const { SetCurrentDateTime(DateTime::Now() + span); }
    void AddSeconds(int seconds) const { Add(TimeSpan::FromSeconds(seconds)); }

private:
    std::string key;
};

/// Starts timers for every drop of the energy, each after the one before, and pays them out as they end. The stored
/// ones always fill the keys 0 to TimersCount - 1, in no order: the last takes over the key of one that ends.
class TimersController final : public Component {
public:
    static void Describe(Schema<TimersController>& schema) {
        schema.Field("energyData", &TimersController::energyData);
        schema.Field("energyCount", &TimersController::energyCount);
        schema.Field("seconds", &TimersController::seconds);
    }

private:
    static constexpr std::string_view ENERGY_KEY = "Energy";
    static constexpr std::string_view TIMERS_KEY = "TimersCount";

    static int TimersCount() { return PlayerPrefsHelper::GetInt(TIMERS_KEY); }
    void StoreCount() const { PlayerPrefsHelper::SetInt(TIMERS_KEY, static_cast<int>(timers.size())); }
    EnergyTimer NextTimer() const { return EnergyTimer(fmt::format("{}{}", ENERGY_KEY, timers.size())); }

    void OnWake() override {
        // No more than the counter could ever have asked for, whatever a damaged store says.
        for (int left = std::min(TimersCount(), energyData->MaxValue); left > 0; --left) {
            timers.push_back(NextTimer());
        }
        // The game may have been killed between a change of the counter and that of its timers.
        Cover(energyData->StartValue - energyData->Value() - static_cast<int>(timers.size()) * energyCount);
    }

    void OnEnable() override {
        Listen(energyData->onChange, [this](int difference) {
            // Not on a refill: the first may come before `refill` is set, and would start a second routine.
            if (difference < 0) {
                Cover(-difference);
                Activate();
            }
        });
        Activate();
    }

    void OnDisable() override { refill.Stop(); }

    void Cover(int missing) {
        for (; missing > 0; missing -= energyCount) {
            const EnergyTimer timer = NextTimer();
            const TimeSpan chain =
                timers.empty() ? TimeSpan() : std::ranges::max(timers, {}, &EnergyTimer::currentDateTime).RestOfTime();
            timer.AddSeconds(seconds + static_cast<int>(chain.TotalSeconds()));
            timers.push_back(timer);
            StoreCount();
        }
    }

    void Activate() {
        if (!refill.Running()) {
            refill = StartRoutine(Refill());
        }
    }

    Routine Refill() {
        while (!timers.empty()) {
            const EnergyTimer soonest = std::ranges::min(timers, {}, &EnergyTimer::currentDateTime);
            if (!soonest.TimeIsOver()) {
                co_await RealSeconds(static_cast<float>(soonest.RestOfTime().TotalSeconds()));
            }
            soonest.SetCurrentDateTime(timers.back().currentDateTime());
            timers.pop_back();
            StoreCount();
            energyData->SetValue(SaturatingAdd(energyData->Value(), energyCount));
        }
    }

    Ref<GamePointData> energyData;
    int energyCount = 5;
    int seconds = 120;
    std::vector<EnergyTimer> timers;
    RoutineHandle refill;
};

/// Keeps the energy full while the unlimited-energy item is owned.
class EnergyController final : public Component {
public:
    static void Describe(Schema<EnergyController>& schema) {
        schema.Field("energyData", &EnergyController::energyData);
        schema.Field("itemShop", &EnergyController::itemShop);
    }

private:
    void OnStart() override { CheckStatus(); }

    void OnEnable() override {
        if (itemShop) {
            Listen(itemShop->onChangeStatusItem, &EnergyController::CheckStatus);
        }
    }

    void CheckStatus() {
        const bool unlimited = itemShop && itemShop->IsBought();
        if (unlimited) {
            energyData->SetValue(energyData->MaxValue);
        }
        energyData->BlockChanged = unlimited;
    }

    Ref<GamePointData> energyData;
    Ref<ItemShop> itemShop;
};

class EnergyBlocker final : public AbstractBlocker {
public:
    static void Describe(Schema<EnergyBlocker>& schema) {
        schema.Inherit<AbstractBlocker>();
        schema.Field("Item", &EnergyBlocker::Item);
        schema.Field("requiredEnergy", &EnergyBlocker::requiredEnergy);
    }

    bool Exist() const override { return Item->Value() < requiredEnergy; }
    void Spend() { Item->SetValue(Item->Value() - requiredEnergy); }
    Ref<GamePointData> Energy() const { return Item; }
    int RequiredEnergy() const { return requiredEnergy; }

private:
    Ref<GamePointData> Item;
    int requiredEnergy = 20;
};

/// Shows `notEnouthGamePoint` while there is less energy than its blocker requires, which keeps the cost.
class EnergyGate final : public MinGamePointView {
public:
    static void Describe(Schema<EnergyGate>& schema) {
        schema.Field("blocker", &EnergyGate::blocker);
        schema.Field("notEnouthGamePoint", &EnergyGate::notEnouthGamePoint);
    }

private:
    void OnWake() override { gamePoint = blocker->Energy(); }
    int MinValue() const override { return blocker->RequiredEnergy(); }

    Ref<EnergyBlocker> blocker;
};

/// Spends what its blocker requires as a level begins, so that a load that fails costs nothing.
class EnergyFare final : public Component {
public:
    static void Describe(Schema<EnergyFare>& schema) { schema.Field("blocker", &EnergyFare::blocker); }

private:
    void OnStart() override { blocker->Spend(); }

    Ref<EnergyBlocker> blocker;
};

/// Shows one object if the current level costs energy, and another if it is free.
class EnergyView final : public Component {
public:
    static void Describe(Schema<EnergyView>& schema) {
        schema.Field("energyView", &EnergyView::energyView);
        schema.Field("noEregyView", &EnergyView::noEregyView);
        schema.Field("noEnergyLevels", &EnergyView::noEnergyLevels);
    }

private:
    void OnEnable() override {
        const bool free = std::ranges::count(noEnergyLevels, LocationInfoManager::CurrentLevelInfo()) > 0;
        energyView->SetActive(!free);
        noEregyView->SetActive(free);
    }

    Ref<SceneObject> energyView;
    Ref<SceneObject> noEregyView;
    std::vector<Ref<LevelsInfo>> noEnergyLevels;
};

const Registration<TimersController, EnergyController, EnergyBlocker, EnergyGate, EnergyFare, EnergyView> registration;

}  // namespace
}  // namespace game
