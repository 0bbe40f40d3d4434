/*
 * Keeps the lists of clothes and skill cards that athletes wear in step with stored flags, and
 * raises an event after a change so that views can follow. Adding or removing edits the list
 * first, then writes the flag, then raises the event, so listeners find both up to date.
 * UsedCardLoader runs the other way at start, rebuilding one athlete's lists from the flags.
 * Clearing a list touches no flag, which is why CardContainerCleaner lowers the flags itself
 * before it clears.
 */
#include "game/progression/worn_cards.h"

#include <iterator>

namespace game {
namespace {

// Removes one entry at most: a second equal entry stays, and a list without the entry is left as
// it was.
template <class T>
void EraseFirst(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (const auto found = std::ranges::find(list, entry); found != list.end()) {
        list.erase(found);
    }
}

// Matches by skillId, so two distinct SkillData objects with the same id count as one skill. Empty
// entries never match, which lets callers use the results without a check. The lambda holds its
// own copy of the reference.
auto IsOf(Ref<SkillData> skill) {
    return [skill](const Ref<ParameterData>& entry) { return entry && entry->Skill()->skillId == skill->skillId; };
}

}  // namespace

// For an athlete named "Ann" and a card with the id "hat1" this gives "Annhat1" while Save runs,
// and plain "Ann" at other times.
std::string WornCards::GetUniqueId() const {
    return character->CharacterName() + (currentUniqueElement ? currentUniqueElement->GetUniqueId() : "");
}

bool WornCards::IsSaved(const IGetUniqueId& card) const {
    return CardContainerSaver::IsSaved(card, CardContainerSaver::USED_KEY, character->CharacterName());
}

// The container passes itself to the saver, so the id that is stored comes from GetUniqueId. The
// card therefore has to be set before the call, and is reset afterwards so that the id falls back
// to the name alone.
void WornCards::Save(const IGetUniqueId* card, bool worn) {
    if (card) {
        currentUniqueElement = card;
        CardContainerSaver::Save(*this, worn, CardContainerSaver::USED_KEY, "");
        currentUniqueElement = nullptr;
    }
}

// The athlete is stored as "characterObject" here but as "character" in the parameter container,
// although both fill the same inherited member. That member is protected, so its pointer has to be
// formed through the derived class.
void CharacterClothContainer::Describe(Schema<CharacterClothContainer>& schema) {
    schema.Field("characterObject", &CharacterClothContainer::character);
    schema.Field("clothes", &CharacterClothContainer::clothes);
}

// Skips empty entries and returns the first match, or nothing when the slot is free.
Ref<ClothData> CharacterClothContainer::GetCloth(std::string_view slotId) const {
    const auto found =
        std::ranges::find_if(clothes, [&](const Ref<ClothData>& cloth) { return cloth && cloth->slotId == slotId; });
    return found == clothes.end() ? nullptr : *found;
}

void CharacterClothContainer::AddCloth(Ref<ClothData> clothData) {
    // A cloth for a taken slot overwrites the old entry in place, so the list keeps its length and
    // order. With a hat in slot "Head", adding a cap for "Head" puts the cap at the hat's
    // position. An empty reference changes neither list nor flags, but onChange is still raised.
    if (const Ref<ClothData> displaced = clothData ? GetCloth(clothData->slotId) : nullptr) {
        *std::ranges::find(clothes, displaced) = clothData;
    } else if (clothData) {
        clothes.push_back(clothData);
    }
    Save(clothData.Pointer(), true);
    onChange();
}

void CharacterClothContainer::RemoveCloth(Ref<ClothData> clothData) {
    // The flag is lowered and the event raised even if the cloth was not in the list.
    EraseFirst(clothes, clothData);
    Save(clothData.Pointer(), false);
    onChange();
}

void CharacterClothContainer::ClearContainer() {
    clothes.clear();
    onChange();
}

void CharacterParameterDataContainer::Describe(Schema<CharacterParameterDataContainer>& schema) {
    schema.Field("character", &CharacterParameterDataContainer::character);
    schema.Field("parametersData", &CharacterParameterDataContainer::parametersData);
    schema.Field("bonusData", &CharacterParameterDataContainer::bonusData);
}

Ref<ParameterData> CharacterParameterDataContainer::GetParameterData(Ref<SkillData> skill) const {
    const auto found = std::ranges::find_if(parametersData, IsOf(skill));
    return found == parametersData.end() ? nullptr : *found;
}

std::vector<Ref<ParameterData>> CharacterParameterDataContainer::GetBonusData(Ref<SkillData> skill) const {
    std::vector<Ref<ParameterData>> cards;
    std::ranges::copy_if(bonusData, std::back_inserter(cards), IsOf(skill));
    return cards;
}

// Starts from the athlete's own level, so parametersData must have an entry for the skill. With an
// own level of 3, cards of 2 and 1 and a highest level of 5, the sum of 6 is cut to 5.
int CharacterParameterDataContainer::GetBonusDataLevel(Ref<SkillData> skill) const {
    int level = GetParameterDataLevel(skill);
    for (const Ref<ParameterData>& card : GetBonusData(skill)) {
        level += card->SkillLevel();
    }
    return std::min(level, static_cast<int>(skill->MaxLevel()));
}

void CharacterParameterDataContainer::AddBonusData(Ref<ParameterData> bonus) {
    // Appends without looking for an equal card, so adding the same one twice counts its level
    // twice in GetBonusDataLevel.
    bonusData.push_back(bonus);
    Save(bonus.Pointer(), true);
    onChangeBonus();
}

void CharacterParameterDataContainer::RemoveBonusData(Ref<ParameterData> bonus) {
    EraseFirst(bonusData, bonus);
    Save(bonus.Pointer(), false);
    onChangeBonus();
}

void CharacterParameterDataContainer::ClearContainer() {
    bonusData.clear();
    onChangeBonus();
}

namespace {

/// Puts on one athlete what the stored flags say that it wears.
class UsedCardLoader final : public Component {
public:
    static void Describe(Schema<UsedCardLoader>& schema) {
        schema.Field("allParameterstCardContainer", &UsedCardLoader::allParameterstCardContainer);
        schema.Field("allClothCardContainer", &UsedCardLoader::allClothCardContainer);
        schema.Field("characterClothContainer", &UsedCardLoader::characterClothContainer);
        schema.Field("characterParameterDataContainer", &UsedCardLoader::characterParameterDataContainer);
    }

private:
    // Both lists are emptied first, because AddBonusData would otherwise append to cards left in
    // the asset. Each card put on goes through the usual add method, so its flag is written again
    // and listeners are told once per card.
    void OnStart() override {
        characterClothContainer->ClearContainer();
        characterParameterDataContainer->ClearSilently();
        for (const CardItem& card : allParameterstCardContainer->Card()) {
            // A card whose bonus is of another type, or that has none, comes out empty here and is
            // passed over.
            const Ref<ParameterData> bonus = card.Bonus().As<ParameterData>();
            if (bonus && characterParameterDataContainer->IsSaved(*bonus)) {
                characterParameterDataContainer->AddBonusData(bonus);
            }
        }
        for (const CardItem& card : allClothCardContainer->Card()) {
            const Ref<ClothData> cloth = card.Bonus().As<ClothData>();
            if (cloth && characterClothContainer->IsSaved(*cloth)) {
                characterClothContainer->AddCloth(cloth);
            }
        }
    }

