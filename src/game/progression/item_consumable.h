#pragma once

#include "game/prelude.h"

namespace game {

/// A reward that can be delivered again and again.
class ItemConsumableShop final : public DataAsset {
public:
    static void Describe(Schema<ItemConsumableShop>& schema);

    const std::string& Id() const { return id; }
    int ValueConsumable() const { return valueConsumable; }

    /// Raising it delivers the reward.
    Event<> onPurchasedData;

private:
    std::string id;
    int valueConsumable = 0;
};

/// Base of the components that react, while enabled, to each delivery of a reward.
class ConsumableBonusController : public Component {
public:
    static void Describe(Schema<ConsumableBonusController>& schema);

protected:
    virtual void ChangeStatusItem() = 0;
    void OnEnable() override;

    Ref<ItemConsumableShop> shopData;
};

}  // namespace game
