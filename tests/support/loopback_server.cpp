/*
 * Runs an HTTP server on a thread of its own and answers from a table that the test fills through
 * Serve. Handlers and test share the replies, the recorded requests and the end flag, all under
 * one mutex. The destructor first releases delayed answers, then stops the server and joins its
 * thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_support {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the delay, so a test can see a request that is still waiting for its
        // answer.
        requests.push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
        // A copy, because the wait below gives up the lock and Serve may replace the entry
        // meanwhile.
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        ended.wait_for(lock, reply.delay, [this] { return hasEnded; });

        response.status = reply.status;
        if (!reply.isCutShort) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          // The full size is announced but half is written: of 10
                                          // bytes, 5 go out, and returning false then aborts the
                                          // response.
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool hasEnded = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    // Declared last, hence destroyed first, while the server and mutex it uses still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->Answer(request, response);
    };
    state->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding before the thread starts fixes the port, so Address can read it without the lock.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) {
        throw std::runtime_error("Cannot listen on 127.0.0.1");
    }
    state->listener = std::jthread([this] { state->server.listen_after_bind(); });
    // A stop that comes before the server runs is lost.
    while (!state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state->mutex);
        // Set under the mutex, so that a handler about to wait cannot miss it; otherwise the join
        // could last as long as the reply's delay.
        state->hasEnded = true;
    }
    state->ended.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->mutex);
    state->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

}  // namespace testing_support
