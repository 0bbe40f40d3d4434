/*
 * Keeps cards in containers and remembers in the player preferences which ones were obtained.
 * Adding a bonus that has a unique id also stores a flag under the container's id. When a scene
 * starts, the loader empties the player's container and fills it again with the catalogue cards
 * whose flag is set. Removing cards by rank changes only the list and leaves the flags alone.
 */
#include "game/progression/cards.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/foundation/player_prefs.h"
#include "game/progression/ranks/profile.h"

namespace game {
namespace {

// Save and IsSaved both build their key here, so they cannot drift apart. Save key "K", extension
// "box" and id "cap7" give "Kboxcap7". Another order or format would no longer find the flags
// already stored.
std::string FlagKey(const IGetUniqueId& element, std::string_view saveKey, std::string_view extension) {
    return fmt::format("{}{}{}", saveKey, extension, element.GetUniqueId());
}

/// Rebuilds the player's container from the catalogue and the stored flags.
class CardContainerLoader final : public Component {
public:
    static void Describe(Schema<CardContainerLoader>& schema) {
        schema.Field("allCardContainer", &CardContainerLoader::allCardContainer);
        schema.Field("cardHolder", &CardContainerLoader::cardHolder);
    }

private:
    void OnStart() override {
        // Adding only appends, so cards still in the container would be listed twice without this.
        cardHolder->Clear();
        for (const CardItem& card : allCardContainer->Card()) {
            const IGetUniqueId* unique = card.Unique();
            // A bonus without a unique id, such as a currency, has no flag and is not restored.
            // The holder's id must be the one under which Add stored the flag.
            if (unique && CardContainerSaver::IsSaved(*unique, CardContainerSaver::GETTED_KEY, cardHolder->Id())) {
                cardHolder->Add(card);
            }
        }
    }

    Ref<CardContainer> allCardContainer;
    Ref<CardContainer> cardHolder;
};

/// Drops the cards of the rank that was just left.
class ClearCardContainer final : public Component {
public:
    static void Describe(Schema<ClearCardContainer>& schema) {
        schema.Field("cardContainer", &ClearCardContainer::cardContainer);
        schema.Field("previousRank", &ClearCardContainer::previousRank);
        schema.Field("rankContainer", &ClearCardContainer::rankContainer);
    }

private:
    void OnEnable() override {
        const std::string id = previousRank->Value();
        const Ref<RankData> rank = rankContainer->CurrentRank(id);
        // The ids are compared again, so a lookup that answers with some other rank removes
        // nothing.
        if (rank && rank->Id() == id) {
            cardContainer->Remove(rank);
        }
    }

    Ref<CardContainer> cardContainer;
    Ref<ProfileData> previousRank;
    Ref<RankContainer> rankContainer;
};

}  // namespace

void CardContainerSaver::Save(const IGetUniqueId& uniqueIdElement, bool isSave, std::string_view saveKey,
                              std::string_view stringExtention) {
    // Every scene puts the worn cards on again, which must not cost a write to disk for each.
    if (IsSaved(uniqueIdElement, saveKey, stringExtention) != isSave) {
        PlayerPrefsHelper::SetBool(FlagKey(uniqueIdElement, saveKey, stringExtention), isSave);
    }
}

bool CardContainerSaver::IsSaved(const IGetUniqueId& uniqueIdElement, std::string_view saveKey,
                                 std::string_view stringExtention) {
    return PlayerPrefsHelper::GetBool(FlagKey(uniqueIdElement, saveKey, stringExtention));
}

void CardItem::Describe(Schema<CardItem>& schema) {
    schema.Field("rank", &CardItem::rank);
    schema.Field("bonus", &CardItem::bonus);
}

const IGetUniqueId* CardItem::Unique() const {
    // The cast goes sideways from DataAsset to the second base of a class such as ClothData, which
    // needs a dynamic cast. It gives null for a missing bonus and for a class without an id, so
    // callers must test the result.
    return dynamic_cast<const IGetUniqueId*>(bonus.Pointer());
}

void CardContainer::Describe(Schema<CardContainer>& schema) {
    schema.Field("id", &CardContainer::id);
    schema.Field("card", &CardContainer::card);
}

bool CardContainer::Holds(const DataAsset& bonus) const {
    // Assets match by name and not by identity, and entries without a bonus are passed over.
    return std::ranges::any_of(card,
                               [&](const CardItem& item) { return item.bonus && item.bonus->Name() == bonus.Name(); });
}

void CardContainer::Add(Ref<RankData> rank, Ref<DataAsset> bonus) {
    // There is no check for duplicates: a bonus added twice is listed twice but shares one flag.
    card.push_back({rank, bonus});
    if (const IGetUniqueId* unique = card.back().Unique()) {
        CardContainerSaver::Save(*unique, true, CardContainerSaver::GETTED_KEY, id);
    }
}

void CardContainer::Remove(Ref<RankData> rank) {
    // Cards without a rank stay. The given rank must not be empty, since its id is read for the
    // comparison.
    std::erase_if(card, [&](const CardItem& item) { return item.rank && item.rank->Id() == rank->Id(); });
}

void AbstractCardItem::Describe(Schema<AbstractCardItem>& schema) {
    schema.Field("rankData", &AbstractCardItem::rankData);
}

void CardInfo::Describe(Schema<CardInfo>& schema) {
    schema.Field("backGround", &CardInfo::backGround);
    schema.Field("cardText", &CardInfo::cardText);
    schema.Field("skillPercent", &CardInfo::skillPercent);
}

namespace {
const Registration<CardContainer, CardInfo, CardContainerLoader, ClearCardContainer> registration;
}  // namespace

}  // namespace game
