#pragma once

#include <string>
#include <vector>

#include "game/foundation/game_point_data.h"
#include "game/progression/ranks/profile.h"

namespace game {

/// One row of the leaderboard.
struct LeaderBoardProfileData {
    static void Describe(Schema<LeaderBoardProfileData>& schema);

    const std::string& CurrentProfileId() const { return currentProfileId; }
    const std::string& CurrentRankId() const { return currentRankId; }
    int CurrentParkourPoint() const { return currentParkourPoint; }
    void UpdateProfileData(std::string rankId, int parkourPoint);

    std::string currentProfileId;  ///< The name that is shown.
    std::string currentRankId;
    int currentParkourPoint = 0;
};

using LeaderBoardRows = std::vector<LeaderBoardProfileData>;

/// The table of rivals. Its JSON form is the file "Users.json".
struct Profiles {
    /// The stored name of `rows`.
    static constexpr const char* kRowsField = "LeaderBoardProfileData";

    static void Describe(Schema<Profiles>& schema);

    /// Highest first.
    void LeaderSort();
    /// Those with at most these points, nearest first.
    LeaderBoardRows GetUsersBefore(int points) const;
    /// Those with more, nearest first.
    LeaderBoardRows GetUsersAfter(int points) const;

    LeaderBoardRows rows;
};

/// Gives a component the records that make up the player's own row.
class PlayerRecords {
public:
    /// Call it from the component's Describe.
    template <class T>
    static void DescribeRecords(Schema<T>& schema) {
        schema.Field("profileName", &PlayerRecords::profileName);
        schema.Field("profileRank", &PlayerRecords::profileRank);
        schema.Field("parkourPointData", &PlayerRecords::parkourPointData);
    }

    std::string profileId() const { return profileName->Value(); }
    std::string rankId() const { return profileRank->Value(); }
    int parkourPoint() const { return parkourPointData->Value(); }
    LeaderBoardProfileData PlayerRow() const { return {profileId(), rankId(), parkourPoint()}; }

protected:
    Ref<ProfileData> profileName;
    Ref<ProfileData> profileRank;
    Ref<GamePointData> parkourPointData;
};

}  // namespace game
