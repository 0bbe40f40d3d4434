/*
 * Connects a reward's delivery event to the components that react to it.
 */
#include "game/progression/item_consumable.h"

namespace game {

void ItemConsumableShop::Describe(Schema<ItemConsumableShop>& schema) {
    schema.Field("id", &ItemConsumableShop::id);
    schema.Field("valueConsumable", &ItemConsumableShop::valueConsumable);
}

void ConsumableBonusController::Describe(Schema<ConsumableBonusController>& schema) {
    schema.Field("shopData", &ConsumableBonusController::shopData);
}

// A derived class that overrides this has to call it as well, or ChangeStatusItem is not hooked
// up. Without `shopData` there is nothing to listen to.
void ConsumableBonusController::OnEnable() {
    if (shopData) {
        Listen(shopData->onPurchasedData, &ConsumableBonusController::ChangeStatusItem);
    }
}

namespace {

const Registration<ItemConsumableShop> registration;

}  // namespace
}  // namespace game
