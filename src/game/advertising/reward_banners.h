#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

/// Asks for a window that the player watches in return for a reward.
class RewardBannerEventManager {
public:
    /// Exactly one of the two will run, unless a later request replaces them.
    static void ShowReward(std::function<void()> success, std::function<void()> fail);
    static void Success() { Report(true); }
    static void Fail() { Report(false); }
    static void Report(bool success);
    static void RewardReady() { OnRewardReady(); }

    /// What the plug-in last said of its rewarded video.
    static inline RunLocal<bool> IsReady{true};
    static inline StaticEvent<> OnShowReward;
    static inline StaticEvent<> OnRewardReady;

private:
    static inline RunLocal<std::function<void()>> OnSuccess;
    static inline RunLocal<std::function<void()>> OnFail;
};

}  // namespace game
