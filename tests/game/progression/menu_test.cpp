/*
 * Drives the menu as a player would, by tapping named buttons, and compares what is shown with the
 * content assets behind it. The tests prepare progress, counters and items directly through those
 * assets, open the menu or a small scene written inline, and read the result back through the run.
 * State carries over from one step to the next within a test, so the order of taps, loop rows and
 * relaunches matters.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>

#include "engine/content/content.h"
#include "game/foundation/player_prefs.h"
#include "game/gameflow/best_times.h"
#include "game/gameflow/level_progress.h"
#include "game/interface/windows/window_agregator.h"
#include "game/progression/worn_cards.h"
#include "game/services/server_clock.h"
#include "support/test_run.h"

namespace game {
namespace {

using Progress = LocationInfoManager;

class Menu : public testing::Test {
protected:
    // The body runs while the run member still exists. A test that provokes errors on purpose has
    // to take them itself, or it fails here.
    ~Menu() override { EXPECT_EQ(run.TakeErrors(), ""); }

    static Ref<GamePointData> Respect() { return Content::Load<GamePointData>("data/counters/respect"); }
    static Ref<ItemShop> Item(const std::string& name) { return Content::Load<ItemShop>("data/items/" + name); }

    // Records both halves of a win: the completed flag, and a time under the key of the mission's
    // first level. How good the time is matters to the exam's lock.
    static void Win(int mission, float seconds) {
        const Ref<MissionsInfo> info = Progress::GetMissionInfo(mission);
        info->SetMissionCompleted(true);
        Content::Load<HighScoreSaver>("data/best_times")
            ->TrySetHighScore(LevelKey(*info->levelsInfo.front(), *info), seconds);
    }

    void Open() { run.Play("open Menu\nwait 0.5"); }
    void Tap(std::string_view name) { run.Play(fmt::format("tap {}\nwait 0.5", name)); }

    // The clock is a launch setting, so moving it needs a relaunch. What the game has saved must
    // survive that for the dated tests to work.
    void OpenAt(const std::string& now) {
        run.Relaunch([&](playtest::Settings& settings) { settings.run.now = now; });
        Open();
    }

    testing_support::TestRun run;
};

TEST_F(Menu, ContinuePassesOverWhatIsCompletedAndOverAnExamThatIsStillLocked) {
    constexpr int kExam = 5;
    Open();
    // Missions 0 to 4 are completed in both rounds and only the times differ. With 3000 seconds
    // each the exam stays locked, so opening the menu on mission 5 moves on to 6; with 1 second
    // each, a start from 0 stops at 5.
    for (int mission = 0; mission < kExam; ++mission) {
        Win(mission, 3000);
    }
    Progress::SetMission(kExam);
    Open();
    EXPECT_EQ(Progress::Mission(), kExam + 1);

    for (int mission = 0; mission < kExam; ++mission) {
        Win(mission, 1);
    }
    Progress::SetMission(0);
    Open();
    EXPECT_EQ(Progress::Mission(), kExam);
    run.Play("tap Continue\nuntil 10 scene School");

    for (const Ref<MissionsInfo>& mission : Progress::Instance()->MissionsInfo()) {
        mission->SetMissionCompleted(true);
    }
    // With nothing left to complete, the choice falls back to the first mission.
    Open();
    EXPECT_EQ(Progress::Mission(), 0);
}

TEST_F(Menu, ACardOpensWithThePlayersLevelAndABrokenBundleLeadsBackToTheMenu) {
    // The damaged bundle is in place before the first tap, but matters only once Play loads the
    // level. Until then the test covers the level lock: tapping Docks below level 3 leads to the
    // shop and leaves the chosen mission at 0.
    run.Write("streaming/AssetBundles/harbour", "not a bundle");
    Open();
    Tap("Missions");
    EXPECT_EQ(run.Read("text:Docks/Required"), "LEVEL 3 REQUIRED");
    Tap("Docks");
    EXPECT_EQ(run.Read("window"), "Shop");
    EXPECT_EQ(Progress::Mission(), 0);

    Content::Load<GamePointData>("data/counters/playerLevel")->SetValue(3);
    Tap("Back");
    Tap("Missions");
    Tap("Docks");
    Tap("Play");
    // BackToMenu as the sole button marks the failed load. The assertion ends the test if it never
    // appears, since the taps below would have nothing to press.
    ASSERT_TRUE(run.WaitUntil(600, [&] { return run.Read("buttons") == "BackToMenu"; }));
    // Drops the errors that the damaged bundle caused, so that the destructor's check covers only
    // what follows.
    run.TakeErrors();
    run.Play("audit\ntap BackToMenu\nuntil 10 window Main");
}

TEST_F(Menu, AnItemIsGrantedOnlyWhenItsPriceIsTakenAndIsNeverPaidTwice) {
    run.Enter(R"({"template": "ui/canvas", "children": [{"template": "ui/button", "name": "Buy", "ItemBuyBtn": {
        "priceData": {"price": 100}, "gamePointData": "data/counters/respect", "itemShop": "data/items/vip"}}]})");
    struct Click {
        int points;
        int minimum;
        bool frozen;
        bool owned;
        int left;
    };
    // The price is 100. The first row is one point short; the second could pay, but would end at
    // 0, below its minimum of 1; the third has a frozen counter. Only the fourth buys and ends at
    // 0. The fifth relies on that ownership and keeps its 100 points, so the rows can't be
    // reordered.
    for (const Click& click :
         {Click{99, 0, false, false, 99}, Click{100, 1, false, false, 100}, Click{100, 0, true, false, 100},
          Click{100, 0, false, true, 0}, Click{100, 0, false, true, 100}}) {
        // Lifted first, because a freeze left by the previous row would also stop SetValue from
        // preparing this one. The row's own freeze is applied only after its points are in place.
        Respect()->BlockChanged = false;
        Respect()->MinValue = click.minimum;
        Respect()->SetValue(click.points);
        Respect()->BlockChanged = click.frozen;
        Tap("Buy");
        EXPECT_EQ(Item("vip")->IsBought(), click.owned);
        EXPECT_EQ(Respect()->Value(), click.left);
    }
}

TEST_F(Menu, APurchasePlaysOneBuySoundWhereverItIsMade) {
    // The first text is put after "tap ", so it starts with a button name and goes on with whole
    // script lines. The second names the button that makes the purchase.
    const std::pair<const char*, const char*> purchases[] = {
        {"Shop\nwait 0.5\ntap Supplies", "SpeedPack/Buy"},
        {"Shop\nwait 0.5\ntap Crew", "Boots/Buy"},
        {"Characters\nwait 0.5\ntap PickRafe", "Unlock"},
    };
    for (const auto& [way, button] : purchases) {
        // The loop buys with real points, so the counter is refilled to its maximum before each
        // purchase.
        Respect()->SetValue(Respect()->MaxValue);
        Open();
        // Waiting until "menu" is the only sound left keeps the clicks made on the way out of the
        // list that is read after the purchase.
        run.Play(fmt::format("tap {}\nuntil 5 sounds menu\ntap {}", way, button));
        const std::string sounds = run.Read("sounds");
        std::vector<std::string> heard;
        // The sounds come as one comma-separated text. Splitting it lets "buy" match whole clip
        // names only, and counting shows a sound played twice as well as a missing one.
        for (const auto clip : std::views::split(sounds, ',')) {
            heard.emplace_back(clip.begin(), clip.end());
        }
        EXPECT_THAT(heard, testing::Contains("buy").Times(1)) << button << ": " << sounds;
    }
}

TEST_F(Menu, TheSponsorPaysAtOnceAndThenOnceADayWithoutMakingUpForMissedDays) {
    OpenAt("2026-03-02T12:00:00Z");
    Respect()->SetValue(500);
    Tap("Shop");
    Tap("Supplies");
    Tap("Sponsor/Buy");
    // The purchase takes all 500 points and the first payment of 150 comes at once, which leaves
    // 150.
    EXPECT_EQ(Respect()->Value(), 150);
    EXPECT_THAT(run.Read("text:Sponsor/Owned/Label"), testing::StartsWith("00d 23h 59m"));

    // At 23 hours after the purchase nothing is due yet. At five days just one payment is added,
    // 150 to 300, however many days were missed.
    OpenAt("2026-03-03T11:00:00Z");
    EXPECT_EQ(Respect()->Value(), 150);
    OpenAt("2026-03-07T12:00:00Z");
    EXPECT_EQ(Respect()->Value(), 300);

    // Due as a scene begins, when that scene's copies of the managers exist too.
    DateTimePrefs::SetDateTime("StartDatesponsorPay", DateTime(2026, 2, 24));
    // The start date now lies more than a day back, so a payment is due while the scene loads.
    // Before Supplies opens it may or may not have been made, hence the upper bound; afterwards
    // the total must be exactly 300 + 150, which a second manager paying too would exceed.
    Open();
    Tap("Shop");
    EXPECT_LE(Respect()->Value(), 450);
    Tap("Supplies");
    EXPECT_EQ(Respect()->Value(), 450);
}

TEST_F(Menu, TheSponsorWaitsForTheServersDate) {
    run.Enter(R"({"template": "game/bonuses"})");
    Item("sponsor")->SetBoughtMandatory(true);
    EXPECT_EQ(Respect()->Value(), 0);
    // Owning the sponsor pays nothing until a date arrives. The two dates lie one hour apart and
    // together bring a single payment of 150.
    DateTimeUTCRequestManager::onSendDate(DateTime(2026, 3, 7));
    DateTimeUTCRequestManager::onSendDate(DateTime(2026, 3, 7, 1));
    EXPECT_EQ(Respect()->Value(), 150);
}

TEST_F(Menu, OnlyTheViewedAthletesMostImportantBlockerShows) {
    // Builds one scene object whose name is also its blocker's path. Doubled braces come out as
    // single ones, and the trailing comma lets the pieces be joined in front of the last objects.
    const auto view = [](const char* blocker) {
        return fmt::format(R"({{"name": "{0}", "BlockerView": {{"blocker": "data/blockers/{0}",
            "onShowView": {{"call": "SetActive", "value": true}}, "onHideView": {{"call": "SetActive", "value": false}}}}}},)",
                           blocker);
    };
    run.Enter(view("rafeUnowned") + view("sukiUnowned") + view("unselected") + R"({"name": "Free"}, {"name": "Views",
        "CharacterSwitcher": {"currentCharacterContainer": "data/characters/viewed",
            "characterObjects": ["data/characters/juno", "data/characters/rafe", "data/characters/suki"]},
        "BlockerViewContainer": {"currentCharacterContainer": "data/characters/viewed",
            "blockerContainers": ["data/blockers/juno", "data/blockers/rafe", "data/blockers/suki"],
            "onBlock": {"target": "#Free", "call": "SetActive", "value": false},
            "onUnblock": {"target": "#Free", "call": "SetActive", "value": true}}})");
    // Hidden objects are not found by name, so the text joins the names of those now active.
    // Exactly one name means that neither a second blocker nor Free shows beside it.
    const auto shownAfter = [](const char* operation) {
        Scene::FindNamed("Views")->Send(operation);
        std::string shown;
        for (const char* name : {"rafeUnowned", "sukiUnowned", "unselected", "Free"}) {
            shown += Scene::FindNamed(name) ? name : "";
        }
        return shown;
    };
    // Going back from the first athlete wraps round to the last, Suki; one step on is Juno, who
    // has no blocker, and the next is Rafe. Once Rafe is bought, the blocker ranked below his
    // missing purchase takes its place.
    EXPECT_EQ(shownAfter("Previous"), "sukiUnowned");
    EXPECT_EQ(shownAfter("Next"), "Free");
    EXPECT_EQ(shownAfter("Next"), "rafeUnowned");
    Item("rafe")->SetBoughtMandatory(true);
    EXPECT_EQ(shownAfter("RefreshView"), "unselected");
}

TEST_F(Menu, TheTournamentWaitsForTheOfferWhicheverOpensFirst) {
    run.Write("resources/WindowAssets/TestOffer.json", R"({"type": "WindowAsset", "window": "test_offer"})");
    run.Write("test_offer.json", R"({"template": "ui/popup", "OfferWindow": {}})");
    run.Write("resources/WindowAssets/TestStart.json", R"({"type": "WindowAsset", "window": "test_start"})");
    run.Write("test_start.json", R"({"template": "ui/popup", "with": {"content": [{"name": "Tournament"}]},
        "StartTournamentWindow": {"window": ".", "windowAsset": "resources/WindowAssets/TestStart"}})");
    for (const auto& order : {std::array{"TestOffer", "TestStart"}, std::array{"TestStart", "TestOffer"}}) {
        SCOPED_TRACE(order.front());
        // Entering the scene again for each order clears the windows of the previous round, with
        // Pause as the window at the bottom.
        run.Enter(R"({"template": "ui/hub", "with": {"start": "resources/WindowAssets/Pause"}})");
        for (const std::string id : order) {
            WindowAgregator::SetWindow(Content::Load<WindowAsset>("resources/WindowAssets/" + id));
            run.Wait(0.5);
        }
        // With both windows requested, the tournament must be hidden in either order. The first
        // Close dismisses the offer and reveals exactly one tournament; the second closes that and
        // uncovers Pause.
        EXPECT_EQ(run.Read("active:Tournament"), "false");
        Tap("Close");
        EXPECT_EQ(Scene::FindAllNamed("Tournament").size(), 1);
        Tap("Close");
        EXPECT_EQ(run.Read("active:Tournament"), "false");
        EXPECT_EQ(run.Read("window"), "Pause");
    }
}

TEST_F(Menu, TheOfferStripsItsAthleteAndKeepsOnlyTheLastClothThatWasTriedOn) {
    // The cap and the hat share the slot Head, and the container starts out with the hat on. The
    // empty list after entering the scene therefore shows that the athlete was stripped.
    run.Write("offer.json", R"({"type": "HeadData", "assets": {
        "cap": {"clothId": "cap", "slotId": "Head"}, "hat": {"clothId": "hat", "slotId": "Head"},
        "worn": {"type": "CharacterClothContainer", "characterObject": "data/characters/suki", "clothes": ["#hat"]}}})");
    run.Enter(R"({"template": "ui/canvas", "RowLayout": {},
        "OfferContainersSetter": {"currentCharacterContainer": "data/characters/viewed",
            "characterObject": "data/characters/suki", "characterClothContainers": ["offer/worn"]},
        "OfferClothManager": {"currentCharacterContainer": "data/characters/viewed",
            "characterClothContainers": ["offer/worn"], "clothCardClickHandlers": ["#Cap", "#Hat"]},
        "children": [{"name": "Cap", "Image": {}, "ClothCardClickHandler": {"clothData": "offer/cap"}},
                     {"name": "Hat", "Image": {}, "ClothCardClickHandler": {"clothData": "offer/hat"}}]})");
    const auto worn = Content::Load<CharacterClothContainer>("offer/worn");
    const auto hat = Content::Load<ClothData>("offer/hat");
    EXPECT_TRUE(worn->Clothes().empty());
    Tap("Cap");
    Tap("Hat");
    EXPECT_EQ(worn->Clothes(), std::vector{hat});
    // The hat replaced the cap, and the saved state has to agree: the cap must leave no trace
    // there.
    EXPECT_TRUE(worn->IsSaved(*hat));
    EXPECT_FALSE(worn->IsSaved(*Content::Load<ClothData>("offer/cap")));
}

TEST_F(Menu, TheEndingCompletesTheMissionAndCanBeSkipped) {
    Open();
    Progress::SetMission(8);
    run.Play("open Ending\nwait 1\ntap Skip\nwait 1.5\ntap Menu\nuntil 10 window Main");
    EXPECT_TRUE(Progress::GetMissionInfo(8)->MissionCompleted());
}

TEST_F(Menu, EveryScreenFitsInEveryLanguageAndShapeOfScreen) {
    const std::array sizes = {"1280 720", "1024 768", "1680 720"};
    // The three sizes are dealt out in turn, so each language is tried in one shape: English at
    // 1280 by 720, German at 1024 by 768, Russian at 1680 by 720, Japanese at the first again.
    for (std::size_t turn = 0; const char* language : {"English", "German", "Russian", "Japanese", "French", "Spanish",
                                                       "Italian", "Portuguese", "Chinese", "Korean"}) {
        SCOPED_TRACE(language);
        run.Play(fmt::format("relaunch --language {}\nopen Loading\nresize {}\nwait 1\naudit\nuntil 10 window Offer",
                             language, sizes.at(turn++ % sizes.size())));
        // The names form one walk through the menu. Each button has to be on the screen that the
        // previous tap led to, so inserting or moving one can break all that follow.
        for (const char* button : {"NoAds/Buy", "Ok", "LeaveOffer", "Missions", "Characters", "PickRafe", "PickSuki",
                                   "Unlock", "Specials", "Supplies"}) {
            SCOPED_TRACE(button);
            run.Play(fmt::format("wait 0.5\ntap {}\nwait 0.5\naudit", button));
        }
        run.Play("open Ending\nwait 0.5\ntap Skip\nwait 1.5\naudit");
    }
}

}  // namespace
}  // namespace game
