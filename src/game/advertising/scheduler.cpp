/*
 * Counts launches and uses that count to pick one start window and one cycle of windows, then
 * opens them as placements ask. The first instance to wake raises the stored count and survives
 * scene changes. On start it hooks the static events, copies both lists from the source beside it,
 * and then runs the waiting callbacks. The first request that passes goes to the start window and
 * later ones walk the cycle, skipping windows already bought.
 */
#include "game/advertising/scheduler.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace game {
namespace {

// Added to the interstitial timer when the launch has no start entry, in place of the time an
// entry would add itself.
constexpr int kCooldownWithoutStartWindow = 60;

}  // namespace

void InterstitialCyclesData::Describe(Schema<InterstitialCyclesData>& schema) {
    schema.Field("NumberOfVersion", &InterstitialCyclesData::NumberOfVersion);
    schema.Field("interstitialData", &InterstitialCyclesData::interstitialData);
}

void StartInterstitialData::Describe(Schema<StartInterstitialData>& schema) {
    schema.Field("NumberOfVersion", &StartInterstitialData::NumberOfVersion);
    schema.Field("interstitialData", &StartInterstitialData::interstitialData);
}

void LocalInterstitialCyclesManager::Describe(Schema<LocalInterstitialCyclesManager>& schema) {
    schema.Field("interstitialCyclesData", &LocalInterstitialCyclesManager::interstitialCyclesData);
    schema.Field("startInterstitialData", &LocalInterstitialCyclesManager::startInterstitialData);
}

// An empty function is dropped in either state, so a stored callback can be called without a
// check.
void InterstitialManager::OnInitHandler(std::function<void()> callback) {
    if (callback && *isInited) {
        callback();
    } else if (callback) {
        onInit.Add(std::move(callback));
    }
}

int InterstitialManager::Session() {
    // The upper limit leaves room for the + 1 in OnWake, so the count cannot overflow. A negative
    // stored value reads as 0.
    return std::clamp(Preferences().GetInt(sessionKey), 0, std::numeric_limits<int>::max() - 1);
}

std::size_t InterstitialManager::SlotAmong(std::size_t count) {
    // Sessions count from 1, so with 3 entries sessions 1, 2, 3 and 4 give slots 0, 1, 2 and 0. An
    // empty list gives 0, which is no valid index, so callers check for empty first.
    return count == 0 ? 0 : static_cast<std::size_t>(std::max(Session() - 1, 0)) % count;
}

InterstitialList InterstitialManager::InterstitialCycle() const {
    return interstitialCyclesData.empty() ? InterstitialList()
                                          : interstitialCyclesData[InterstitialCycleConfigVersion()].interstitialData;
}

Ref<InterstitialData> InterstitialManager::StartInterstitial() const {
    return startInterstitialData.empty() ? nullptr
                                         : startInterstitialData[StartInterstitialConfigVersion()].interstitialData;
}

void InterstitialManager::OnWake() {
    // A later instance removes itself before it touches the count, so one run adds one session.
    if (std::exchange(*isInitedObject, true)) {
        Owner().Destroy();
        return;
    }
    Preferences().SetInt(sessionKey, Session() + 1);
    Owner().KeepAcrossScenes();
}

void InterstitialManager::OnStart() {
    InterstitialEventManager::onShowInterstitial.Add(this, &InterstitialManager::ShowInterstitial);
    InterstitialEventManager::onTestShowInterstitial.Add(this, &InterstitialManager::TestShowInterstitial);
    InterstitialEventManager::onResetCycle.Add(this, &InterstitialManager::ResetCycle);
    // Without a source both lists stay empty: there is no start entry and the cycle has nothing to
    // show.
    if (const auto source = Owner().Get<AbstractInterstitialCyclesManager>()) {
        interstitialCyclesData = source->GetInterstitialCycles();
        startInterstitialData = source->GetStartInterstitialDatas();
    }
    // The lists are filled by now, so a callback can already ask for the cycle. Clearing
    // afterwards keeps the callbacks from running twice.
    onInit();
    onInit.Clear();
    *isInited = true;
}

void InterstitialManager::ShowInterstitial() {
    if (InterstitialTimerManager::TimeIsOver()) {
        TestShowInterstitial();
    }
}

void InterstitialManager::TestShowInterstitial() {
    if (firstShowInterstitial) {
        ShowStartInterstitial();
        // The first turn is used up even if no window opened because it was bought.
        firstShowInterstitial = false;
    } else {
        ShowCycle();
    }
}

// The entry must have a window; both callers check. It is recorded before the window opens, so
// code that runs on opening can read it.
void InterstitialManager::Activate(Ref<InterstitialData> entry) {
    *currentInterstitialData = entry;
    entry->interstitialWindow->ActivateInterstitialWindow(true);
}

void InterstitialManager::ShowStartInterstitial() const {
    const Ref<InterstitialData> entry = StartInterstitial();
    if (!entry) {
        InterstitialTimerManager::AddTime(kCooldownWithoutStartWindow);
    } else if (entry->interstitialWindow && entry->interstitialWindow->IsBought()) {
        entry->AddTime();
    } else if (entry->interstitialWindow) {
        Activate(entry);
    }
}

void InterstitialManager::ShowCycle() {
    const InterstitialList cycle = InterstitialCycle();
    if (currentInterstitialDatas >= cycle.size()) {
        currentInterstitialDatas = 0;
    }
    for (std::size_t index = currentInterstitialDatas; index < cycle.size(); ++index) {
        if (!cycle[index] || !cycle[index]->interstitialWindow) {
            Log::Error("Нет окна на элементе цикла", this);
            return;
        }
        if (!cycle[index]->interstitialWindow->IsBought()) {
            // With 3 entries, the next one 1 and entry 1 bought, entry 2 opens and 3 is stored;
            // the next call wraps that to 0.
            currentInterstitialDatas = index;
            Activate(cycle[index]);
            currentInterstitialDatas = index + 1;
            return;
        }
    }
}

namespace {

const Registration<LocalInterstitialCyclesManager, InterstitialManager> registration;

}  // namespace
}  // namespace game
