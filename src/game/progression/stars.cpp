/*
 * Turns the best score of a level into a number of stars and lights that many objects. StarsResult
 * looks the score up by level and mission and compares it with its list of stars.
 * CurrentLevelStarsHolder finds the StarsResult of the current level, and StarsView asks its
 * holder each time it is enabled.
 */
#include "game/progression/stars.h"

#include <algorithm>

#include "game/gameflow/level_progress.h"

namespace game {

void Star::Describe(Schema<Star>& schema) {
    schema.Field("Score", &Star::Score);
    schema.Field("ResulValue", &Star::ResulValue);
}

void StarsResult::Describe(Schema<StarsResult>& schema) {
    schema.Field("missionsInfo", &StarsResult::missionsInfo);
    schema.Field("levelsInfo", &StarsResult::levelsInfo);
    schema.Field("highScoreSaver", &StarsResult::highScoreSaver);
    schema.Field("stars", &StarsResult::stars);
}

int StarsResult::GetResult() const {
    const float best = highScoreSaver->GetScore(LevelKey(*levelsInfo, *missionsInfo));
    // A lower score is better, and the first match wins, so the list must run from the smallest
    // Score up. With limits 10, 20 and 30 worth 3, 2 and 1, a best of 15 earns 2 and a best of 31
    // earns 0.
    const auto earned = std::ranges::find_if(stars, [best](const Star& star) { return star.Score >= best; });
    return earned == stars.end() ? 0 : earned->ResulValue;
}

void LevelStarsHolder::Describe(Schema<LevelStarsHolder>& schema) {
    schema.Field("starsResult", &LevelStarsHolder::starsResult);
}

void CurrentLevelStarsHolder::Describe(Schema<CurrentLevelStarsHolder>& schema) {
    schema.Field("starsResults", &CurrentLevelStarsHolder::starsResults);
}

int CurrentLevelStarsHolder::GetStars() const {
    for (const Ref<StarsResult>& result : starsResults) {
        if (result->IsResult(LocationInfoManager::CurrentMissionInfo(), LocationInfoManager::CurrentLevelInfo())) {
            return result->GetResult();
        }
    }
    // A level without an entry is reported and counts as no stars.
    Log::Error("Для текущего уровня нет соответствующего баланса для звезд.", this);
    return 0;
}

void StarsView::Describe(Schema<StarsView>& schema) {
    schema.Field("stars", &StarsView::stars);
    schema.Field("resultStarsHolder", &StarsView::resultStarsHolder);
}

void StarsView::OnEnable() {
    // With 2 stars and three objects, left is 2, 1 and 0 at the tests, so the first two light up
    // and the third goes dark.
    for (int left = resultStarsHolder->GetStars(); const Ref<SceneObject>& star : stars) {
        star->SetActive(left-- > 0);
    }
}

namespace {

const Registration<StarsResult, LevelStarsHolder, CurrentLevelStarsHolder, StarsView> registration;

}  // namespace
}  // namespace game
