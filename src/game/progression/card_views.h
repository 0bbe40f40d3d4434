#pragma once

// The roots of the card templates. Each hands what it is given to the card's parts, through authored events.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/card_bonuses.h"

namespace game {

/// Describes a reward in the list of ranks.
class CardView final : public Component {
public:
    static void Describe(Schema<CardView>& schema);

    /// Without a card info it hides.
    void View(Ref<CardInfo> cardInfo);

private:
    Ref<Image> backGroundImage;
    Ref<Text> cardText;
    Ref<Text> skillPercent;
};

/// A card that an athlete can wear.
class WearableCardView : public Component {
public:
    static void Describe(Schema<WearableCardView>& schema);

    void SetRankData(Ref<RankData> rank) { RankDataEvent(rank); }
    /// Whether the viewed athlete wears it.
    void SetActivateCard(bool value) { ContainEvent(value); }
    /// Whether the player may use it.
    void SetActiveCard(bool value) { ActiveEvent(value); }

private:
    AuthoredEvent<Ref<RankData>> RankDataEvent;
    game::ContainEvent ContainEvent;
    game::ContainEvent ActiveEvent;
};

class ClothCardView final : public WearableCardView {
public:
    static void Describe(Schema<ClothCardView>& schema);

    void SetClothData(Ref<ClothData> cloth) { ClothDataEvent(cloth); }
    void SetActiveUnrankedCards(bool value) { ActiveUnrankedEvent(value); }

private:
    AuthoredEvent<Ref<ClothData>> ClothDataEvent;
    game::ContainEvent ActiveUnrankedEvent;
};

class ParameterCardView final : public WearableCardView {
public:
    static void Describe(Schema<ParameterCardView>& schema);

    void SetParameterData(Ref<ParameterData> parameter);

private:
    AuthoredEvent<Ref<ParameterData>> ParameterDataEvent;
    AuthoredEvent<Ref<SkillData>> SkillDataEvent;
};

class CurrencyCardView final : public Component {
public:
    static void Describe(Schema<CurrencyCardView>& schema);

    void SetCurrencyData(Ref<CurrencyData> currency) { CurrencyEvent(currency); }

    AuthoredEvent<Ref<CurrencyData>> CurrencyEvent;
};

}  // namespace game
