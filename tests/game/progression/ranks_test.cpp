/*
 * Tests the weekly cycle of ranks: points earn a rank during the week, the rivals in Users.json
 * gain points beside the player, and the week's end pays a reward and starts afresh. Most tests
 * are a series of visits, each a relaunch at a chosen instant, so they depend on what the game
 * saved during the visit before. Between visits they set counters or overwrite the table, then
 * read the result from the assets, the data file or the screen.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "game/progression/cards.h"
#include "game/progression/ranks/row_views.h"
#include "game/progression/ranks/users.h"
#include "support/athlete_measures.h"
#include "support/test_run.h"
#include "support/time_zone.h"

namespace game {
namespace {

using testing_support::RunningJumpHeight;
using testing_support::TestRun;
using testing_support::TimeZone;

Ref<TimerData> Week() {
    return Content::Load<TimerData>("data/ranks/week");
}

Ref<GamePointData> Counter(const std::string& name) {
    return Content::Load<GamePointData>("data/counters/" + name);
}

std::string Rank() {
    return Content::Load<ProfileData>("data/profile/rank")->Value();
}

// Parses the file anew on each call, so it shows what the game has saved and not what it holds in
// memory.
Profiles StoredTable() {
    return FromJson<Profiles>(Json::Parse(ReadDataFile("Users.json")));
}

/// The paths of the ranks in the list that content gave a component or an asset as its "rankDatas".
std::vector<std::string> AuthoredRanks(Object& holder) {
    // The holders are of different types, so the list is looked up by field name. A missing field,
    // one of another type and an empty list all give an empty result, which the callers take as no
    // ranks. The type check is what makes the cast below valid.
    const FieldInfo* field = holder.Type().FindField("rankDatas");
    if (!field || *field->type->type != typeid(std::vector<Ref<RankData>>)) {
        return {};
    }
    std::vector<std::string> paths;
    for (const Ref<RankData>& rank :
         *static_cast<std::vector<Ref<RankData>>*>(field->In(TypeInfo::InstanceOf(holder)))) {
        paths.push_back(rank->Path());
    }
    return paths;
}

class RanksTest : public testing::Test {
protected:
    /// Launches the game at that UTC instant, and waits in the menu for its verdict on the week.
    void Visit(DateTime utc) {
        run.Relaunch([&](playtest::Settings& settings) { settings.run.now = utc.ToIsoString() + "Z"; });
        run.Play("open Menu\nwait 1.5");
    }

    /// The names on the board around the player, from the top.
    std::string NamesAroundThePlayer() {
        // Has to start from the main window and returns there, so it can be called repeatedly. The
        // player's own row is marked with a star, and every name is followed by a space.
        run.Play("tap Leaderboard\nwait 0.3");
        std::string names;
        for (const auto& row : Scene::FindNamed("Near")->GetAllInChildren<LeaderBoardViewContainer>()) {
            names += row->Value().CurrentProfileId() + (row->Owner().Name() == "OwnRow" ? "* " : " ");
        }
        run.Play("tap Back\nwait 0.3");
        return names;
    }

    // The game's week ends as Monday begins, so this Wednesday falls in the week that ends at the
    // Monday below.
    const DateTime wednesday{2027, 3, 10, 15, 20};
    const DateTime monday{2027, 3, 15};
    TimeZone zone{"UTC0"};
    TestRun run;
};

// The parameter is the player's offset in hours east of UTC. The base fixture sets UTC first;
// playersZone is constructed after it and so holds from the first visit on.
class WeeksTest : public RanksTest, public testing::WithParamInterface<int> {
protected:
    // East of UTC the local time is ahead, so the offset is subtracted: with 10, Monday 00:00
    // local is Sunday 14:00 UTC.
    DateTime Utc(DateTime local) const { return local - TimeSpan::FromHours(GetParam()); }

    // Plays up to four levels and stops at the first promotion. The check after the loop needs the
    // last Win window still open, and fails if four levels were not enough.
    void RunUntilPromoted() {
        for (int level = 0; level < 4 && Rank() == "bronze"; ++level) {
            run.Play(fmt::format("level 7 {}\nautoplay 90\nuntil 3 window Win\nwait 3", level));
        }
        run.Play("expect active:RankUp true\nexpect text:Standing/Rank SILVER");
    }

    // The variable counts hours westwards.
    TimeZone playersZone{fmt::format("ZONE{}", -GetParam()).c_str()};
};

TEST_P(WeeksTest, EachPromotesEndsOnceAndPaysOnce) {
    constexpr int kSilverReward = 150;
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    Visit(Utc(monday.AddDays(-7) + TimeSpan::FromHours(12)));
    for (int week = 0; week < 3; ++week) {
        SCOPED_TRACE(week);
        // The first week ends on the 15th, the next two on the 22nd and 29th. The assertions stop
        // the test when a week starts in the wrong state, as nothing after that would mean much.
        const DateTime end = monday.AddDays(7 * week);
        ASSERT_EQ(Week()->Value(), end);
        ASSERT_EQ(Rank(), "bronze");
        RunUntilPromoted();

        // One minute before the end no reward may show. The points and the best rival are noted
        // here, after the levels were played, so that the later comparison sees only the reward.
        Visit(Utc(end - minute));
        run.Play("expect window Main");
        const int respect = Counter("respect")->Value();
        const int bestRival = StoredTable().rows.at(0).CurrentParkourPoint();

        // Quitting with the reward on screen keeps it.
        Visit(Utc(end + minute));
        Visit(Utc(end + minute + minute));
        run.Play("expect window RankReward\ntap Claim\nuntil 2 window Tournament");
        // The counts are the same in all three weeks, so claiming again adds no further card.
        EXPECT_EQ(Content::Load<CardContainer>("data/cards/ownedSkills")->Card().size(), 2U);
        // The leader has lost more than half of the points, which shows that the rivals were reset
        // with the week.
        EXPECT_LT(StoredTable().rows.at(0).CurrentParkourPoint(), bestRival / 2);
        run.Play("expect pref:ProfileDataPreviousRank silver\nexpect counter:ParkourPoints 0\nexpect pref:RankShift 0");

        // None of these later visits may pay again. For the player ten hours east, UTC reaches
        // Monday ten hours after the local week ended, so 9 and 11 lie on either side of that
        // moment.
        for (const int hours : {1, 9, 11}) {
            Visit(Utc(end + TimeSpan::FromHours(hours)));
            run.Play("expect window Main");
        }
        EXPECT_EQ(Counter("respect")->Value(), respect + kSilverReward);
        EXPECT_EQ(Content::Load<CardContainer>("data/cards/ownedClothes")->Card().size(), 1U);
    }
    EXPECT_EQ(run.TakeErrors(), "");
}

// One zone behind UTC and one ahead, so that confusing local with UTC midnight shows up as too
// late or too early.
INSTANTIATE_TEST_SUITE_P(HoursEastOfUtc, WeeksTest, testing::Values(-8, 10));

TEST_F(RanksTest, ThresholdsFollowTheDayAndMustBePassed) {
    Visit(wednesday);
    EXPECT_EQ(Week()->LastRankUpdateTime(), monday.AddDays(-7));
    // From Wednesday 15:20 to Monday 00:00 is 4 days, 8 hours and 40 minutes, shown without the
    // minutes. The countdown runs to the coming midnight, 8 hours and 40 minutes away, less the
    // moment already spent.
    run.Play("tap Ranks\nwait 0.3\nexpect text:silver/Threshold 140\nexpect text:TimeLeft/Value 4d 8h");
    EXPECT_EQ(run.Read("text:Countdown"), "Ranks get harder in 8h 39m 59s");

    // Silver's threshold is 140, so 140 points stay bronze and 141 promote. The last pair shows
    // that losing all points does not take a rank away. Each visit is at the same instant, which
    // keeps the thresholds still.
    for (const auto& [points, rank] : {std::pair{140, "bronze"}, {141, "silver"}, {9000, "gold"}, {0, "gold"}}) {
        Counter("parkourPoints")->SetValue(points);
        Visit(wednesday);
        EXPECT_EQ(Rank(), rank) << points;
    }
}

// The rivals' placement and the promotion after a level take the ranks as lists of their own, which must follow the
// ladder that the rank views and the menu's promotion read.
TEST_F(RanksTest, EveryListOfTheRanksIsTheLadder) {
    const std::vector<std::string> ladder = AuthoredRanks(*Content::Load<RankContainer>("data/ranks/all"));
    ASSERT_FALSE(ladder.empty());
    for (const char* path : {"ranks/rivals", "ranks/points_count"}) {
        const Ref<SceneObject> holder = Content::Load<SceneObject>(path);
        int lists = 0;
        for (int index = 0; index < holder->ComponentCount(); ++index) {
            // Exactly one component of each holder must carry the list. Without the count, a
            // renamed field would give no lists at all and the test would pass without comparing
            // anything.
            if (const std::vector<std::string> ranks = AuthoredRanks(holder->ComponentAt(index)); !ranks.empty()) {
                EXPECT_EQ(ranks, ladder) << path;
                ++lists;
            }
        }
        EXPECT_EQ(lists, 1) << path;
    }
}

TEST_F(RanksTest, TheTournamentAddsItsPrizeAndClaimTakesNoSecondTap) {
    Visit(wednesday);
    run.Play("tap Tournament\nwait 0.3\ntap Enter\nwait 0.1\nexpect counter:Tournaments 1");
    Visit(monday);
    run.Play("tap Claim");
    // Looks straight after the tap, while the reward may still be closing: the button must already
    // be gone by then.
    EXPECT_EQ(run.Read("buttons").find("Claim"), std::string::npos);
    run.Play("wait 1\nexpect window Tournament\nexpect active:Enter true\nexpect counter:Respect 125");
    EXPECT_EQ(run.TakeErrors(), "");
}

TEST_F(RanksTest, AJumpCardThatIsWonAndWornMakesTheJumpHigher) {
    // Starts the same level each time, so that the heights differ only by what the athlete wears.
    const auto jumpHeight = [this] {
        run.Play("level 7 0\nwait 6");
        return RunningJumpHeight(run);
    };
    Visit(wednesday);
    const float plain = jumpHeight();
    EXPECT_GT(plain, 1);
    // 150 points pass silver's threshold of 140. The second visit turns them into the promotion,
    // and the one on Monday brings the reward with the card.
    Counter("parkourPoints")->SetValue(150);
    Visit(wednesday);
    Visit(monday);
    run.Play("tap Claim\nwait 1\ntap Later\nwait 0.3\ntap Skills\nwait 0.3\ntap Free/jump1\naudit");

    // The relaunch means that the worn card has to come from the save. Taking it off again must
    // bring back the plain height, which rules out a gain that merely piles up.
    Visit(monday);
    EXPECT_GT(jumpHeight(), plain + 0.03f);

    Visit(monday);
    run.Play("tap Skills\nwait 0.3\ntap Worn/jump1");
    EXPECT_NEAR(jumpHeight(), plain, 0.01f);
    EXPECT_EQ(run.TakeErrors(), "");
}

TEST_F(RanksTest, TheBoardShowsTheNearestRivalsInOrder) {
    Visit(wednesday);
    // The unknown rank, the extra key and the entry without points must all load without an error.
    WriteDataFile("Users.json", R"({"LeaderBoardProfileData": [
        {"currentProfileId": "level", "currentRankId": "bronze", "currentParkourPoint": 20, "extra": 1},
        {"currentProfileId": "far", "currentRankId": "tin", "currentParkourPoint": 50},
        {"currentProfileId": "idle"},
        {"currentProfileId": "close", "currentRankId": "bronze", "currentParkourPoint": 21}]})");
    Counter("parkourPoints")->SetValue(20);
    // Puts the last update in the future as seen from Wednesday, so no time has passed and the
    // rivals keep the points written above.
    Week()->SetLastUserUpdatTime(monday);
    // The player stands ahead of a rival with the same 20 points. With 51 the player leads, and
    // only the three nearest rivals fit below, so "idle" drops out.
    EXPECT_EQ(NamesAroundThePlayer(), "far close Runner* level idle ");
    Counter("parkourPoints")->SetValue(51);
    EXPECT_EQ(NamesAroundThePlayer(), "Runner* far close level ");
    EXPECT_EQ(run.TakeErrors(), "");
}

TEST_F(RanksTest, AMissingOrDamagedTableIsGeneratedAnew) {
    Visit(wednesday);
    const std::string whole = ReadDataFile("Users.json");
    // Covers no file, an empty one, one cut in half, wrong JSON shapes and a number too large for
    // the points. The text with a zero byte is given its length, as it would otherwise end at that
    // byte. "missing" is only a marker: that file is written and then removed.
    for (const std::string& damaged :
         {std::string("missing"), std::string(), whole.substr(0, whole.size() / 2), std::string("[1]"),
          std::string("\xff\0\xfe", 3), std::string("{}"), std::string(R"({"LeaderBoardProfileData": 7})"),
          std::string(R"({"LeaderBoardProfileData": [{"currentParkourPoint": 1e30}]})")}) {
        SCOPED_TRACE(damaged.substr(0, 60));
        WriteDataFile("Users.json", damaged);
        if (damaged == "missing") {
            std::filesystem::remove(run.Profile() / "Users.json");
        }
        EXPECT_NE(NamesAroundThePlayer(), "Runner* ");
        ASSERT_EQ(StoredTable().rows.size(), 100U);
        EXPECT_GT(StoredTable().rows[0].CurrentParkourPoint(), 500) << "they have played since Monday";
    }
    // Asks for the table directly, without a board to trigger the repair.
    WriteDataFile("Users.json", "{");
    EXPECT_EQ(UserBaseParser::LiveTable().rows.size(), 100U);
    EXPECT_EQ(run.TakeErrors(), "");
}

TEST_F(RanksTest, AFailedGenerationKeepsTheOldTable) {
    Visit(wednesday);
    const std::string before = ReadDataFile("Users.json");
    // The list of names breaks off inside a string, so generation fails. It must do so before the
    // table is written, or the old rivals would be lost.
    run.Write("streaming/nicknames.json", "[\"cut");
    EXPECT_THROW(Scene::Find<UserBaseParser>()->GenerateUsers(), DataError);
    EXPECT_EQ(ReadDataFile("Users.json"), before);
}

TEST_F(RanksTest, RivalsGainNothingFromTimeGoingBackAndNeverOverflow) {
    Visit(wednesday);
    // Generating them does not count as an update; the next visit does.
    Visit(wednesday);
    const std::string before = ReadDataFile("Users.json");
    // Half a day back is 03:20 on the same Wednesday. The file has to stay the same byte for byte.
    Visit(wednesday.AddDays(-0.5));
    EXPECT_EQ(ReadDataFile("Users.json"), before);

    // These points are 7 below the largest 32-bit integer, and an update dating from the year 2
    // makes the gain enormous. The sum must stop at 2147483647 and not wrap to a negative number.
    WriteDataFile("Users.json", R"({"LeaderBoardProfileData": [{"currentParkourPoint": 2147483640}]})");
    Week()->SetLastUserUpdatTime(DateTime(2, 1, 1));
    Scene::Find<UserBaseParser>()->UpdateUsers();
    EXPECT_EQ(ReadDataFile("Users.json"), R"({"LeaderBoardProfileData":[{"currentProfileId":"",)"
                                          R"("currentRankId":"diamond","currentParkourPoint":2147483647}]})");
}

TEST_F(RanksTest, AnUnknownRankShowsAsTheFirst) {
    Content::Load<ProfileData>("data/profile/rank")->SetValue("tin");
    Visit(wednesday);
    run.Play("tap Profile\nwait 0.3\nexpect text:Standing/Rank BRONZE\nexpect errors 0");
}

TEST_F(RanksTest, TheLevelViewEndsOnTheTrueValue) {
    Visit(wednesday);
    run.Play("tap Profile\nwait 0.3");
    Counter("playerLevel")->SetValue(5);
    // The second change comes shortly after the first, when the view may still be on its way to 5.
    // It has to finish on 9 all the same.
    run.Wait(0.2);
    Counter("playerLevel")->SetValue(9);
    run.Play("wait 1.1\nexpect text:LevelNumber 9");
}

}  // namespace
}  // namespace game
