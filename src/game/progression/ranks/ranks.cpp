/*
 * Ranks players by turning a rank id into a position in an ordered list, and gets a rank's points
 * threshold from a curve over the stored day shift. Lookups pass the result of PositionOf, which
 * is -1 for an unknown id, to RankAt, which clamps it into the list. The components and buttons
 * below then write the resulting rank ids or thresholds into the player's records. A threshold is
 * computed anew at each call, so a new day shift takes effect without touching the ranks.
 */
#include "game/progression/ranks/ranks.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/unicode.h"
#include "game/foundation/player_prefs.h"
#include "game/interface/localisation/localizator.h"
#include "game/interface/views/abstract_views.h"

namespace game {
namespace {

constexpr std::string_view kRankShiftKey = "RankShift";
constexpr int kUnknown = -1;

// Gives the first match if an id occurs twice. The result for an unknown id is -1, which ShownRank
// and NextRank rely on: clamped it becomes 0, and plus one it is 0, so both end at the first rank.
int PositionOf(const std::vector<Ref<RankData>>& ranks, std::string_view id) {
    const auto found = std::ranges::find_if(ranks, [id](const Ref<RankData>& rank) { return rank->Id() == id; });
    return found == ranks.end() ? kUnknown : static_cast<int>(found - ranks.begin());
}

/// A position beyond either end gives that end.
Ref<RankData> RankAt(const std::vector<Ref<RankData>>& ranks, int position) {
    // The negative position is raised to 0 before the cast, since as an unsigned number -1 would
    // become huge and select the last rank. With an empty list, size() - 1 wraps round and at()
    // throws.
    return ranks.at(std::min(static_cast<std::size_t>(std::max(position, 0)), ranks.size() - 1));
}

}  // namespace

void RankData::Describe(Schema<RankData>& schema) {
    schema.Field("id", &RankData::id);
    schema.Field("shiftcurve", &RankData::shiftcurve);
}

std::string RankData::Title() const {
    return ToUpper(Localizator::GetString(id + "Id"));
}

int RankData::MaxRankValue() const {
    // Rounds to the nearest whole number, with halves going to the even one in the default
    // rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(shiftcurve.Evaluate(static_cast<float>(RankShift()))));
}

int RankData::RankShift() {
    return PlayerPrefsHelper::GetInt(kRankShiftKey);
}

void RankData::SetRankShift(int days) {
    // The stored value is shared, so when a loop sets the same day on several ranks, the first
    // call stores it and the later ones find it equal and do nothing.
    if (days != RankShift()) {
        PlayerPrefsHelper::SetInt(kRankShiftKey, days);
        // Comes after the write, so that a listener that calls MaxRankValue gets the new
        // threshold.
        onChangeRankShift();
    }
}

void RankContainer::Describe(Schema<RankContainer>& schema) {
    schema.Field("rankDatas", &RankContainer::rankDatas);
}

void RankContainer::OnLoaded() {
    // Lets the lookups below take a first and a last rank for granted.
    if (rankDatas.empty()) {
        throw DataError("\"rankDatas\" needs at least one rank");
    }
}

Ref<RankData> RankContainer::CurrentRank(std::string_view rankId) const {
    const int position = PositionOf(rankDatas, rankId);
    // Tested before RankAt, which would otherwise turn the unknown id into the first rank.
    return position == kUnknown ? nullptr : RankAt(rankDatas, position);
}

Ref<RankData> RankContainer::ShownRank(std::string_view rankId) const {
    return RankAt(rankDatas, PositionOf(rankDatas, rankId));
}

Ref<RankData> RankContainer::NextRank(const LeaderBoardProfileData& row) const {
    return RankAt(rankDatas, PositionOf(rankDatas, row.CurrentRankId()) + 1);
}

namespace {

/// On its first frame, promotes the player by one rank if the points exceed its threshold.
class ProfileRankManager final : public Component, public PlayerRecords {
public:
    static void Describe(Schema<ProfileRankManager>& schema) {
        DescribeRecords(schema);
        schema.Field("rankContainer", &ProfileRankManager::rankContainer);
    }

private:
    void OnStart() override { UpgradeRank(); }

