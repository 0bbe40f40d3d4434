#pragma once

// Reward cards, and the lists that keep them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "game/prelude.h"
#include "game/progression/ranks/ranks.h"

namespace game {

/// Something that stored flags can name. The id must be the same in every run.
class IGetUniqueId {
public:
    virtual ~IGetUniqueId() = default;
    virtual std::string GetUniqueId() const = 0;
};

class EmptyUnique final : public IGetUniqueId {
public:
    std::string GetUniqueId() const override { return {}; }
};

/// The flags that say which cards the player has and which ones an athlete wears.
struct CardContainerSaver {
    static constexpr std::string_view GETTED_KEY = "Getted card";
    static constexpr std::string_view USED_KEY = "Used card";

    static void Save(const IGetUniqueId& uniqueIdElement, bool isSave, std::string_view saveKey,
                     std::string_view stringExtention);
    static bool IsSaved(const IGetUniqueId& uniqueIdElement, std::string_view saveKey,
                        std::string_view stringExtention);
};

/// A cloth, a skill bonus or an amount of a currency, and the rank that it belongs to.
struct CardItem {
    static void Describe(Schema<CardItem>& schema);

    Ref<RankData> Rank() const { return rank; }
    Ref<DataAsset> Bonus() const { return bonus; }
    /// Null for a card that is never stored.
    const IGetUniqueId* Unique() const;

    Ref<RankData> rank;
    Ref<DataAsset> bonus;
};

/// A catalogue of cards, or the ones that the player has.
class CardContainer final : public DataAsset {
public:
    static void Describe(Schema<CardContainer>& schema);

    const std::string& Id() const { return id; }
    const std::vector<CardItem>& Card() const { return card; }
    /// Whether some card's bonus has that one's asset name.
    bool Holds(const DataAsset& bonus) const;

    /// Also stores that the player has the card.
    void Add(Ref<RankData> rank, Ref<DataAsset> bonus);
    /// These three leave the stored flags alone.
    void Add(const CardItem& cardItem) { card.push_back(cardItem); }
    void Remove(Ref<RankData> rank);
    void Clear() { card.clear(); }

private:
    std::string id;
    std::vector<CardItem> card;
};

/// A card as an asset of its own.
class AbstractCardItem : public DataAsset {
public:
    static void Describe(Schema<AbstractCardItem>& schema);

    virtual Ref<DataAsset> Item() const = 0;

    Ref<RankData> rankData;
};

/// How the list of ranks describes a reward.
class CardInfo final : public DataAsset {
public:
    static void Describe(Schema<CardInfo>& schema);

    Ref<Picture> backGround;
    std::string cardText;      ///< Its "[key]"s are translated.
    std::string skillPercent;  ///< May be empty.
};

using ContainEvent = AuthoredEvent<bool>;

}  // namespace game
