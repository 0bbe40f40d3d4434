/*
 * Loads a scene bundle from a local file, from a loopback web server or from the build settings,
 * then enters the scene. A bundle here is a zip with a single scene whose object name tells which
 * download it came from. The tests follow a bundle through its stages: one shared download, a copy
 * in memory, and a copy on disk filed under name and version that survives a relaunch. Failures
 * must reach every caller and leave nothing behind.
 */
#include "game/foundation/scene_loading.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/content/bundle.h"
#include "engine/content/content.h"
#include "game/startup/app_params.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing_support::LoopbackServer;

// The parts are the store, the app version and the bundle name.
constexpr const char* kPath = "/googlePlay/1.0.0/harbour";

std::string BundleWith(std::string_view objectName) {
    return WriteZip({{"scenes/TestHarbour.json", fmt::format(R"({{"children": [{{"name": "{}"}}]}})", objectName)}});
}

class SceneLoadingTest : public testing::Test {
protected:
    SceneLoadingTest() {
        run.Write("harbour.json",
                  R"({"type": "SceneSettings", "sceneName": "TestHarbour", "sceneBundleName": "harbour"})");
    }

    void Launch(std::string_view loadingType, int version = 1, std::string_view scene = "TestHarbour") {
        // The relaunch drops bundles held in memory, so a later load has to use the disk or the
        // server. The profile folder stays.
        run.Relaunch();
        run.Enter(fmt::format(R"({{"AssetBundleLoaderManager": {{"assetBundleLoaderSettings": [{{
            "sceneName": "{}", "loadingType": "{}", "serverAddress": "{}", "bundleVersion": {}}}]}}}})",
                              scene, loadingType, server.Address(), version));
    }

    /// Asks `count` times at once, and gives "+" for each success and "-" for each failure.
    std::string Load(std::size_t count = 1) {
        std::string outcomes;
        // Every request is made before the first frame runs, so they overlap and can share one
        // download.
        for (std::size_t index = 0; index < count; ++index) {
            AssetBundleLoaderManager::Instance()->LoadScene(
                Content::Load<SceneSettings>("harbour"), {}, [&] { outcomes += '+'; }, [&] { outcomes += '-'; });
        }
        // The limit is wall-clock time because the download does not follow the game's clock. On a
        // timeout the result is shorter than the count, and the caller's comparison fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (outcomes.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            run.RunFrame();
        }
        return outcomes;
    }

    std::string EnterHarbour() {
        run.Play("open TestHarbour");
        return Scene::Roots().back()->Name();
    }

    testing_support::TestRun run;
    LoopbackServer server;
};

TEST_F(SceneLoadingTest, ASceneOfABundleFileIsEnteredAfterFiveSecondsOfGameTime) {
    run.Write("streaming/AssetBundles/harbour", BundleWith("Crane"));
    Launch("local");
    EXPECT_EQ(Load(), "+");

    std::vector<float> progress;
    int ends = 0;
    SceneLoaderManager::Instance()->LoadScene(
        "TestHarbour", [&](float part) { progress.push_back(part); }, [&] { ++ends; });
    // The wait before entering is measured in game time, so these 6 seconds count for nothing.
    // After 4.9 more there is still no progress, and 0.3 later the scene is open.
    Time::SetScale(0);
    run.Wait(6);
    Time::SetScale(1);
    run.Wait(4.9);
    EXPECT_THAT(progress, testing::IsEmpty());
    run.Play("wait 0.3\nexpect scene TestHarbour\nexpect active:Crane true");
    EXPECT_TRUE(!progress.empty() && std::ranges::is_sorted(progress));
    EXPECT_EQ(ends, 1);
}

TEST_F(SceneLoadingTest, ADownloadIsSharedThenKeptThenCachedUntilItsVersionChanges) {
    server.Serve(kPath, {.body = BundleWith("First")});
    Launch("server");
    // Both callers succeed although the server sees only one request.
    EXPECT_EQ(Load(2), "++");
    EXPECT_EQ(Load(), "+");
    // The server now offers another body, but version 1 is on disk, so the old scene is entered
    // and the request count stays at 1. Raising the version to 2 brings the new one.
    server.Serve(kPath, {.body = BundleWith("Second")});
    Launch("server");
    EXPECT_EQ(Load(), "+");
    EXPECT_EQ(EnterHarbour(), "First");
    EXPECT_EQ(server.Requests().size(), 1);

    Launch("server", 2);
    EXPECT_EQ(Load(), "+");
    EXPECT_EQ(EnterHarbour(), "Second");
}

