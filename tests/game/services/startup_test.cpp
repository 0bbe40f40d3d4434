/*
 * Tests start-up: the reading of the shipped files, the callbacks that wait for it, and the remote
 * configuration with its fallbacks. Small helpers build the JSON, which is written over the
 * shipped files before a scene with the bootstrap is entered. The RemoteConfig tests relaunch the
 * game against a loopback server and then read one value, whose text tells which source it came
 * from. Preferences last across those relaunches, and this is what makes the cache visible.
 */
#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "game/startup/bootstrap.h"
#include "game/startup/config_readers.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace {

using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing_support::LoopbackServer;
using testing_support::TestRun;

constexpr const char* kConfigPath = "/api/v1/get-config";

// Builds a complete, valid file. The é in the note is there to show what the request does with a
// character outside ASCII.
std::string AppConfig(const std::string& domain, const std::string& buildType = "release") {
    return R"({"qel": {"main_qel_domain": ")" + domain + R"(", "reserve_qel_domain": "r",
               "options": [{"provider": "offers", "note": "é"}]},
               "build_params": {"build_type": ")" +
           buildType + R"(", "inner_id": "i", "available_languages": []}})";
}

std::string Document(const std::string& config) {
    return R"({"vynex_behaviour": 1, "offers": {"version": "2", "config": )" + config + "}}";
}

// The source's name is the document's whole content, so reading "from" shows which document won.
std::string From(const std::string& source) {
    return Document(R"({"from": ")" + source + "\"}");
}

// Each row spoils one shipped file and expects the matching message, an exception out of the
// script and exit status 1.
TEST(Startup, AFaultyShippedFileIsNamedAndEndsTheProgram) {
    // Replaces the first occurrence in a valid file. The part must occur there, or replace throws.
    // Changing "reserve" to "x" renames the key to x_qel_domain, so the real one is reported
    // missing.
    const auto with = [](const std::string& part, const std::string& replacement) {
        std::string text = AppConfig("d");
        return text.replace(text.find(part), part.size(), replacement);
    };
    // Messages are compared to the letter, uneven spacing included, so rewording one in the game
    // means changing it here.
    const std::vector<std::array<std::string, 3>> cases{
        {"app_config.json", "[1", "In file app_config.json, key missing main_qel_domain"},
        {"app_config.json", AppConfig(""), "In file app_config.json, key main_qel_domain empty"},
        {"app_config.json", with("reserve", "x"), "In file app_config.json, key missing reserve_qel_domain"},
        {"app_config.json", with("build_type", "x"), "In file app_config.json, key missingbuild_type"},
        {"app_config.json", with(R"("i")", R"("")"), "In file app_config.json, key inner_id empty!"},
        {"app_config.json", with("[]", "3"), "In file app_config.json, key missing available_languages"},
        {"default_storage_config.json", "{}", "In file default_storage_config.json, key missing 'vynex_behaviour'"},
        {"qv_project.txt", "{}", "project_info field not found!\nMProjectInfo parsing was finished with error(s)!"},
        {"qv_builds.txt", R"({"build_params": [{"language": [], "bundle": "", "innerID": 1}]})",
         "MBuildParams.bundle = Empty field!\nMBuildParams.innerID = Incorrect input type!\n"
         "MBuildParams.platform = Not found!"},
    };
    for (const auto& [file, text, message] : cases) {
        TestRun run;
        Log::PrintNothing();
        run.Write("streaming/" + file, text);
        EXPECT_THROW(run.Play("boot\nwait 1"), std::runtime_error) << message;
        EXPECT_THAT(run.TakeErrors(), HasSubstr(message));
        EXPECT_EQ(Application::ExitStatus(), 1);
        // Faults in app_config.json stop the program before isInit is set; the other files fail
        // after that.
        EXPECT_EQ(*KuvoResourcesManager::isInit, !file.starts_with("app_config"));
    }
}

TEST(Startup, AMissingShippedFileEndsTheProgram) {
    TestRun run;
    // Keeps just the first content root, which leaves app_config.json nowhere to be found.
    run.Relaunch([](playtest::Settings& settings) { settings.run.contentRoots.resize(1); });
    Log::PrintNothing();
    run.Enter(R"({"KuvoResourcesManager": {}})");
    EXPECT_THAT(run.TakeErrors(), testing::StartsWith("VynConfigParser: Отсутствует файл app_config.json! "));
    EXPECT_EQ(Application::ExitStatus(), 1);
}

