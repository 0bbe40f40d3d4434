#include "engine/platform/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <map>
#include <thread>

#include "engine/core/run.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr std::string_view kStandInScheme = "standin://";
constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kLongestSleepMilliseconds = 1000;
constexpr float kMillisecondsInSecond = 1000;

struct StandIns {
    std::map<std::string, WebStandIn> byHost;
};

// The deleter is a type without state, made from the release function given as a template
// argument. unique_ptr does not call it for a null handle.
template <typename Handle, auto kRelease>
using CurlHandle = std::unique_ptr<Handle, decltype([](Handle* handle) { kRelease(handle); })>;

WebResponse Failure(std::string error) {
    return {.code = 0, .error = std::move(error)};
}

// Status 400 and above counts as an error but keeps its code and body; an error that is already
// set is left alone.
WebResponse WithStatusChecked(WebResponse response) {
    if (response.error.empty() && response.code >= kFirstErrorStatus) {
        response.error = fmt::format("HTTP status {}", response.code);
    }
    return response;
}

WebResponse AskStandIn(const WebQuery& query) {
    const std::string address = query.url.substr(kStandInScheme.size());
    const std::string host = address.substr(0, address.find('/'));
    const auto& standIns = Service<StandIns>().byHost;
    const auto standIn = standIns.find(host);
    if (standIn == standIns.end()) {
        return Failure(fmt::format("There is no stand-in for \"{}\"", host));
    }
    return WithStatusChecked(standIn->second(address.substr(host.size()), query));
}

/// One exchange with a server, run on a thread of its own.
class Exchange {
public:
    Exchange(WebQuery sent, std::atomic<float>& reported) : query(std::move(sent)), progress(reported) {
        curl_easy_setopt(easy.get(), CURLOPT_URL, query.url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // A query that starts on https may not be redirected to plain http.
        curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR,
                         query.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1");
        // Keeps libcurl from using signals for its time-outs, which is unsafe in a program with
        // several threads.
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name look-up that hangs, and the time-out means nothing.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        // 2.5 seconds becomes 2500. Zero means no overall limit to libcurl, which leaves the
        // connection and stall limits below in force.
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS,
                         static_cast<long>(query.timeoutSeconds * kMillisecondsInSecond));
        curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        // Together these two end a transfer that stays under one byte per second for the stall
        // time, while a slow one that keeps moving may go on.
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
        if (query.method == WebQuery::Method::Post) {
            // libcurl does not copy these bytes, so they must come from the `query` member, which
            // lives until the exchange ends, and the size is given because a body may contain zero
            // bytes.
            curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, query.body.data());
            curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body.size()));
        }
        for (const auto& [name, value] : query.headers) {
            // The append returns the head of the list, so ownership is released to the call and
            // taken back from its result.
            headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_multi_add_handle(multi.get(), easy.get());
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    // The easy handle must leave the multi handle before either is cleaned up; this body runs
    // before the members are destroyed.
    ~Exchange() { curl_multi_remove_handle(multi.get(), easy.get()); }

    WebResponse Run(const std::stop_token& stop) {
        // curl_multi_wakeup may be called from another thread, so a stop request interrupts the
        // poll below instead of waiting for its sleep to run out.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
        int queued = 0;
        // There is no message if the loop ended before the transfer did, as after a stop request.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        return message ? Outcome(message->data.result) : Failure("The request was abandoned");
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* owner) {
        Exchange& self = *static_cast<Exchange*>(owner);
        if (self.body.size() + count > self.query.sizeLimit) {
            // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR, which
            // Outcome reports as an answer that is too long. A body of exactly sizeLimit bytes
            // still passes.
            return 0;
        }
        self.body.append(bytes, count);
        curl_off_t length = 0;
        curl_easy_getinfo(self.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server does not state it; progress then stays at 0 until the
        // request is done.
        if (length > 0) {
            self.progress = std::min(1.0F, static_cast<float>(self.body.size()) / static_cast<float>(length));
        }
        return count;
    }

    WebResponse Outcome(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) {
            return Failure(fmt::format("The answer is longer than {} bytes", query.sizeLimit));
        }
        if (result != CURLE_OK) {
            return {.code = 0, .error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
        }
        long code = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
        return WithStatusChecked({.code = static_cast<int>(code), .body = std::move(body)});
    }

    WebQuery query;
    std::atomic<float>& progress;
    std::string body;
    CurlHandle<curl_slist, curl_slist_free_all> headers;
    CurlHandle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    CurlHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

}  // namespace

// Lives on the heap so that the worker's reference stays valid when the WebRequest is moved.
// `worker` must stay the last member: it is destroyed first, and a jthread then requests a stop
// and joins before the promise and progress go away.
struct WebRequest::Transfer {
    std::promise<WebResponse> answer;
    std::shared_future<WebResponse> outcome = answer.get_future();
    std::atomic<float> progress = 0;
    std::jthread worker;
};

WebRequest::WebRequest(WebQuery query) : transfer(std::make_unique<Transfer>()) {
    if (Device::Reachability() == NetworkReachability::NotReachable) {
        transfer->answer.set_value(Failure("The network is not reachable"));
    } else if (query.url.starts_with(kStandInScheme)) {
        transfer->answer.set_value(AskStandIn(query));
    } else if (!query.url.starts_with("http://") && !query.url.starts_with("https://")) {
        transfer->answer.set_value(Failure(fmt::format("\"{}\" is not a web address", query.url)));
    } else {
        // A local static is initialised once even if several threads get here together, and before
        // the first worker uses libcurl.
        [[maybe_unused]] static const CURLcode kLibraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        transfer->worker = std::jthread([&shared = *transfer, query = std::move(query)](const std::stop_token& stop) {
            shared.answer.set_value(Exchange(query, shared.progress).Run(stop));
        });
    }
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

// A moved-from request has no transfer, so this, Progress and Wait must not be called on one.
bool WebRequest::IsDone() const {
    return transfer->outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

float WebRequest::Progress() const {
    return IsDone() ? 1 : transfer->progress.load();
}

// Blocks until the answer is set. The future is shared, so repeated calls give the same response,
// which the reference shows only while this request keeps its transfer.
const WebResponse& WebRequest::Wait() const {
    return transfer->outcome.get();
}

void AddWebStandIn(const std::string& host, WebStandIn standIn) {
    Service<StandIns>().byHost[host] = std::move(standIn);
}

}  // namespace engine
