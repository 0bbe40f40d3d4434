#pragma once

// The reasons for which an athlete may be locked in the menu.

#include "game/interface/views/blockers.h"
#include "game/progression/characters.h"
#include "game/progression/item_shop.h"

namespace game {

class CharacterBlocker : public AbstractBlocker {
public:
    static void Describe(Schema<CharacterBlocker>& schema);

    Ref<CharacterObject> Character() const { return character; }

private:
    Ref<CharacterObject> character;
};

/// Exists if it is authored to.
class CustomCharacterBlocker final : public CharacterBlocker {
public:
    static void Describe(Schema<CustomCharacterBlocker>& schema);

    bool Exist() const override { return isBlock; }

private:
    bool isBlock = false;
};

/// Exists until the athlete is owned.
class ItemShopBlocker final : public CharacterBlocker {
public:
    static void Describe(Schema<ItemShopBlocker>& schema);

    bool Exist() const override { return !Item->IsBought(); }

    Ref<ItemShop> Item;
};

}  // namespace game