TEST_F(SceneLoadingTest, AClearedOrDamagedCopyIsDownloadedAgain) {
    server.Serve(kPath, {.body = BundleWith("First")});
    Launch("server");
    Load();
    EnterHarbour();
    server.Serve(kPath, {.body = BundleWith("Second")});
    AssetBundleLoaderManager::Instance()->Clear();
    EXPECT_EQ(Load(), "+");
    EXPECT_EQ(EnterHarbour(), "Second");
    EXPECT_FALSE(AssetBundleLoaderManager::GetSceneCaching(server.Address() + kPath));

    // Cutting the cached archive to 40 bytes makes it unreadable. It must be fetched again, which
    // is the third request after the first load and the one that followed Clear.
    std::filesystem::resize_file(run.Profile() / "bundles/harbour/1.zip", 40);
    Launch("server");
    EXPECT_EQ(Load(), "+");
    EXPECT_EQ(server.Requests().size(), 3);
}

TEST_F(SceneLoadingTest, ABadDownloadFailsKeepsNothingAndIsTriedAgain) {
    const std::string good = BundleWith("Crane");
    std::string flipped = good;
    // One changed bit behind the entry's name leaves the size of the archive as it was, so only a
    // check of the content can notice it.
    flipped[good.find(".json") + 15] ^= 1;
    // The cases are a wrong status with a good body, a connection cut short, half an archive, a
    // changed bit, an empty body, and two archives whose entry paths lead out of the target
    // folder.
    const LoopbackServer::Reply replies[] = {
        {.status = 404, .body = good},
        {.body = good, .isCutShort = true},
        {.body = good.substr(0, good.size() / 2)},
        {.body = flipped},
        {.body = ""},
        {.body = WriteZip({{"scenes/../../escape.json", "{}"}})},
        {.body = WriteZip({{"/escape.json", "{}"}})},
    };
    Launch("server");
    for (const LoopbackServer::Reply& reply : replies) {
        server.Serve(kPath, reply);
        // Both waiting callers must hear of the failure. The printed number is the index of the
        // reply.
        EXPECT_EQ(Load(2), "--") << &reply - replies;
        EXPECT_THAT(run.TakeErrors(), HasSubstr("\"harbour\" cannot be loaded"));
        // A bad download must not leave even the cache folder, or the next attempt could find a
        // broken copy.
        EXPECT_FALSE(std::filesystem::exists(run.Profile() / "bundles"));
    }
    server.Serve(kPath, {.body = good});
    EXPECT_EQ(Load(), "+");
    // The same good archive is refused when its content exceeds the limit given.
    EXPECT_THROW(ReadZip(good, /*sizeLimit=*/10), ZipError);
}

TEST_F(SceneLoadingTest, AMissingFileOrMissingSettingsFail) {
    // This replaces the fixture's settings, so the local loads look for a bundle file that does
    // not exist.
    run.Write("harbour.json", R"({"type": "SceneSettings", "sceneName": "TestHarbour", "sceneBundleName": "nowhere"})");
    Launch("local");
    EXPECT_EQ(Load(2), "--");
    run.TakeErrors();
    // The loader has settings for Elsewhere only, so the request for TestHarbour finds none and
    // fails. With matching settings the same request succeeds.
    Launch("buildSettings", 1, "Elsewhere");
    EXPECT_EQ(Load(), "-");
    EXPECT_EQ(run.TakeErrors(), "Нет сцены с таким номером");
    Launch("buildSettings");
    EXPECT_EQ(Load(), "+");
}

TEST_F(SceneLoadingTest, TheAddressNamesTheStoreAndANameCannotLeaveTheCache) {
    Launch("server");
    *VynAppParamsInside::inner_id = "runner.amazon.1";
    // Nothing is served here, so the outcome is ignored. Only the requested path matters, and its
    // first part follows the app id.
    Load();
    EXPECT_EQ(server.Requests().at(0).path, "/amazon/1.0.0/harbour");
    // The bundle name becomes part of a path in the cache, so one that climbs out of it must be
    // refused with an error.
    EXPECT_THAT(BundleLoad::FromWeb("../preferences", 1, server.Address()).Error(), HasSubstr("leave the cache"));
}

}  // namespace
}  // namespace game
