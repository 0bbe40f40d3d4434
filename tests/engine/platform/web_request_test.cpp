/*
 * Checks web requests against a server on this machine, so no test needs a network. A test first
 * tells the server what to serve, then sends a query and looks at the response and, where it
 * matters, at what the server received. Failures come back as a filled error field and are not
 * thrown.
 */
#include "engine/platform/web_request.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackServer;

class WebRequestTest : public testing::Test {
protected:
    testing_support::TestRun run;

    static WebResponse Send(WebQuery query) { return WebRequest(std::move(query)).Wait(); }

    // Declared after the run, the server is destroyed before it.
    LoopbackServer server;
};

TEST_F(WebRequestTest, PostsABodyWithHeaders) {
    server.Serve("/config", {.body = "answer"});
    const WebResponse response = Send({.url = server.Address() + "/config",
                                       .method = WebQuery::Method::Post,
                                       .body = "question",
                                       .headers = {{"Content%20Type", "application/json"}}});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "answer");
    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "question");
    // The name arrives exactly as given; its %20 is not decoded on the way.
    EXPECT_EQ(request.headers.at("Content%20Type"), "application/json");
}

TEST_F(WebRequestTest, AnErrorStatusKeepsItsCodeAndBody) {
    server.Serve("/", {.status = 502, .body = "away"});
    const WebResponse response = Send({.url = server.Address()});
    EXPECT_EQ(response.code, 502);
    EXPECT_EQ(response.body, "away");
    EXPECT_NE(response.error, "");
}

TEST_F(WebRequestTest, EveryBrokenExchangeEndsInAnErrorWithoutABody) {
    server.Serve("/slow", {.delay = 1h});
    server.Serve("/cut", {.body = std::string(1000, 'x'), .isCutShort = true});
    server.Serve("/long", {.body = std::string(1000, 'x')});
    const WebQuery queries[] = {
        {.url = server.Address() + "/slow", .timeoutSeconds = 0.05f},
        {.url = server.Address() + "/cut"},
        {.url = server.Address() + "/long", .sizeLimit = 999},
        {.url = LoopbackServer::RefusingAddress()},
        {.url = "file:///etc/passwd"},
        {.url = "error/api"},
        {.url = "standin://nobody/api"},
    };
    for (const WebQuery& query : queries) {
        const WebResponse response = Send(query);
        EXPECT_NE(response.error, "") << query.url;
        EXPECT_EQ(response.body, "") << query.url;
        // Just the first query sets a timeout, so it alone must be marked as timed out.
        EXPECT_EQ(response.timedOut, query.timeoutSeconds > 0) << query.url;
    }
}

TEST_F(WebRequestTest, AnAbandonedRequestDoesNotWaitForItsAnswer) {
    server.Serve("/", {.delay = 1h});
    // The request is a temporary, destroyed at the end of this statement. Its destructor must give
    // up the exchange; waiting for it would hold the test for an hour.
    EXPECT_FALSE(WebRequest({.url = server.Address()}).IsDone());
}

TEST_F(WebRequestTest, StandInsAnswerAtOnceUnlessOffline) {
    AddWebStandIn("clock", [](const std::string& path, const WebQuery&) { return WebResponse{.body = path}; });
    const WebRequest request({.url = "standin://clock/api/now"});
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Wait().body, "/api/now");

    Device::SetReachability(NetworkReachability::NotReachable);
    EXPECT_NE(Send({.url = "standin://clock/api/now"}).error, "");
    EXPECT_NE(Send({.url = server.Address()}).error, "");
    // Offline, a request fails before anything is sent to the server.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace engine
