/*
 * Backs the assets a card can give: their authored fields, the check on a skill's curve, and the
 * arithmetic on skill levels. A ParameterData stores only a level and asks its SkillData for the
 * rest, the curve's value for its id and the highest level for its percentage. Both rely on the
 * curve check made at load. The item classes at the end each hold one kind of asset and hand it
 * out as a plain DataAsset.
 */
#include "game/progression/card_bonuses.h"

#include <fmt/format.h>

#include <utility>

#include "engine/platform/format.h"

namespace game {

void ClothData::Describe(Schema<ClothData>& schema) {
    schema.Field("clothId", &ClothData::clothId);
    schema.Field("slotId", &ClothData::slotId);
    schema.Field("clothQuality", &ClothData::clothQuality);
    schema.Field("glow", &ClothData::glow);
}

void HeadData::Describe(Schema<HeadData>& schema) {
    schema.Inherit<ClothData>();
    schema.Field("hair", &HeadData::hair);
}

void SkillData::Describe(Schema<SkillData>& schema) {
    schema.Field("skillId", &SkillData::skillId);
    schema.Field("skillCurve", &SkillData::skillCurve);
}

void SkillData::OnLoaded() {
    // MaxLevel reads the last key, so the test for an empty curve has to come first. A last key at
    // 0 would make Percent divide by zero.
    if (skillCurve.Keys().empty() || MaxLevel() <= 0) {
        throw DataError("skillCurve needs a key above level 0");
    }
}

void ParameterData::Describe(Schema<ParameterData>& schema) {
    schema.Field("skill", &ParameterData::skill);
    schema.Field("skillLevel", &ParameterData::skillLevel);
}

void ParameterData::SetSkillLevel(int level) {
    // The new level is stored before the listeners run, so they read it back correctly. Setting 3
    // over 3 stays silent.
    if (std::exchange(skillLevel, level) != level) {
        onChange();
    }
}

int ParameterData::Percent() const {
    constexpr float kWhole = 100;
    // Level 3 of 8 gives 37.5 and shows 38, while level 1 of 8 gives 12.5 and shows the even 12.
    // Nothing caps it: level 10 of 8 gives 125.
    return RoundHalfToEven(static_cast<float>(skillLevel) * kWhole / skill->MaxLevel());
}

std::string ParameterData::GetUniqueId() const {
    return fmt::format("{}{}{}", skill->skillId, skillLevel, FormatNumber(SkillValue()));
}

void CurrencyData::Describe(Schema<CurrencyData>& schema) {
    schema.Field("gamePoint", &CurrencyData::gamePoint);
    schema.Field("gamePointValue", &CurrencyData::gamePointValue);
    schema.Field("icon", &CurrencyData::icon);
}

namespace {

class ClothItem final : public AbstractCardItem {
public:
    static void Describe(Schema<ClothItem>& schema) {
        schema.Inherit<AbstractCardItem>();
        schema.Field("clothData", &ClothItem::clothData);
    }

    Ref<DataAsset> Item() const override { return clothData; }

private:
    Ref<ClothData> clothData;
};

class ParameterItem final : public AbstractCardItem {
public:
    static void Describe(Schema<ParameterItem>& schema) {
        schema.Inherit<AbstractCardItem>();
        schema.Field("parameterData", &ParameterItem::parameterData);
    }

    Ref<DataAsset> Item() const override { return parameterData; }

private:
    Ref<ParameterData> parameterData;
};

class CurrencyItem final : public AbstractCardItem {
public:
    static void Describe(Schema<CurrencyItem>& schema) {
        schema.Inherit<AbstractCardItem>();
        schema.Field("currencyData", &CurrencyItem::currencyData);
    }

    Ref<DataAsset> Item() const override { return currencyData; }

private:
    Ref<CurrencyData> currencyData;
};

const Registration<ClothData, HeadData, SkillData, ParameterData, CurrencyData, ClothItem, ParameterItem, CurrencyItem>
    registration;

}  // namespace
}  // namespace game
