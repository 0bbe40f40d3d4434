#pragma once

// What a card can give: a cloth, levels of a skill, or an amount of a currency.

#include <string>

#include "engine/core/curve.h"
#include "game/foundation/game_point_data.h"
#include "game/progression/cards.h"

namespace game {

class ClothData : public DataAsset, public IGetUniqueId {
public:
    static void Describe(Schema<ClothData>& schema);

    std::string GetUniqueId() const override { return clothId + slotId; }
    /// Where its icon or model lies in a folder of the resources that has one folder for each slot.
    std::string PathIn(const std::string& folder) const { return folder + "/" + slotId + "/" + clothId; }

    std::string clothId;
    std::string slotId;
    std::string clothQuality;  ///< A translation key.
    Color glow;
};

class HeadData final : public ClothData {
public:
    static void Describe(Schema<HeadData>& schema);

    /// Whether the hair stays visible under it.
    bool Hair() const { return hair; }

private:
    bool hair = false;
};

class SkillData final : public DataAsset {
public:
    static void Describe(Schema<SkillData>& schema);

    float GetValue(int level) const { return skillCurve.Evaluate(static_cast<float>(level)); }
    float MaxLevel() const { return skillCurve.Keys().back().time; }

    /// The translation key of its name, and the name of its icon.
    std::string skillId;

private:
    void OnLoaded() override;

    Curve skillCurve;
};

/// Levels of one skill: those that a card adds, or those that an athlete starts with.
class ParameterData final : public DataAsset, public IGetUniqueId {
public:
    static void Describe(Schema<ParameterData>& schema);

    Ref<SkillData> Skill() const { return skill; }
    int SkillLevel() const { return skillLevel; }
    void SetSkillLevel(int level);
    float SkillValue() const { return skill->GetValue(skillLevel); }
    /// The share of the skill's highest level.
    int Percent() const;
    /// The value is part of it, so a change to the curve takes the card from those who have it.
    std::string GetUniqueId() const override;

    Event<> onChange;

private:
    Ref<SkillData> skill;
    int skillLevel = 0;
};

/// It is paid out at once and never kept.
class CurrencyData final : public DataAsset {
public:
    static void Describe(Schema<CurrencyData>& schema);

    Ref<GamePointData> GamePoint() const { return gamePoint; }
    int GamePointValue() const { return gamePointValue; }
    Ref<Picture> Icon() const { return icon; }

private:
    Ref<GamePointData> gamePoint;
    int gamePointValue = 0;
    Ref<Picture> icon;
};

}  // namespace game
