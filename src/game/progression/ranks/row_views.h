#pragma once

#include <vector>

#include "game/progression/ranks/rows.h"

namespace game {

/// Shows one thing about a leaderboard row, in the text or the image of its object.
class AbstractProfileView : public Component {
public:
    virtual void Refresh(const LeaderBoardProfileData& row) = 0;
};

/// The object of one row.
class LeaderBoardViewContainer final : public Component {
public:
    static void Describe(Schema<LeaderBoardViewContainer>& schema);

    /// The row last shown.
    const LeaderBoardProfileData& Value() const { return value; }
    void RefreshViews(const LeaderBoardProfileData& row);

private:
    std::vector<Ref<AbstractProfileView>> profileViews;
    LeaderBoardProfileData value;
};

}  // namespace game
