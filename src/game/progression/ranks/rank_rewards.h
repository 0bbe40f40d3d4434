#pragma once

#include <vector>

#include "game/foundation/pool.h"
#include "game/progression/cards.h"
#include "game/progression/ranks/ranks.h"

namespace game {

/// Reward cards of any ranks and kinds.
class AbstractRankReward : public DataAsset {
public:
    virtual std::vector<CardItem> cards() const = 0;
};

/// Base of the components that show and deliver one kind of the cards of the rank that a profile record names.
class AbstractRankRewardManager : public Component {
public:
    static void Describe(Schema<AbstractRankRewardManager>& schema);

    /// Takes a view from the pool for each card.
    virtual void CreatePrefab() = 0;
    /// Delivers the cards, again at every call.
    virtual void Collect() = 0;

protected:
    /// Those of every kind.
    std::vector<CardItem> currentCards() const;
    void OnDisable() override { pool->ClearPool(); }

    Ref<Pool> pool;

private:
    Ref<ProfileData> profileRank;
    std::vector<Ref<AbstractRankReward>> rankReward;
};

}  // namespace game
