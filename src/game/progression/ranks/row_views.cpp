/*
 * Draws leaderboard rows, by handing a row to a list of small views that each write one text or
 * image on their own object. LeaderBoardViewContainer is the entry point: it keeps the row and
 * passes it to its views, which look up ranks in a RankContainer where they need a title, picture
 * or threshold. MyUserBoard feeds it the player's stored row, while ProgressBoard feeds it a
 * series of made-up rows with rising points. Neither of these changes the player's records itself.
 */
#include "game/progression/ranks/row_views.h"

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/ranks/ranks.h"

namespace game {

void LeaderBoardViewContainer::Describe(Schema<LeaderBoardViewContainer>& schema) {
    schema.Field("profileViews", &LeaderBoardViewContainer::profileViews);
}

void LeaderBoardViewContainer::RefreshViews(const LeaderBoardProfileData& row) {
    // Stored before the views run, so Value() already gives the new row to a view that asks for it
    // during its refresh.
    value = row;
    for (const Ref<AbstractProfileView>& view : profileViews) {
        view->Refresh(row);
    }
}

namespace {

/// A row view that writes a text.
class ProfileTextView : public AbstractProfileView {
protected:
    // The one thing a derived view supplies. Refresh is final and puts the result in the Text that
    // it requires on the view's own object.
    virtual std::string TextOf(const LeaderBoardProfileData& row) const = 0;

private:
    void Refresh(const LeaderBoardProfileData& row) final { Owner().Require<Text>()->SetText(TextOf(row)); }
};

class ProfileNameView final : public ProfileTextView {
    std::string TextOf(const LeaderBoardProfileData& row) const override { return row.CurrentProfileId(); }
};

class ProfileParkourPointView final : public ProfileTextView {
    std::string TextOf(const LeaderBoardProfileData& row) const override {
        return std::to_string(row.CurrentParkourPoint());
    }
};

class ProfileRankNameView final : public ProfileTextView {
public:
    static void Describe(Schema<ProfileRankNameView>& schema) {
        schema.Field("rankDatas", &ProfileRankNameView::rankDatas);
    }

private:
    std::string TextOf(const LeaderBoardProfileData& row) const override {
        // ShownRank gives the first rank for an unknown id, so a row without a valid rank still
        // has a title; CurrentRank would give null here.
        return rankDatas->ShownRank(row.CurrentRankId())->Title();
    }

    Ref<RankContainer> rankDatas;
};

/// Writes "points/next threshold".
class ProfileProgressValueView final : public ProfileTextView {
public:
    static void Describe(Schema<ProfileProgressValueView>& schema) {
        schema.Field("rankContainer", &ProfileProgressValueView::rankContainer);
    }

private:
    std::string TextOf(const LeaderBoardProfileData& row) const override {
        // With 120 points and a next threshold of 200 this is "120/200". On the last rank,
        // NextRank gives that rank itself, so its own threshold stands on the right.
        return fmt::format("{}/{}", row.CurrentParkourPoint(), rankContainer->NextRank(row)->MaxRankValue());
    }

    Ref<RankContainer> rankContainer;
};

/// Fills its image by the same share.
class ProfileProgressView final : public AbstractProfileView {
public:
    static void Describe(Schema<ProfileProgressView>& schema) {
        schema.Field("rankContainer", &ProfileProgressView::rankContainer);
    }

private:
    void Refresh(const LeaderBoardProfileData& row) override {
        const auto threshold = static_cast<float>(rankContainer->NextRank(row)->MaxRankValue());
        // Both numbers are floats before the division, as whole numbers would give 0 for anything
        // below the threshold: 120 of 200 is 0.6. Points beyond the threshold give a share above
        // 1.
        Owner().Require<Image>()->SetFillAmount(static_cast<float>(row.CurrentParkourPoint()) / threshold);
    }

    Ref<RankContainer> rankContainer;
};

/// Shows the row's rank. Given a profile record, it also follows that.
class ProfileRankIconView final : public AbstractProfileView {
public:
    static void Describe(Schema<ProfileRankIconView>& schema) {
        schema.Field("rankDatas", &ProfileRankIconView::rankDatas);
        schema.Field("rankData", &ProfileRankIconView::rankData);
        schema.Field("resourceLink", &ProfileRankIconView::resourceLink);
    }

private:
    void OnWake() override {
        // The record is optional. Without it the icon changes on Refresh alone, as in a
        // leaderboard row.
        if (rankData) {
            rankData->onChangeProfileData.Add(this, [this] { Show(rankData->Value()); });
        }
    }

