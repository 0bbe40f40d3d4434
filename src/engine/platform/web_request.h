#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What a request sends, and its limits.
struct WebQuery {
    enum class Method { Get, Post };

    static constexpr std::size_t kUsualSizeLimit = 8 << 20;

    /// http, https (verified) or "standin://HOST/PATH". Anything else ends in an error.
    std::string url;
    Method method = Method::Get;
    std::string body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// For the whole request, by the wall clock; 0 sets no limit. A stalled connection always ends in the end.
    float timeoutSeconds = 0;
    /// A longer answer ends in an error.
    std::size_t sizeLimit = kUsualSizeLimit;
};

struct WebResponse {
    static constexpr int kOk = 200;

    /// The status of the answer; 0 when none came.
    int code = kOk;
    /// Also kept for an error status; empty when the transfer broke off.
    std::string body = {};
    /// Empty after a success. Set for a network failure, a time-out and every status from 400 up.
    std::string error = {};
    bool timedOut = false;
};

/// A request that starts when it is made and advances on its own. Destroying it abandons it.
///
///     WebRequest request({.url = address});
///     while (!request.IsDone()) { co_await NextFrame(); }
class WebRequest {
public:
    explicit WebRequest(WebQuery query);
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone() const;
    /// The part of the answer that has arrived, from 0 to 1.
    float Progress() const;
    /// The outcome. Until the request is done this sleeps, so a caller that must not block polls IsDone first.
    const WebResponse& Wait() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Answers this run's requests for "standin://HOST/PATH" in process, at once and on the main thread. `path` starts with
/// its slash. Stand-ins too are out of reach while the device is offline.
using WebStandIn = std::function<WebResponse(const std::string& path, const WebQuery& query)>;
void AddWebStandIn(const std::string& host, WebStandIn standIn);

}  // namespace engine
