#pragma once

#include <functional>

#include "game/foundation/singleton.h"
#include "game/progression/item_shop.h"

namespace game {

/// Lives as long as the application: counts the launch, keeps the screen awake and knows the build's edition.
class GameInfoManager final : public GenericSingletonClass<GameInfoManager> {
public:
    static void Describe(Schema<GameInfoManager>& schema);

    static bool Paid() { return Instance()->paid; }
    static bool Ads() { return Instance()->ads; }
    static bool Reward() { return Instance()->reward; }

    /// Runs `action` after `delay` seconds of real time, whatever becomes of the caller or its scene. Wrap a lambda
    /// that captures a component in WhileAlive.
    static void CallActionWithDelay(std::function<void()> action, float delay);
    void CallActionMethtod(std::function<void()> action, float delay);

private:
    void OnEnable() override;
    void OnApplicationQuit() override;

    /// Granted in a paid build.
    Ref<ItemShop> vip;
    bool paid = false;
    bool ads = true;
    bool reward = true;
};

}  // namespace game