    void Refresh(const LeaderBoardProfileData& row) override { Show(row.CurrentRankId()); }

    void Show(const std::string& rankId) {
        // The path uses the id of the rank that was found, not the id passed in, so an unknown one
        // loads the first rank's picture. With the default link, a rank "a" is loaded from
        // "Ranks/Icon/a".
        Owner().Require<Image>()->SetSprite(
            Resources::Load<Picture>(resourceLink + "/" + rankDatas->ShownRank(rankId)->Id()));
    }

    Ref<RankContainer> rankDatas;
    Ref<ProfileData> rankData;
    std::string resourceLink = "Ranks/Icon";
};

/// Shows the player in a fixed row, each time it is enabled.
class MyUserBoard final : public Component, public PlayerRecords {
public:
    static void Describe(Schema<MyUserBoard>& schema) {
        DescribeRecords(schema);
        schema.Field("leaderBoardContainer", &MyUserBoard::leaderBoardContainer);
    }

private:
    // The row is a copy made at this moment, so later changes to the records appear when the
    // object is next enabled.
    void OnEnable() override { leaderBoardContainer->RefreshViews(PlayerRow()); }

    Ref<LeaderBoardViewContainer> leaderBoardContainer;
};

/// Counts the player's row up by the level's trick points. Enable it before they are added to the parkour points.
class ProgressBoard final : public Component, public PlayerRecords {
public:
    static void Describe(Schema<ProgressBoard>& schema) {
        DescribeRecords(schema);
        schema.Field("leaderBoardContainer", &ProgressBoard::leaderBoardContainer);
        schema.Field("tricksPointData", &ProgressBoard::tricksPointData);
        schema.Field("rankContainer", &ProgressBoard::rankContainer);
        schema.Field("speed", &ProgressBoard::speed);
        schema.Field("RankEvent", &ProgressBoard::RankEvent);
    }

private:
    float previousPoint() const { return static_cast<float>(parkourPoint()); }
    // Added as floats, so that two large whole numbers cannot overflow. If the trick points were
    // already in the record they would count twice: 100 points and 60 for tricks should run from
    // 100 to 160, but would run from 160 to 220.
    float currentPoint() const { return previousPoint() + static_cast<float>(tricksPointData->Value()); }

    void OnEnable() override {
        // Both ends are fixed here, so a change to the records during the count does not move its
        // goal.
        StartTween({.from = previousPoint(), .to = currentPoint(), .seconds = speed, .realTime = true},
                   [this](float value) { ChangeValue(value); });
    }

    void ChangeValue(float value) {
        // The rank id is read from the record at each step. Once a listener has promoted the
        // player, the next step compares with the following rank and the count goes on. The points
        // lose their fraction, so 149.9 shows as 149.
        const LeaderBoardProfileData row{profileId(), rankId(), static_cast<int>(value)};
        const Ref<RankData> next = rankContainer->NextRank(row);
        // The top rank is its own next, and there is no promotion to announce.
        if (value > static_cast<float>(next->MaxRankValue()) && next->Id() != row.CurrentRankId()) {
            // The views are not refreshed in this branch and keep the last row they were given.
            // With a threshold of 150, a step to 150.4 comes here, while one to exactly 150 is
            // still shown.
            RankEvent(next);
        } else {
            leaderBoardContainer->RefreshViews(row);
        }
    }

    Ref<LeaderBoardViewContainer> leaderBoardContainer;
    Ref<GamePointData> tricksPointData;
    Ref<RankContainer> rankContainer;
    float speed = 2;  // Seconds.
    /// Raised at every step beyond the next rank's threshold, until a listener promotes the player.
    AuthoredEvent<Ref<RankData>> RankEvent;
};

const Registration<LeaderBoardViewContainer, ProfileNameView, ProfileParkourPointView, ProfileRankNameView,
                   ProfileProgressValueView, ProfileProgressView, ProfileRankIconView, MyUserBoard, ProgressBoard>
    registration;

}  // namespace
}  // namespace game
