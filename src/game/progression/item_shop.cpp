/*
 * Stores ownership as two preferences per item, a flag and a source, under keys made of a prefix
 * and the id. SetBoughtFromSource checks the source and then goes through SetIsBought, the one
 * place that writes the flag and raises the event.
 */
#include "game/progression/item_shop.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace game {

void ItemShop::Describe(Schema<ItemShop>& schema) {
    schema.Field("id", &ItemShop::id);
}

bool ItemShop::IsBought() const {
    return Preferences().GetInt(StatusKey()) != 0;
}

std::string ItemShop::GetSourceItemPurchase() const {
    return Preferences().GetString(SourceKey());
}

void ItemShop::SetBoughtFromSource(bool statusPurchase, std::string_view inputSourcePurchase) {
    const std::string source = GetSourceItemPurchase();
    // While the item is owned, a recorded source shuts out the others: after a grant from "A", a
    // revoke from "B" is ignored. Once "A" has revoked it, "B" may grant it and becomes the
    // source.
    if (!source.empty() && source != inputSourcePurchase && IsBought()) {
        return;
    }
    Preferences().SetString(SourceKey(), inputSourcePurchase);
    SetIsBought(statusPurchase);
}

void ItemShop::SetIsBought(bool value) {
    // An unchanged flag is neither written nor announced.
    if (IsBought() == value) {
        return;
    }
    // Stored before the event, since listeners call IsBought, which reads the preference.
    Preferences().SetInt(StatusKey(), value ? 1 : 0);
    onChangeStatusItem();
}

std::string ItemShop::StatusKey() const {
    if (id.empty()) {
        Log::Error("ID товара не заполнен!", this);
    }
    return std::string(ID_ITEMSHOP_PREFS) + id;
}

std::string ItemShop::SourceKey() const {
    return std::string(ID_PURCHASE_PREFS) + id;
}

namespace {

const Registration<ItemShop> registration;

}  // namespace
}  // namespace game
