#pragma once

#include "game/foundation/game_point_data.h"

namespace game {

struct GainExperienceSettings {
    static void Describe(Schema<GainExperienceSettings>& schema);

    int Shift() const { return shift; }

    int shift = 0;  ///< What a won level earns.
};

struct ExperienceSettings {
    static void Describe(Schema<ExperienceSettings>& schema);

    int Shift() const { return shift; }
    int Factor() const { return factor; }

    int shift = 0;   ///< What it takes to leave player level 1.
    int factor = 0;  ///< How much more each further level takes.
};

/// The experience gained within the current player level.
class ExperienceData final : public GamePointData {
public:
    static void Describe(Schema<ExperienceData>& schema);

    /// What the level just played earns: half after a loss, and double for a VIP.
    int GainExperience(bool Vip) const;
    /// What it takes to leave that player level.
    int TotalExperience(int level) const;

private:
    GainExperienceSettings gainExperienceSettings;
    ExperienceSettings totalExperienceSettings;
};

}  // namespace game
