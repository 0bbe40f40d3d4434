// One manager for each kind of reward card. Only content names these types.

#include "game/foundation/saturating.h"
#include "game/progression/card_views.h"
#include "game/progression/ranks/rank_rewards.h"

namespace game {
namespace {

/// Works on the cards whose bonus is a Bonus, and passes over the others.
template <class Bonus, class View>
class RewardManagerOf : public AbstractRankRewardManager {
public:
    void CreatePrefab() final {
        for (const CardItem& card : currentCards()) {
            if (const Ref<Bonus> bonus = card.Bonus().template As<Bonus>()) {
                Show(*pool->GetPoolElement(cardView->Owner(), "")->template Require<View>(), card.Rank(), bonus);
            }
        }
    }

    void Collect() final {
        for (const CardItem& card : currentCards()) {
            if (const Ref<Bonus> bonus = card.Bonus().template As<Bonus>()) {
                Deliver(card.Rank(), bonus);
            }
        }
    }

protected:
    virtual void Show(View& view, Ref<RankData> rank, Ref<Bonus> bonus) = 0;
    virtual void Deliver(Ref<RankData> rank, Ref<Bonus> bonus) = 0;

    Ref<View> cardView;  // A template.
};

class ParameterRankRewardManager final : public RewardManagerOf<ParameterData, ParameterCardView> {
public:
    static void Describe(Schema<ParameterRankRewardManager>& schema) {
        schema.Inherit<AbstractRankRewardManager>();
        schema.Field("cardContainer", &ParameterRankRewardManager::cardContainer);
        schema.Field("parameterCardView", &ParameterRankRewardManager::cardView);
    }

private:
    void Show(ParameterCardView& view, Ref<RankData> rank, Ref<ParameterData> parameter) override {
        view.SetParameterData(parameter);
        view.SetRankData(rank);
    }

    void Deliver(Ref<RankData> rank, Ref<ParameterData> parameter) override { cardContainer->Add(rank, parameter); }

    Ref<CardContainer> cardContainer;
};

class ClothRankRewardManager final : public RewardManagerOf<ClothData, ClothCardView> {
public:
    static void Describe(Schema<ClothRankRewardManager>& schema) {
        schema.Inherit<AbstractRankRewardManager>();
        schema.Field("cardContainer", &ClothRankRewardManager::cardContainer);
        schema.Field("clothCardView", &ClothRankRewardManager::cardView);
    }

private:
    void Show(ClothCardView& view, Ref<RankData> rank, Ref<ClothData> cloth) override {
        view.SetClothData(cloth);
        view.SetRankData(rank);
    }

    void Deliver(Ref<RankData> rank, Ref<ClothData> cloth) override { cardContainer->Add(rank, cloth); }

    Ref<CardContainer> cardContainer;
};

class CurrencyRankRewardManager final : public RewardManagerOf<CurrencyData, CurrencyCardView> {
public:
    static void Describe(Schema<CurrencyRankRewardManager>& schema) {
        schema.Inherit<AbstractRankRewardManager>();
        schema.Field("currencyCardView", &CurrencyRankRewardManager::cardView);
    }

private:
    void Show(CurrencyCardView& view, Ref<RankData> /*rank*/, Ref<CurrencyData> currency) override {
        view.SetCurrencyData(currency);
    }

    void Deliver(Ref<RankData> /*rank*/, Ref<CurrencyData> currency) override {
        currency->GamePoint()->SetValue(SaturatingAdd(currency->GamePoint()->Value(), currency->GamePointValue()));
    }
};

const Registration<ParameterRankRewardManager, ClothRankRewardManager, CurrencyRankRewardManager> registration;

}  // namespace
}  // namespace game
