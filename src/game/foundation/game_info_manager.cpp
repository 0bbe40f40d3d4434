/*
 * Counts sessions, keeps the screen awake, applies the paid setting to the VIP object, and ends
 * the analytics session on quitting. It also runs delayed actions for callers that hold no
 * component, through the shared instance.
 */
#include "game/foundation/game_info_manager.h"

#include "engine/platform/device.h"
#include "game/foundation/game_stats.h"
#include "game/foundation/saturating.h"
#include "game/services/analytics/analytics.h"

namespace game {

void GameInfoManager::Describe(Schema<GameInfoManager>& schema) {
    schema.Field("vip", &GameInfoManager::vip);
    schema.Field("paid", &GameInfoManager::paid);
    schema.Field("ads", &GameInfoManager::ads);
    schema.Field("reward", &GameInfoManager::reward);
}

void GameInfoManager::CallActionWithDelay(std::function<void()> action, float delay) {
    Instance()->CallActionMethtod(std::move(action), delay);
}

void GameInfoManager::CallActionMethtod(std::function<void()> action, float delay) {
    // An empty function is dropped here, since calling it later would throw.
    if (action) {
        CallAfterReal(delay, std::move(action));
    }
}

void GameInfoManager::OnEnable() {
    // Counted at every enabling, not once per run.
    GameStats::SetSession(SaturatingAdd(GameStats::Session(), 1));
    Device::SetScreenSleepTimeout(SleepTimeout::NeverSleep);
    if (paid) {
        vip->SetBoughtFromSource(true, "Paid");
    }
}

void GameInfoManager::OnApplicationQuit() {
    // A new scene's copy is still there for its first frame.
    if (!Owner().PendingDestruction()) {
        // A copy awaiting destruction stays silent, leaving this call to the copy that remains.
        Analytics::EndSession();
    }
}

namespace {

const Registration<GameInfoManager> registration;

}  // namespace
}  // namespace game
