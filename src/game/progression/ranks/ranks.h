#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "game/progression/ranks/rows.h"

namespace game {

/// One step of the weekly ladder. Its threshold rises as the week goes on.
class RankData final : public DataAsset {
public:
    static void Describe(Schema<RankData>& schema);

    /// Also the name of its pictures and, followed by "Id", the key of its name.
    const std::string& Id() const { return id; }
    /// Translated, in upper case.
    std::string Title() const;
    /// Today's threshold in parkour points.
    int MaxRankValue() const;

    /// Whole days since the week began. All ranks share one stored value.
    static int RankShift();
    void SetRankShift(int days);

    /// Raised only by the rank that stored the new value.
    Event<> onChangeRankShift;

private:
    std::string id;
    Curve shiftcurve;
};

/// The ranks, lowest first.
class RankContainer final : public DataAsset {
public:
    static void Describe(Schema<RankContainer>& schema);

    /// Nothing for an unknown id.
    Ref<RankData> CurrentRank(std::string_view rankId) const;
    Ref<RankData> CurrentRank(const LeaderBoardProfileData& row) const { return CurrentRank(row.CurrentRankId()); }
    /// The first rank for an unknown id.
    Ref<RankData> ShownRank(std::string_view rankId) const;
    /// The last rank is its own next, and that of an unknown id is the first.
    Ref<RankData> NextRank(const LeaderBoardProfileData& row) const;

private:
    void OnLoaded() override;

    std::vector<Ref<RankData>> rankDatas;
};

}  // namespace game
