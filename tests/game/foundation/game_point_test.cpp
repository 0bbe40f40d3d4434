/*
 * Exercises a stored counter with a start value of 15 and a maximum of 120, first directly and
 * then through the scene views bound to it. The fixture writes the data files before loading them
 * and turns both counter callbacks into one string, so a test can check the order of changes and
 * refusals as well as their sizes. Views and test share the counter through its content path.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "game/foundation/game_point_views.h"
#include "game/foundation/text_format.h"
#include "support/test_run.h"

namespace game {
namespace {

class GamePointTest : public testing::Test {
protected:
    GamePointTest() {
        run.Write("data/counters/tokens.json",
                  R"({"type": "GamePointData", "key": "Tokens", "StartValue": 15, "MaxValue": 120})");
        run.Write("gift.json", R"({"type": "ItemConsumableShop", "valueConsumable": 5})");
        tokens = Content::Load<GamePointData>("data/counters/tokens");
        tokens->onChange.Add([this](int difference) { events += fmt::format("{:+} ", difference); });
        tokens->onNotEnoughGamePoint.Add([this] { events += "refused "; });
    }

    testing_support::TestRun run;
    Ref<GamePointData> tokens;
    std::string events;
};

TEST_F(GamePointTest, RefusesBelowTheMinimumClampsAboveTheMaximumAndIgnoresAllWhileFrozen) {
    EXPECT_EQ(tokens->Value(), 15);
    // Setting 15 again changes nothing, -1 is refused, 500 is cut to 120 and reported as +105, 121
    // is cut to the same 120 and stays silent, and 20 gives -100.
    for (const int value : {15, -1, 500, 121, 20}) {
        tokens->SetValue(value);
    }
    // While this is set even the refusal of -1 goes unannounced, and the relaunch finds the 20
    // from before.
    tokens->BlockChanged = true;
    tokens->SetValue(-1);
    tokens->SetValue(30);
    EXPECT_EQ(events, "refused +105 -100 ");
    run.Play("relaunch\nexpect counter:Tokens 20");
}

TEST_F(GamePointTest, AZeroSetBeforeTheFirstReadIsKept) {
    run.Play("expect counter:Tokens 15\nexpect pref:Tokens none");
    // No value is stored yet, so a stored 0 must be told apart from an absent entry, or the next
    // read would bring back 15.
    tokens->SetValue(0);
    EXPECT_EQ(tokens->Value(), 0);
    EXPECT_EQ(events, "");
}

TEST_F(GamePointTest, ViewsFollowWhatIsSpentAndDelivered) {
    run.Enter(R"({"Canvas": {}, "children": [
        {"name": "Spend", "Image": {}, "Button": {}, "RemoveGamePointBtn": {"gamePoint": "data/counters/tokens"}},
        {"name": "Count", "Text": {}, "GamePointTextView": {"gamePoint": "data/counters/tokens"}},
        {"name": "Rich"}, {"name": "Poor"}, {"name": "Any"}],
        "MinGamePointView": {"gamePoint": "data/counters/tokens", "enouthGamePoint": ["#Rich"], "notEnouthGamePoint": ["#Poor"]},
        "GamePointView": {"gamePoint": "data/counters/tokens", "onNotExist": {"target": "#Any", "call": "SetActive", "value": false}},
        "GamePointHandler": {"gamePointData": "data/counters/tokens", "shopData": "gift"}})");
    // The first tap takes 10 of the 15. The second finds only 5, is refused and leaves the count
    // alone.
    run.Play("expect text:Count 15\ntap Spend\ntap Spend\nexpect active:Poor true\nexpect active:Rich false");
    EXPECT_EQ(Scene::Find<Text>()->Value(), "<color=grey>0</color>5");

    // The delivery of 5 lifts the count to 10, just enough for one more tap, which empties it and
    // hides Any.
    Content::Load<ItemConsumableShop>("gift")->onPurchasedData();
    run.Play("expect active:Rich true\nexpect active:Any true\ntap Spend\nexpect active:Any false\nexpect errors 0");
    EXPECT_EQ(events, "-10 refused +5 -10 ");
}

TEST(TextFormat, GroupsByThreeWithATrailingBlank) {
    for (const auto& [digits, grouped] : {std::pair{"", ""}, {"123", "123 "}, {"1234567", "1 234 567 "}}) {
        EXPECT_EQ(TextFormat::CurrencyFormat(digits), grouped);
    }
}

}  // namespace
}  // namespace game