// Registers callbacks before, during and after start-up and enters the bootstrap twice.
TEST(Startup, EveryCallbackRunsOnceAndASecondBootstrapDoesNothing) {
    TestRun run;
    Log::PrintNothing();
    std::string order;
    KuvoResourcesManager::isInitPlugin([&] {
        order += "first ";
        // Registered while the callbacks are running, it has to wait until "second" is done, and
        // by then isInit must be set. The exception thrown after it counts as one error and does
        // not stop the others.
        KuvoResourcesManager::isInitPlugin([&] { order += *KuvoResourcesManager::isInit ? "nested " : "early "; });
        throw std::runtime_error("a faulty listener");
    });
    KuvoResourcesManager::isInitPlugin([&] { order += "second "; });
    const std::string bootstrap =
        R"({"template": "standins/all"}, {"KuvoResourcesManager": {"enableOneSignal": false}})";
    run.Enter(bootstrap);
    KuvoResourcesManager::isInitPlugin([&] { order += "late"; });
    run.Enter(bootstrap);
    run.RunFrames(2);

    EXPECT_EQ(order, "first second nested late");
    EXPECT_EQ(run.ErrorCount(), 1);
    EXPECT_EQ(run.Read("scene"), "Test2");
    // A count of one after two bootstraps shows that the second built nothing again.
    for (const char* name : {"StandIns", "VynConfigsParser", "GDPRController", "VynLogger"}) {
        EXPECT_EQ(Scene::FindAllNamed(name).size(), 1u) << name;
    }
    EXPECT_FALSE(Scene::FindNamed("OneSignal"));
}

// Serves a chosen reply, relaunches and reports which document the game ends up using.
class RemoteConfig : public testing::Test {
protected:
    void SetUp() override { run.Write("streaming/default_storage_config.json", From("shipped")); }

    /// A new launch, which has not asked for the document yet.
    void Launch(const std::string& address, const std::string& version = "1", const std::string& type = "release") {
        // The relaunch comes first, then the file, and the scene last, since entering it is what
        // reads the file.
        run.Relaunch([&](playtest::Settings& settings) { settings.run.version = version; });
        run.Write("streaming/app_config.json", AppConfig(address, type));
        run.Enter(R"({"template": "standins/all"}, {"KuvoResourcesManager": {}})");
    }
    // The first read in Source triggers the request, so the reply has to be in place and the
    // shorter timeout set before it.
    std::string After(const LoopbackServer::Reply& reply, const std::string& version = "1") {
        server.Serve(kConfigPath, reply);
        Launch(server.Address(), version);
        if (reply.delay.count() > 0) {
            *VEKStaticData::url_timeOut = 0.2f;
        }
        return Source();
    }
    static std::string Source() { return QelParseData::GetElement("from", "offers"); }

    // Declared before run, so it is destroyed after it and outlives the game that talks to it.
    LoopbackServer server;
    TestRun run;
};

// Compares the body as plain text, spacing included, with é sent as a question mark. The second
// read must not send another request.
TEST_F(RemoteConfig, TheRequestIsRightToTheByteAndSentOnce) {
    After({.status = 500});
    Source();
    const std::string id = run.Read("pref:uniqueID");
    EXPECT_EQ(id.size(), 36u);
    ASSERT_EQ(server.Requests().size(), 1u);
    const LoopbackServer::Request request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, R"({"mode": "live","uid": ")" + id + R"(", "configs":[{"provider":"offers","note":"?"}]})");
    EXPECT_THAT(request.headers, Contains(testing::Pair("Content%20Type", "application/json")));

    // An id holding quotes must be escaped, or it would end the JSON string early.
    Preferences().SetString("uniqueID", "a\",\"b");
    // The build type is compared with its case: "release" gives the mode live, but "Release" gives
    // test.
    Launch(server.Address(), "1", "Release");
    Source();
    EXPECT_THAT(server.Requests().back().body, testing::StartsWith(R"({"mode": "test","uid": "a\",\"b", )"));
}

