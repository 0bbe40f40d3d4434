/*
 * Checks how one purchasable item records its grant and how scene components react to it. The
 * tests change the item through the asset that Item() loads, then read the asset, the saved
 * preferences or the active state of named objects. The fixture writes that asset before a test
 * can load it.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "game/foundation/game_info_manager.h"
#include "game/progression/item_shop_views.h"
#include "support/test_run.h"

namespace game {
namespace {

class RecordingHandler final : public ShopHandler {
public:
    std::string calls;

private:
    void Success() override { calls += '+'; }
    void Fail() override { calls += '-'; }
};

const Registration<RecordingHandler> registration;

class ItemShopTest : public testing::Test {
protected:
    ItemShopTest() { run.Write("item.json", R"({"type": "ItemShop", "id": "Boots"})"); }

    static Ref<ItemShop> Item() { return Content::Load<ItemShop>("item"); }

    testing_support::TestRun run;
};

TEST_F(ItemShopTest, OnlyTheSourceThatGrantedAnItemMayRevokeIt) {
    int changes = 0;
    Item()->onChangeStatusItem.Add([&] { ++changes; });
    // Each expected text holds the bought flag, the recorded source and the number of change
    // events so far. After A grants, a revocation or second grant by B leaves "true A 1"; A's own
    // revocation gives "false A 2" and keeps the name A.
    const std::tuple<bool, const char*, const char*> steps[] = {
        {false, "X", "false X 0"}, {true, "A", "true A 1"},   {true, "A", "true A 1"}, {false, "B", "true A 1"},
        {true, "B", "true A 1"},   {false, "A", "false A 2"}, {true, "B", "true B 3"},
    };
    for (const auto& [status, source, expected] : steps) {
        Item()->SetBoughtFromSource(status, source);
        EXPECT_EQ(fmt::format("{} {} {}", Item()->IsBought(), Item()->GetSourceItemPurchase(), changes), expected);
    }
    run.Play("relaunch\nexpect pref:itemShopStatus_Boots 1\nexpect pref:sourcePurchase_Boots B");
}

TEST_F(ItemShopTest, ViewsAndHandlersMirrorTheRecordWhileEnabled) {
    run.Enter(R"({"name": "Views", "RecordingHandler": {"itemShop": "item"},
        "ItemShopView": {"itemShop": "item", "NonBoughtObjects": ["#Price"]},
        "CustomItemShopView": {"itemShop": "item", "onAccessEvent": {"target": "#Lock", "call": "SetActive", "value": false}},
        "SneakersEffect": {"boot": "item", "sneakers": ["#Shoe"]}},
        {"name": "Price"}, {"name": "Lock"}, {"name": "Shoe"})");
    run.Play("wait 0.1\nexpect active:Price true\nexpect active:Lock true\nexpect active:Shoe false");
    Item()->SetBoughtMandatory(true);
    run.Play("expect active:Price false\nexpect active:Lock false\nexpect active:Shoe true");

    const Ref<RecordingHandler> handler = Scene::Find<RecordingHandler>();
    // An inactive handler hears nothing, so its trace stays "-+": a minus for the unbought item it
    // met first, a plus for the grant. The revocation below adds no second minus.
    handler->Owner().SetActive(false);
    Item()->SetBoughtFromSource(false, "anybody");
    // A mandatory grant can be revoked by any source, yet the shoe stays shown.
    run.Play("expect pref:itemShopStatus_Boots 0\nexpect active:Shoe true");
    EXPECT_EQ(handler->calls, "-+");
}

TEST_F(ItemShopTest, APaidBuildGrantsTheVipItem) {
    run.Enter(R"({"GameInfoManager": {"paid": true, "vip": "item"}})");
    EXPECT_TRUE(GameInfoManager::Paid() && Item()->IsBought());
    EXPECT_EQ(Item()->GetSourceItemPurchase(), "Paid");
}

}  // namespace
}  // namespace game
