#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// Whether the player owns one item, and who granted it. Both are plain preferences, saved at every write.
class ItemShop : public DataAsset {
public:
    static constexpr std::string_view ID_ITEMSHOP_PREFS = "itemShopStatus_";
    static constexpr std::string_view ID_PURCHASE_PREFS = "sourcePurchase_";

    static void Describe(Schema<ItemShop>& schema);

    /// Raised after the owned flag has changed and is saved.
    Event<> onChangeStatusItem;

    const std::string& Id() const { return id; }
    bool IsBought() const;
    std::string GetSourceItemPurchase() const;

    /// Grants or revokes, unless another source granted the item.
    void SetBoughtFromSource(bool statusPurchase, std::string_view inputSourcePurchase);
    /// Writes the flag whoever granted it, and leaves the source as it is.
    void SetBoughtMandatory(bool statusPurchase) { SetIsBought(statusPurchase); }

protected:
    void SetIsBought(bool value);

private:
    std::string StatusKey() const;
    std::string SourceKey() const;

    std::string id;
};

}  // namespace game
