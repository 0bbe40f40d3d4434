#pragma once

// What each athlete wears: clothes, and cards that raise its skills.

#include <algorithm>
#include <vector>

#include "game/progression/card_bonuses.h"
#include "game/progression/characters.h"

namespace game {

/// The cards of one kind that one athlete wears, each with a flag under the athlete's name.
class WornCards : public DataAsset, public IGetUniqueId {
public:
    Ref<CharacterObject> Character() const { return character; }
    /// The athlete's name, followed by the id of the card that is being saved.
    std::string GetUniqueId() const override;
    bool IsSaved(const IGetUniqueId& card) const;
    /// An empty card stores nothing.
    void Save(const IGetUniqueId* card, bool worn);

protected:
    Ref<CharacterObject> character;

private:
    const IGetUniqueId* currentUniqueElement = nullptr;
};

class CharacterClothContainer final : public WornCards {
public:
    static void Describe(Schema<CharacterClothContainer>& schema);

    const std::vector<Ref<ClothData>>& Clothes() const { return clothes; }
    Ref<ClothData> GetCloth(std::string_view slotId) const;
    bool Wears(Ref<ClothData> cloth) const { return std::ranges::count(clothes, cloth) > 0; }

    /// Takes the place of what is in its slot, whose flag stays set: to swap, remove that first.
    void AddCloth(Ref<ClothData> clothData);
    void RemoveCloth(Ref<ClothData> clothData);
    /// Leaves the flags alone.
    void ClearContainer();

    Event<> onChange;

private:
    std::vector<Ref<ClothData>> clothes;
};

class CharacterParameterDataContainer final : public WornCards {
public:
    static void Describe(Schema<CharacterParameterDataContainer>& schema);

    const std::vector<Ref<ParameterData>>& BonusData() const { return bonusData; }
    bool Wears(Ref<ParameterData> card) const { return std::ranges::count(bonusData, card) > 0; }

    /// What the athlete starts with.
    Ref<ParameterData> GetParameterData(Ref<SkillData> skill) const;
    int GetParameterDataLevel(Ref<SkillData> skill) const { return GetParameterData(skill)->SkillLevel(); }
    /// The worn cards of that skill.
    std::vector<Ref<ParameterData>> GetBonusData(Ref<SkillData> skill) const;
    /// With the cards, and at most the skill's highest.
    int GetBonusDataLevel(Ref<SkillData> skill) const;
    float GetBonusDataValue(Ref<SkillData> skill) const { return skill->GetValue(GetBonusDataLevel(skill)); }

    void AddBonusData(Ref<ParameterData> bonus);
    void RemoveBonusData(Ref<ParameterData> bonus);
    /// These two leave the flags alone.
    void ClearContainer();
    void ClearSilently() { bonusData.clear(); }

    Event<> onChangeBonus;

private:
    std::vector<Ref<ParameterData>> parametersData;
    std::vector<Ref<ParameterData>> bonusData;
};

/// The one that belongs to the athlete whom `current` names, or nothing.
template <std::derived_from<WornCards> Container>
Ref<Container> ContainerOf(const CurrentCharacterContainer& current, const std::vector<Ref<Container>>& containers) {
    const std::string& name = current.CurrentCharacter()->CharacterName();
    const auto found = std::ranges::find_if(
        containers, [&](const Ref<Container>& container) { return container->Character()->CharacterName() == name; });
    return found == containers.end() ? nullptr : *found;
}

}  // namespace game
