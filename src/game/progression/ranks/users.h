#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progression/ranks/ranks.h"
#include "game/progression/ranks/week.h"

namespace game {

/// Makes up the leaderboard's rivals, who gain random points as the server's time passes, and keeps their table in the
/// writable data folder. Whatever fails leaves that file as it was.
class UserBaseParser final : public Component {
public:
    static void Describe(Schema<UserBaseParser>& schema);

    /// The stored table. One that is missing or damaged is generated anew by the scene's parser; without a parser
    /// that throws.
    static Profiles LiveTable();

    /// Replaces the table with one rival for each shipped nickname.
    void GenerateUsers();
    /// Replaces the table with an empty one.
    void ClearUsers();
    /// Gives each rival points for the time since the last update, and asks the clock for the time of the next.
    void UpdateUsers();

private:
    static constexpr const char* USERS = "nicknames";
    static constexpr const char* GAME_USERS = "Users";

    static std::string TableFile() { return std::string(GAME_USERS) + ".json"; }
    static std::optional<Profiles> ReadTable();
    static Profiles EmptyTable();
    static std::vector<std::string> ParseNickNames();

    void CreateUsers(const std::vector<std::string>& names, DateTime since);
    /// Makes rivals who have played all week, in place of lost ones.
    void ReplaceLostUsers();
    void Advance(DateTime since);
    int CalculateParkourPoints(int lastPoints, TimeSpan elapsed) const;
    std::string CalculateRank(int points) const;
    void SaveIntoJson() const;

    Profiles profiles;
    float secondsToPoint = 0;  // The least time in which a rival gains a point.
    Ref<TimerData> timerData;
    std::vector<Ref<RankData>> rankDatas;
};

}  // namespace game
