/*
 * Holds leaderboard rows and orders or splits them by points, with the sorts keeping rows of equal
 * points in their former order.
 */
#include "game/progression/ranks/rows.h"

#include <algorithm>

namespace game {

void LeaderBoardProfileData::Describe(Schema<LeaderBoardProfileData>& schema) {
    schema.Field("currentProfileId", &LeaderBoardProfileData::currentProfileId);
    schema.Field("currentRankId", &LeaderBoardProfileData::currentRankId);
    schema.Field("currentParkourPoint", &LeaderBoardProfileData::currentParkourPoint);
}

// The name stays, as it identifies the row.
void LeaderBoardProfileData::UpdateProfileData(std::string rankId, int parkourPoint) {
    currentRankId = std::move(rankId);
    currentParkourPoint = parkourPoint;
}

void Profiles::Describe(Schema<Profiles>& schema) {
    schema.Field(kRowsField, &Profiles::rows);
}

void Profiles::LeaderSort() {
    std::ranges::stable_sort(rows, std::greater(), &LeaderBoardProfileData::currentParkourPoint);
}

LeaderBoardRows Profiles::GetUsersBefore(int points) const {
    // Works on a copy, because the method must leave the table's own order and rows alone. For 50
    // points, rows of 30, 50 and 70 give 50, then 30.
    Profiles below = *this;
    std::erase_if(below.rows, [points](const auto& row) { return row.currentParkourPoint > points; });
    below.LeaderSort();
    return below.rows;
}

LeaderBoardRows Profiles::GetUsersAfter(int points) const {
    LeaderBoardRows above = rows;
    // The exact opposite of the test in GetUsersBefore, so a row lands in one list or the other,
    // never in both.
    std::erase_if(above, [points](const auto& row) { return row.currentParkourPoint <= points; });
    std::ranges::stable_sort(above, std::less(), &LeaderBoardProfileData::currentParkourPoint);
    return above;
}

}  // namespace game
