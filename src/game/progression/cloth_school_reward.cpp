#include "game/foundation/player_prefs.h"
#include "game/gameflow/school/school_reward.h"
#include "game/progression/card_bonuses.h"

namespace game {
namespace {

/// Gives one cloth card for passing the school.
class ClothSchoolReward final : public AbstractSchoolReward {
public:
    static void Describe(Schema<ClothSchoolReward>& schema) {
        schema.Field("rewardGivenData", &ClothSchoolReward::rewardGivenData);
        schema.Field("cardItem", &ClothSchoolReward::cardItem);
        schema.Field("rankData", &ClothSchoolReward::rankData);
        schema.Field("cardContainer", &ClothSchoolReward::cardContainer);
    }

    void GetReward() override {
        // The card is stored first: a game that stops between the two offers the reward again, and does not lose it.
        if (!cardContainer->Holds(*cardItem)) {
            cardContainer->Add(rankData, cardItem);
        }
        rewardGivenData->SetData(true);
    }

private:
    Ref<PlayerPrefsBoolData> rewardGivenData;
    Ref<ClothData> cardItem;
    Ref<RankData> rankData;
    Ref<CardContainer> cardContainer;
};

const Registration<ClothSchoolReward> registration;

}  // namespace
}  // namespace game