    void UpgradeRank() {
        const Ref<RankData> next = rankContainer->NextRank(PlayerRow());
        // The points must exceed the threshold: at 100, a player with 100 points stays and one
        // with 101 rises. A player on the last rank gets the same id again.
        if (next->MaxRankValue() < parkourPoint()) {
            profileRank->SetValue(next->Id());
        }
    }

    Ref<RankContainer> rankContainer;
};

/// Moves the player one rank up or down, whatever the points.
class PlayerRankUpdate final : public Component {
public:
    static void Describe(Schema<PlayerRankUpdate>& schema) {
        schema.Field("rank", &PlayerRankUpdate::rank);
        schema.Field("rankDatas", &PlayerRankUpdate::rankDatas);
        schema.Operation("IncreaseRank", &PlayerRankUpdate::IncreaseRank);
        schema.Operation("DecreaseRank", &PlayerRankUpdate::DecreaseRank);
    }

    void IncreaseRank() { Move(1); }
    void DecreaseRank() { Move(-1); }

private:
    // An unknown id leaves the record alone. At the ends the clamp holds the player in place: in a
    // list of four, position 3 plus 1 gives 3 again, and 0 minus 1 gives 0.
    void Move(int steps) {
        if (const int position = PositionOf(rankDatas, rank->Value()); position != kUnknown) {
            rank->SetValue(RankAt(rankDatas, position + steps)->Id());
        }
    }

    Ref<ProfileData> rank;
    std::vector<Ref<RankData>> rankDatas;
};

/// A click keeps the current rank as the previous one, and returns the player to the default.
class ClearProfileRank final : public AbstractButtonView {
public:
    static void Describe(Schema<ClearProfileRank>& schema) {
        schema.Field("defaultRank", &ClearProfileRank::defaultRank);
        schema.Field("currentRank", &ClearProfileRank::currentRank);
        schema.Field("previousRank", &ClearProfileRank::previousRank);
    }

private:
    void OnButtonClicked() override {
        // Must come first, as the next line overwrites the value that is kept here.
        previousRank->SetValue(currentRank->Value());
        currentRank->SetValue(defaultRank->Id());
    }

    Ref<RankData> defaultRank;
    Ref<ProfileData> currentRank;
    Ref<ProfileData> previousRank;
};

// A click puts the default rank's id in the record, without keeping the one it replaces.
class SelectProfileRank final : public AbstractButtonView {
public:
    static void Describe(Schema<SelectProfileRank>& schema) {
        schema.Field("defaultRank", &SelectProfileRank::defaultRank);
        schema.Field("rank", &SelectProfileRank::rank);
    }

private:
    void OnButtonClicked() override { rank->SetValue(defaultRank->Id()); }

    Ref<RankData> defaultRank;
    Ref<ProfileData> rank;
};

/// A click sets the points to the default rank's threshold.
class ClearParkourPoint final : public AbstractButtonView {
public:
    static void Describe(Schema<ClearParkourPoint>& schema) {
        schema.Field("defaultRank", &ClearParkourPoint::defaultRank);
        schema.Field("parkourPoint", &ClearParkourPoint::parkourPoint);
    }

private:
    // The threshold is taken at the moment of the click, so the same button gives different points
    // as the day shift moves along the curve.
    void OnButtonClicked() override { parkourPoint->SetValue(defaultRank->MaxRankValue()); }

    Ref<RankData> defaultRank;
    Ref<GamePointData> parkourPoint;
};

const Registration<RankData, RankContainer, ProfileRankManager, PlayerRankUpdate, ClearProfileRank, SelectProfileRank,
                   ClearParkourPoint>
    registration;

}  // namespace
}  // namespace game
