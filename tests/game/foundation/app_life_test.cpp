/*
 * Puts small scenes written as JSON into a TestRun and checks what the start-up and scene helper
 * components do to them. The engine and game services are reached through static calls such as
 * Scene::Find and GameStats, so a TestRun must exist before any of them is used. Entering a scene
 * replaces the previous one, while a relaunch starts the app anew under the given screen size or
 * clock.
 */
#include <gmock/gmock.h>

#include "engine/render/level_of_detail.h"
#include "game/foundation/game_info_manager.h"
#include "game/foundation/game_stats.h"
#include "game/foundation/resource_loaders.h"
#include "game/foundation/screen_adaptation.h"
#include "support/test_run.h"

namespace game {
namespace {

using testing_support::TestRun;

TEST(GameInfoManager, CountsEachLaunchOnceHoweverManyScenesHoldIt) {
    TestRun run;
    run.Enter(R"({"GameInfoManager": {}})");
    // The second scene brings its own GameInfoManager, yet the session count must stay at 1. Only
    // the relaunch below raises it to 2 and puts the level in session back to 0.
    run.Enter(R"({"GameInfoManager": {}})");
    GameStats::SetLevelInSession(3);
    EXPECT_EQ(GameStats::Session(), 1);

    run.Relaunch();
    EXPECT_FALSE(GameInfoManager::Paid());
    EXPECT_EQ(GameStats::Session(), 2);
    EXPECT_EQ(GameStats::LevelInSession(), 0);
}

TEST(GameInfoManager, ADelayedActionOutlastsAPauseAndItsScene) {
    TestRun run;
    int calls = 0;
    GameInfoManager::CallActionWithDelay([&] { ++calls; }, 2);
    // With the time scale at 0 and the scene replaced, the delay of 2 must still run out: nothing
    // after 1.9 seconds, one call after 2.1.
    Time::SetScale(0);
    run.Enter("");
    run.Wait(1.9);
    EXPECT_EQ(calls, 0);
    run.Wait(0.2);
    EXPECT_EQ(calls, 1);
}

TEST(ScreenAdaptation, FollowsTheAspectRatio) {
    TestRun run;
    const std::tuple<const char*, Vec2, float> screens[] = {
        {"1024x768", {2048, 1536}, 0.821f}, {"1200x800", {1920, 1280}, 0.75f},  {"1280x800", {1920, 1200}, 0.707f},
        {"1280x720", {1920, 1080}, 0.631f}, {"1560x720", {2436, 1125}, 0.464f},
    };
    for (const auto& [size, resolution, firstLod] : screens) {
        run.Play(fmt::format("relaunch --size {}", size));
        run.Enter(
            R"({"CanvasScaler": {}, "CanvasRedactor": {"canvasScaler": "."}, "LodGroup": {"levels": [{}]}, "LodSaver": {}})");
        run.RunFrame();
        EXPECT_EQ(Scene::Find<CanvasScaler>()->ReferenceResolution(), resolution) << size;
        EXPECT_NEAR(Scene::Find<LodGroup>()->Levels().at(0).transitionHeight, firstLod, 0.001f) << size;
    }
}

TEST(SceneHelpers, ShowObjectsByStoreAndByTheMonthInUtc) {
    TestRun run;
    // 23:00 at offset -02:00 is already 01:00 on 1 February in UTC, and month 2 is not in the
    // list, so Snow is hidden.
    for (const auto& [now, isShown] : {std::pair{"2027-01-31T23:00Z", true}, {"2027-01-31T23:00-02:00", false}}) {
        run.Play(fmt::format("relaunch --now {}", now));
        run.Enter(R"({"name": "Snow", "GameEventActive": {"monthGameEvents": [{"month": 12}, {"month": 1}]}},
            {"name": "Elsewhere"}, {"name": "Mac", "OSXHandler": {}},
            {"MarketView": {"typeOfCurrentDevice": ["googlePlay"], "disactiveElements": ["#Elsewhere"]}})");
        run.Play(fmt::format("wait 0.1\nexpect active:Snow {}\nexpect active:Elsewhere false\nexpect active:Mac false",
                             isShown));
    }
}

TEST(CustomResourceLoader, ShowsOneObjectAlsoAfterAnUnload) {
    TestRun run;
    run.Write("resources/Crate.json", "{}");
    run.Enter(R"({"position": [1, 2, 3], "Pool": {}, "CustomResourceLoader": {"resourceLink": "Crate", "pool": "."}})");
    const Ref<CustomResourceLoader> loader = Scene::Find<CustomResourceLoader>();
    loader->Load();
    // A second Load must not add another child, and neither must the Load that follows the Unload.
    loader->Load();
    loader->Unload();
    EXPECT_FALSE(Scene::FindNamed("Crate"));
    loader->Load();
    EXPECT_EQ(loader->Owner().ChildCount(), 1);
    EXPECT_EQ(Scene::FindNamed("Crate")->Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace game
