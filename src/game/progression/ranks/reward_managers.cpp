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

/// Shows a card of a rank and a wearable Bonus through the view's SetData, and adds that card to the player's.
template <class Bonus, class View, void (View::*SetData)(Ref<Bonus>)>
class WearableRewardManagerOf : public RewardManagerOf<Bonus, View> {
protected:
    /// Content names the field that holds the view's template after its kind: `viewField`.
    template <class Manager>
    static void DescribeWearable(Schema<Manager>& schema, std::string_view viewField) {
        schema.template Inherit<AbstractRankRewardManager>();
        schema.Field("cardContainer", &Manager::cardContainer);
        schema.Field(viewField, &Manager::cardView);
    }

private:
    void Show(View& view, Ref<RankData> rank, Ref<Bonus> bonus) final {
        (view.*SetData)(bonus);
        view.SetRankData(rank);
    }

    void Deliver(Ref<RankData> rank, Ref<Bonus> bonus) final { cardContainer->Add(rank, bonus); }

    Ref<CardContainer> cardContainer;
};

class ParameterRankRewardManager final
    : public WearableRewardManagerOf<ParameterData, ParameterCardView, &ParameterCardView::SetParameterData> {
public:
    static void Describe(Schema<ParameterRankRewardManager>& schema) { DescribeWearable(schema, "parameterCardView"); }
};

class ClothRankRewardManager final
    : public WearableRewardManagerOf<ClothData, ClothCardView, &ClothCardView::SetClothData> {
public:
    static void Describe(Schema<ClothRankRewardManager>& schema) { DescribeWearable(schema, "clothCardView"); }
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
