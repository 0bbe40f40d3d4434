#pragma once

#include <vector>

#include "game/progression/stars.h"

namespace game {

/// How many stars each earlier lesson needs. The remote configuration may change both.
struct SchoolLevelBalance {
    static inline RunLocal<int> StarsToNextLevel{1};
    static inline RunLocal<int> StarsToFinalExams{3};
};

/// The star tables of the school's missions, in their order.
class StarsResultsContainer final : public DataAsset {
public:
    static void Describe(Schema<StarsResultsContainer>& schema);

    const std::vector<Ref<StarsResult>>& Results() const { return starsResults; }
    int StarsCount() const;
    int CountMax() const;
    bool Full() const { return StarsCount() == CountMax(); }

private:
    std::vector<Ref<StarsResult>> starsResults;
};

}  // namespace game
