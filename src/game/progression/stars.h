#pragma once

#include <vector>

#include "game/gameflow/best_times.h"
#include "game/gameflow/level_data.h"

namespace game {

struct Star {
    static void Describe(Schema<Star>& schema);

    float Score = 0;     ///< The slowest best time that still earns this entry.
    int ResulValue = 0;  ///< Stars.
};

/// Rates one level by its best time. Stars are never stored.
class StarsResult final : public DataAsset {
public:
    static void Describe(Schema<StarsResult>& schema);

    int GetResult() const;
    bool IsResult(Ref<MissionsInfo> mission, Ref<LevelsInfo> level) const {
        return mission == missionsInfo && level == levelsInfo;
    }
    int MaxStars() const { return static_cast<int>(stars.size()); }
    Ref<MissionsInfo> Mission() const { return missionsInfo; }

private:
    Ref<MissionsInfo> missionsInfo;
    Ref<LevelsInfo> levelsInfo;
    Ref<HighScoreSaver> highScoreSaver;
    std::vector<Star> stars;  // From the most stars to the fewest.
};

/// Where a view gets its number of stars.
class ResultStarsHolder : public Component {
public:
    virtual int GetStars() const = 0;
};

/// Those of one level.
class LevelStarsHolder final : public ResultStarsHolder {
public:
    static void Describe(Schema<LevelStarsHolder>& schema);

    int GetStars() const override { return starsResult ? starsResult->GetResult() : 0; }

private:
    Ref<StarsResult> starsResult;
};

/// Those of whichever level is current.
class CurrentLevelStarsHolder final : public ResultStarsHolder {
public:
    static void Describe(Schema<CurrentLevelStarsHolder>& schema);

    int GetStars() const override;

private:
    std::vector<Ref<StarsResult>> starsResults;
};

/// Shows as many of its objects as there are stars, each time it is enabled.
class StarsView final : public Component {
public:
    static void Describe(Schema<StarsView>& schema);

private:
    void OnEnable() override;

    std::vector<Ref<SceneObject>> stars;
    Ref<ResultStarsHolder> resultStarsHolder;
};

}  // namespace game
