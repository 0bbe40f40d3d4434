// Views of one authored rank, and the panel that describes the rank which the player picks.
// Only content names these types.

#include "engine/content/content.h"
#include "engine/platform/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/card_views.h"
#include "game/progression/ranks/ranks.h"

namespace game {
namespace {

// Shows one property of a rank, set in content or handed over later through SetRankData.
// Subclasses only write the property in Refresh.
class AbstractRankView : public Component {
public:
    static void Describe(Schema<AbstractRankView>& schema) {
        schema.Field("rankData", &AbstractRankView::rankData);
        schema.Operation("SetRankData", &AbstractRankView::SetRankData);
    }

    // Draws at once, without waiting for the next enabling. A null rank is kept but not drawn, so
    // the former content stays visible.
    void SetRankData(Ref<RankData> rank) {
        rankData = rank;
        Show();
    }

protected:
    // Called only through Show, which has tested rankData, so overrides may use it unchecked.
    virtual void Refresh() = 0;

    Ref<RankData> rankData;

private:
    void OnEnable() override { Show(); }

    // A pooled card is enabled before it is given its rank.
    void Show() {
        if (rankData) {
            Refresh();
        }
    }
};

class RankNameView final : public AbstractRankView {
    void Refresh() override { Owner().Require<Text>()->SetText(rankData->Title()); }
};

class RankMaxValueView final : public AbstractRankView {
    void Refresh() override { Owner().Require<Text>()->SetText(std::to_string(rankData->MaxRankValue())); }
};

class RankIconView final : public AbstractRankView {
public:
    static void Describe(Schema<RankIconView>& schema) {
        schema.Inherit<AbstractRankView>();
        schema.Field("resourceLink", &RankIconView::resourceLink);
    }

private:
    void Refresh() override {
        // The picture is found by the rank's id: with the default folder, an id of "gold" loads
        // "Ranks/Card/gold". A new rank therefore needs a picture of that name in each folder that
        // a view uses.
        Owner().Require<Image>()->SetSprite(Resources::Load<Picture>(resourceLink + "/" + rankData->Id()));
    }

    // Content can name another folder, so that the same rank has a different picture in another
    // view.
    std::string resourceLink = "Ranks/Card";
};

/// What the panel says about a rank.
class RankInfo final : public DataAsset {
public:
    static void Describe(Schema<RankInfo>& schema) {
        schema.Field("rankIcon", &RankInfo::rankIcon);
        schema.Field("rankTextKey", &RankInfo::rankTextKey);
        schema.Field("reward", &RankInfo::reward);
        schema.Field("cardsInfos", &RankInfo::cardsInfos);
    }

    Ref<Picture> rankIcon;
    std::string rankTextKey;
    int reward = 0;
    // In the order of the panel's card views: the first entry goes to the first view.
    std::vector<Ref<CardInfo>> cardsInfos;
};

/// Keeps the pick for the run.
class RankInfoHolder final : public DataAsset {
public:
    static void Describe(Schema<RankInfoHolder>& schema) { schema.Field("rankInfo", &RankInfoHolder::rankInfo); }

    void SelectRank(Ref<RankInfo> info) {
        // Listeners have to take the new rank from the argument. The event is raised even if the
        // same rank is picked again.
        OnUpdateRankInfo(info);
        rankInfo = info;
    }

    // A value set in content serves as the pick until the player makes one.
    Ref<RankInfo> rankInfo;
    /// Raised while `rankInfo` is still the previous pick.
    Event<Ref<RankInfo>> OnUpdateRankInfo;
};

class RankSelector final : public AbstractButtonView {
public:
    static void Describe(Schema<RankSelector>& schema) {
        schema.Field("rankInfo", &RankSelector::rankInfo);
        schema.Field("rankInfoHolder", &RankSelector::rankInfoHolder);
    }

private:
    void OnButtonClicked() override { rankInfoHolder->SelectRank(rankInfo); }

    Ref<RankInfo> rankInfo;
    Ref<RankInfoHolder> rankInfoHolder;
};

// Draws the picked rank from two sides: the holder's event brings new picks, and OnEnable catches
// up with one made before this panel woke.
class RankInfoView final : public Component {
public:
    static void Describe(Schema<RankInfoView>& schema) {
        schema.Field("rankInfoHolder", &RankInfoView::rankInfoHolder);
        schema.Field("rankName", &RankInfoView::rankName);
        schema.Field("rankReward", &RankInfoView::rankReward);
        schema.Field("rankIcon", &RankInfoView::rankIcon);
        schema.Field("cardViews", &RankInfoView::cardViews);
    }

private:
    // Added once on waking and not at each enabling, so that showing the panel again does not add
    // a second listener.
    void OnWake() override { rankInfoHolder->OnUpdateRankInfo.Add(this, &RankInfoView::UpdateView); }
    // By now the holder's field is up to date, unlike during its event, so it can be read
    // directly.
    void OnEnable() override { UpdateView(rankInfoHolder->rankInfo); }

    void UpdateView(Ref<RankInfo> info) {
        // Before the first pick there may be no rank; the panel then keeps what it shows.
        if (!info) {
            return;
        }
        // Capitals are applied to the translated text, not to the key, which has to reach the
        // lookup unchanged.
        rankName->SetText(ToUpper(Localizator::Localize(info->rankTextKey)));
        rankReward->SetText(fmt::format("+{}", info->reward));
        rankIcon->SetSprite(info->rankIcon);
        // Runs over the views and not over the cards, so that views without a card are handed null
        // and are not passed over with the card of the former pick. With 4 views and 2 cards,
        // views 0 and 1 get cards and views 2 and 3 get null; a fifth card would not be shown.
        for (std::size_t index = 0; index < cardViews.size(); ++index) {
            cardViews[index]->View(index < info->cardsInfos.size() ? info->cardsInfos[index] : nullptr);
        }
    }

    Ref<RankInfoHolder> rankInfoHolder;
    Ref<Text> rankName;
    Ref<Text> rankReward;
    Ref<Image> rankIcon;
    std::vector<Ref<CardView>> cardViews;
};

// AbstractRankView is missing here because it is abstract and serves only as a base.
const Registration<RankNameView, RankMaxValueView, RankIconView, RankInfo, RankInfoHolder, RankSelector, RankInfoView>
    registration;

}  // namespace
}  // namespace game
