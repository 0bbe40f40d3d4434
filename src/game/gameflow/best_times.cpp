/*
 * Measures the game time of a level and keeps the best score under each key in the player prefs.
 * MissionTimer begins at onStartGame, adds up frame times in a routine and stops at onEndGame. For
 * a win it passes the time to HighScoreSaver, which stores it if it beats the stored one.
 */
#include "game/gameflow/best_times.h"

#include "game/foundation/player_prefs.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"

namespace game {

void HighScoreSaver::Describe(Schema<HighScoreSaver>& schema) {
    schema.Field("id", &HighScoreSaver::id);
    schema.Field("higher", &HighScoreSaver::higher);
}

float HighScoreSaver::GetScore(std::string_view uniqueId) const {
    // The fallback is the worst score for the direction, so where lower is better any finite first
    // time beats infinity and is stored.
    return PlayerPrefsHelper::GetFloat(std::string(uniqueId) + id, higher ? 0 : kInfinity);
}

bool HighScoreSaver::TrySetHighScore(std::string_view uniqueId, float score) {
    const bool better = NewHighScoreCondition(score, GetScore(uniqueId));
    if (better) {
        PlayerPrefsHelper::SetFloat(std::string(uniqueId) + id, score);
    }
    return better;
}

void MissionTimer::Describe(Schema<MissionTimer>& schema) {
    schema.Field("highScoreSaver", &MissionTimer::highScoreSaver);
}

void MissionTimer::OnWake() {
    GameEventManager::onStartGame.Add(this, &MissionTimer::Start);
    GameEventManager::onEndGame.Add(this, &MissionTimer::End);
}

void MissionTimer::Start() {
    gameIsRuning = true;
    // A repeated start signal must not start a second routine, or both would add the same frame
    // time to `timer`.
    if (!counting.Running()) {
        OnStartTimer();
        counting = StartRoutine(Count());
    }
}

void MissionTimer::End(bool won) {
    gameIsRuning = false;
    if (counting.Running()) {
        OnEndTimer();
        counting.Stop();
    }
    // Only the first result counts: a goal reached after the level was lost sets no record.
    if (!std::exchange(decided, true) && won) {
        highScoreSaver->TrySetHighScore(
            LevelKey(*LocationInfoManager::CurrentLevelInfo(), *LocationInfoManager::CurrentMissionInfo()), timer);
    }
}

Routine MissionTimer::Count() {
    while (gameIsRuning) {
        timer += Time::Delta();
        co_await NextFrame();
    }
}

namespace {

const Registration<HighScoreSaver, MissionTimer> registration;

}  // namespace
}  // namespace game
