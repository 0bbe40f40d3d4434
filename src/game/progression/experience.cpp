/*
 * Works out what a played level earns and what a player level takes, from settings that the
 * schemas expose.
 */
#include "game/progression/experience.h"

#include "engine/platform/format.h"
#include "game/foundation/game_stats.h"

namespace game {

void GainExperienceSettings::Describe(Schema<GainExperienceSettings>& schema) {
    schema.Field("shift", &GainExperienceSettings::shift);
}

void ExperienceSettings::Describe(Schema<ExperienceSettings>& schema) {
    schema.Field("shift", &ExperienceSettings::shift);
    schema.Field("factor", &ExperienceSettings::factor);
}

void ExperienceData::Describe(Schema<ExperienceData>& schema) {
    schema.Inherit<GamePointData>();
    schema.Field("gainExperienceSettings", &ExperienceData::gainExperienceSettings);
    schema.Field("totalExperienceSettings", &ExperienceData::totalExperienceSettings);
}

int ExperienceData::GainExperience(bool Vip) const {
    // Rounds before doubling, and a half goes to the even neighbour: with a shift of 25 a loss
    // gives 12.5, so 12, and a VIP gets 24, not 25.
    return RoundHalfToEven(gainExperienceSettings.Shift() * (*GameStats::win ? 1.0 : 0.5)) * (Vip ? 2 : 1);
}

int ExperienceData::TotalExperience(int level) const {
    // With a shift of 100 and a factor of 50, level 1 takes 100 and level 3 takes 200.
    return totalExperienceSettings.Shift() + totalExperienceSettings.Factor() * (level - 1);
}

namespace {

const Registration<ExperienceData> registration;

}  // namespace
}  // namespace game