    Ref<CardContainer> allParameterstCardContainer;
    Ref<CardContainer> allClothCardContainer;
    Ref<CharacterClothContainer> characterClothContainer;
    Ref<CharacterParameterDataContainer> characterParameterDataContainer;
};

/// Takes every card from the player and from the athletes, for good.
class CardContainerCleaner final : public Component {
public:
    static void Describe(Schema<CardContainerCleaner>& schema) {
        schema.Field("cardContainers", &CardContainerCleaner::cardContainers);
        schema.Field("characterClothContainers", &CardContainerCleaner::characterClothContainers);
        schema.Field("characterParameterDataContainers", &CardContainerCleaner::characterParameterDataContainers);
        schema.Operation("ClearCards", &CardContainerCleaner::ClearCards);
    }

    void ClearCards() {
        for (const Ref<CardContainer>& container : cardContainers) {
            for (const CardItem& card : container->Card()) {
                // A card without a unique id has no flag to lower, but still leaves with the rest
                // when the container is cleared.
                if (const IGetUniqueId* unique = card.Unique()) {
                    CardContainerSaver::Save(*unique, false, CardContainerSaver::GETTED_KEY, container->Id());
                }
            }
            container->Clear();
        }
        for (const Ref<CharacterClothContainer>& container : characterClothContainers) {
            Strip(*container, container->Clothes());
        }
        for (const Ref<CharacterParameterDataContainer>& container : characterParameterDataContainers) {
            Strip(*container, container->BonusData());
        }
    }

private:
    // The argument worn refers to the container's own list, so the flags must be lowered before
    // ClearContainer empties it. Save leaves the list alone, which keeps the loop valid.
    static void Strip(auto& container, const auto& worn) {
        for (const auto& card : worn) {
            container.Save(card.Pointer(), false);
        }
        container.ClearContainer();
    }

    std::vector<Ref<CardContainer>> cardContainers;
    std::vector<Ref<CharacterClothContainer>> characterClothContainers;
    std::vector<Ref<CharacterParameterDataContainer>> characterParameterDataContainers;
};

const Registration<CharacterClothContainer, CharacterParameterDataContainer, UsedCardLoader, CardContainerCleaner>
    registration;

}  // namespace
}  // namespace game