// A good answer replaces the cached one, and every kind of failure falls back on the last good
// one.
TEST_F(RemoteConfig, FallsBackOnTheCacheAndThenOnTheShippedFile) {
    EXPECT_EQ(After({.status = 500}), "shipped");
    EXPECT_EQ(After({.body = From("first")}), "first");
    EXPECT_EQ(After({.body = From("second")}), "second");
    // Covers a bad status with a good body, bodies that are empty, not JSON, not an object or not
    // UTF-8, about a million unclosed brackets, a reply cut short, and one that takes 30 seconds
    // against a timeout of 0.2.
    const std::vector<LoopbackServer::Reply> failures{
        {.status = 503, .body = From("bad")},
        {.body = ""},
        {.body = "<html>"},
        {.body = "[1]"},
        {.body = "{\"\xff\": 1}"},
        {.body = std::string(1 << 20, '[')},
        {.body = From("bad"), .isCutShort = true},
        {.body = From("late"), .delay = std::chrono::seconds(30)},
    };
    for (const LoopbackServer::Reply& failure : failures) {
        EXPECT_EQ(After(failure), "second") << failure.body.substr(0, 80);
    }
    EXPECT_THAT(run.TakeLog(LogLevel::Info), Contains("timeOut превышен"));
    Launch(LoopbackServer::RefusingAddress());
    EXPECT_EQ(Source(), "second");

    // The cache belongs to the version that stored it, so version 2 starts from the shipped file
    // again.
    EXPECT_EQ(After({.status = 500}, "2"), "shipped");
    Preferences().SetString("default_storage_config", "damaged");
    EXPECT_EQ(After({.status = 500}, "2"), "shipped");
    EXPECT_EQ(run.ErrorCount(), 0);
}

// Checks the components and functions that read the configuration, mostly for values that are
// missing, of another type or out of range.
TEST_F(RemoteConfig, ReadersApplyWhatTheStandInServes) {
    run.Write("streaming/default_storage_config.json",
              Document(R"({"a": {"b": "'it's'", "n": 2.5}, "hello": {"EN": "Hi"}, "german": {"DE": "Hallo"},
                           "kind": "Off", "huge": 1e300})"));
    Launch("standin://config");
    // This key ends in "configs" and is not the one damaged in the test above. It is set before
    // the scene is entered, so the readers find it when they start.
    Preferences().SetString("default_storage_configs", Document(R"({"version": "7", "SessionRateBox": 3.9})"));
    run.Enter(R"({"template": "ui/canvas", "children": [
        {"name": "Known", "Text": {"text": "old"}, "QelTextChanger": {"qelDataKey": "hello"}},
        {"name": "Foreign", "Text": {"text": "old"}, "QelTextChanger": {"qelDataKey": "german"}},
        {"name": "Missing", "Text": {"text": "old"}, "QelTextChanger": {"qelDataKey": "no/such"}},
        {"name": "Version", "Text": {}, "ConfigVersionView": {}, "VekParser": {"information": {}},
         "CustomDataParser": {"dataLink": "a/n"}},
        {"name": "Matched", "Text": {}, "SuccessStringHandler": {"successEvent": {"call": "SetText", "value": "yes"}},
         "QelCustomDataSet": {"qelDataKey": "kind", "OnSetStringEvent": {"call": "InputStringAction"}}}]})");
    // A text with no entry for the current language is emptied, while a key that does not exist
    // leaves the old text alone.
    run.Play("wait 0.1\nexpect text:Known Hi\nexpect text:Foreign\nexpect text:Missing old\nexpect text:Version 7");
    run.Play("expect text:Matched yes");

    EXPECT_EQ(*VEKconfigsHandler::balancer_config, "");
    // The outer quotes are stripped and the one inside stays.
    EXPECT_EQ(QelParseData::GetElement("a/b", "offers"), "it's");
    EXPECT_EQ(QelParseData::GetElement("x/b", "offers"), "null");
    EXPECT_EQ(Scene::Find<CustomDataParser>()->GetElement(), "2.5");
    // The stored 3.9 is cut to 3, not rounded.
    EXPECT_EQ(VekParser::Instance()->information->sessionRateBox, 3);
    // 1e300 does not fit an int and is held at INT_MAX.
    EXPECT_EQ(VEKconfigsHandler::GetParamToInt("offers", "huge"), INT_MAX);
    EXPECT_EQ(VEKconfigsHandler::GetParamToString("offers", "x"), "null");
    // The missing "x" writes this one error; the missing path x/b above gives "null" without one.
    EXPECT_EQ(run.TakeErrors(), "Не найден \"x\" параметр");
}

}  // namespace
