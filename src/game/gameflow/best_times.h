#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// Keeps the best score under each key.
class HighScoreSaver final : public DataAsset {
public:
    static void Describe(Schema<HighScoreSaver>& schema);

    /// Without a stored score: 0 where higher is better, else infinity.
    float GetScore(std::string_view uniqueId) const;
    /// Stores the score if it is strictly better, and tells whether it was.
    bool TrySetHighScore(std::string_view uniqueId, float score);
    bool NewHighScoreCondition(float score, float currentScore) const {
        return higher ? score > currentScore : score < currentScore;
    }

private:
    std::string id;
    bool higher = true;
};

/// The stopwatch of a level, in game time from "Go" to the end. The time of a win is offered as the level's best.
class MissionTimer final : public Component {
public:
    static void Describe(Schema<MissionTimer>& schema);

    /// Seconds.
    float CurrentTime() const { return timer; }

    Event<> OnStartTimer;
    Event<> OnEndTimer;

private:
    void OnWake() override;
    void Start();
    void End(bool won);
    Routine Count();

    Ref<HighScoreSaver> highScoreSaver;
    float timer = 0;
    bool gameIsRuning = false;
    bool decided = false;
    RoutineHandle counting;
};

}  // namespace game
