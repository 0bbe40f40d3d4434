/*
 * Finds the reward cards of a rank and passes them on to be shown, delivered or put into a
 * container. Reward assets hold cards of mixed ranks, and one shared filter picks those whose rank
 * id matches a profile record. The controller has its managers show the cards when it is enabled
 * and deliver them when GetBonuses is called. The tournament button raises the number of
 * tournaments entered, which also decides the card that a rotating reward offers.
 */
#include "game/progression/ranks/rank_rewards.h"

#include "game/foundation/saturating.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/item_shop.h"

namespace game {
namespace {

// Compares ranks by id, as the profile stores only that. The cards keep the order of the rewards
// and duplicates stay in; an id that matches nothing gives an empty list.
std::vector<CardItem> CardsOfRank(const std::vector<Ref<AbstractRankReward>>& rewards, const std::string& rankId) {
    std::vector<CardItem> found;
    for (const Ref<AbstractRankReward>& reward : rewards) {
        for (const CardItem& card : reward->cards()) {
            // A card without a rank belongs to no rank's reward and is passed over.
            if (card.Rank() && card.Rank()->Id() == rankId) {
                found.push_back(card);
            }
        }
    }
    return found;
}

}  // namespace

void AbstractRankRewardManager::Describe(Schema<AbstractRankRewardManager>& schema) {
    schema.Field("profileRank", &AbstractRankRewardManager::profileRank);
    schema.Field("pool", &AbstractRankRewardManager::pool);
    schema.Field("rankReward", &AbstractRankRewardManager::rankReward);
}

// Reads the profile at each call, so cards collected after a change of rank are those of the new
// rank, even if the old ones are still on show.
std::vector<CardItem> AbstractRankRewardManager::currentCards() const {
    return CardsOfRank(rankReward, profileRank->Value());
}

namespace {

class RankReward : public AbstractRankReward {
public:
    static void Describe(Schema<RankReward>& schema) { schema.Field("allCards", &RankReward::allCards); }

    std::vector<CardItem> cards() const override { return allCards; }

protected:
    std::vector<CardItem> allCards;
};

/// One of its cards: the next with each tournament entered.
class RandomRankReward final : public RankReward {
public:
    static void Describe(Schema<RandomRankReward>& schema) {
        schema.Inherit<RankReward>();
        schema.Field("tournamentNumber", &RandomRankReward::tournamentNumber);
    }

    std::vector<CardItem> cards() const override { return randomCards(); }

private:
    // Nothing here is drawn by chance: the tournament number picks the card, so repeated calls
    // agree until the number changes, and the card shown is the card delivered. The pick is made
    // before CardsOfRank filters by rank, so a picked card of another rank yields nothing.
    std::vector<CardItem> randomCards() const {
        // Also keeps the remainder below from dividing by zero.
        if (allCards.empty()) {
            return {};
        }
        // Wraps round the list: with 3 cards, tournament 7 gives index 1, the second card, and
        // tournament 9 starts again at the first.
        return {allCards[static_cast<std::size_t>(tournamentNumber->Value()) % allCards.size()]};
    }

    Ref<GamePointData> tournamentNumber;
};

/// Has its managers show their cards when it is enabled, and deliver them on request.
class RankRewardController final : public Component {
public:
    static void Describe(Schema<RankRewardController>& schema) {
        schema.Field("rankRewardManager", &RankRewardController::rankRewardManager);
        schema.Operation("GetBonuses", &RankRewardController::GetBonuses);
    }

    // Keeps no record of what was delivered, so whoever triggers it must do so once per reward.
    void GetBonuses() {
        for (const Ref<AbstractRankRewardManager>& manager : rankRewardManager) {
            manager->Collect();
        }
    }

private:
    void OnEnable() override {
        for (const Ref<AbstractRankRewardManager>& manager : rankRewardManager) {
            manager->CreatePrefab();
        }
    }

    std::vector<Ref<AbstractRankRewardManager>> rankRewardManager;
};

/// Adds the previous rank's cards to a container, each time it is enabled.
class RevertPreviousRewards final : public Component {
public:
    static void Describe(Schema<RevertPreviousRewards>& schema) {
        schema.Field("previousRank", &RevertPreviousRewards::previousRank);
        schema.Field("cardContainer", &RevertPreviousRewards::cardContainer);
        schema.Field("rankRewards", &RevertPreviousRewards::rankRewards);
    }

private:
    void OnEnable() override {
        // Uses the record of the previous rank, so the cards stay the same when the current rank
        // has already moved on.
        for (const CardItem& card : CardsOfRank(rankRewards, previousRank->Value())) {
            cardContainer->Add(card.Rank(), card.Bonus());
        }
    }

    Ref<ProfileData> previousRank;
    Ref<CardContainer> cardContainer;
    std::vector<Ref<AbstractRankReward>> rankRewards;
};

/// A click enters the tournament or, without `active`, leaves it.
class TournamentBtn final : public AbstractButtonView {
public:
    static void Describe(Schema<TournamentBtn>& schema) {
        schema.Field("tournamentNumber", &TournamentBtn::tournamentNumber);
        schema.Field("tournament", &TournamentBtn::tournament);
        schema.Field("active", &TournamentBtn::active);
    }

private:
    static constexpr std::string_view TOURNAMENT = "Tournament";

    void OnButtonClicked() override {
        if (active) {
            // Stops at the largest value, where a plain addition would overflow. Leaving does not
            // change the number, so it counts entries only.
            tournamentNumber->SetValue(SaturatingAdd(tournamentNumber->Value(), 1));
        }
        // Comes after the new number is stored, so anything that reacts to the entry already sees
        // the card of this tournament.
        tournament->SetBoughtFromSource(active, TOURNAMENT);
    }

    Ref<GamePointData> tournamentNumber;
    Ref<ItemShop> tournament;
    bool active = false;
};

const Registration<RankReward, RandomRankReward, RankRewardController, RevertPreviousRewards, TournamentBtn>
    registration;

}  // namespace
}  // namespace game
