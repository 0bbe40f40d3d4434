#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A real web server on 127.0.0.1 for as long as it lives. A path without a reply answers 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body = {};
        /// Waits this long before answering, or until the server ends.
        std::chrono::milliseconds delay{0};
        /// Announces the whole body, sends half and drops the connection.
        bool isCutShort = false;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    std::string Address() const;
    /// Sets the reply to every later GET or POST of a path such as "/api/time".
    void Serve(const std::string& path, Reply reply);
    /// Everything received so far, oldest first.
    std::vector<Request> Requests() const;

    /// An address at which connections are refused.
    static std::string RefusingAddress() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace testing_support
