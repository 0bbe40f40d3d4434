/*
 * Fetches the current date from a web service and keeps it for the game. Waking stores the
 * device's UTC time as a stand-by, and starting sends the request; GetRequest waits for the answer
 * frame by frame and passes the text to GetServerTime. Only a readable date replaces the stored
 * one, marks the clock as loaded and is announced through onSendDate.
 */
#include "game/services/server_clock.h"

#include <fmt/format.h>

#include "engine/platform/web_request.h"
#include "game/foundation/loose_json.h"
#include "game/foundation/singleton.h"

namespace game {
namespace {

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter such as é becomes %C3%A9.
// The cast to unsigned char keeps bytes above 0x7F from counting as negative numbers.
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        encoded += kUnreserved.find(byte) != std::string_view::npos
                       ? std::string(1, byte)
                       : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace

ServerTime ServerTime::From(const Json& answer) {
    const auto text = [&](std::string_view name) { return LooseJson::Text(LooseJson::Member(answer, name)); };
    return {.id = text("id"),
            .currentDateTime = text("currentDateTime"),
            .utcOffset = text("utcOffset"),
            .isDayLightSavingsTime = LooseJson::Bool(LooseJson::Member(answer, "isDayLightSavingsTime")),
            .dayOfTheWeek = text("dayOfTheWeek"),
            .timeZoneName = text("timeZoneName"),
            .currentFileTime = text("currentFileTime"),
            .ordinalDate = LooseJson::Int(LooseJson::Member(answer, "ordinalDate")),
            .serviceResponse = text("serviceResponse")};
}

void DateTimeUTCRequestManager::Describe(Schema<DateTimeUTCRequestManager>& schema) {
    schema.Field("baseAddress", &DateTimeUTCRequestManager::baseAddress);
}

DateTime DateTimeUTCRequestManager::CurrentDateTime() {
    if (!*instance) {
        Log::Error("ОБъект DateTimeUTCRequestManager не создан");
    }
    return (*instance)->currentDateTime;
}

// The device's time is set before the instance is claimed, so CurrentDateTime has a value to give
// as soon as the clock can be found.
void DateTimeUTCRequestManager::OnWake() {
    currentDateTime = DateTime::UtcNow();
    ClaimInstance(*instance, *this);
}

void DateTimeUTCRequestManager::Request() {
    StartRoutine(GetRequest("", {}, [this](const std::string& response) { GetServerTime(response); }));
}

// The first parameter is joined with '?' and later ones with '&', since the address then holds a
// '?'. With x=1 followed by y=2, "host/now" becomes "host/now?x=1&y=2"; an address that already
// has a query is continued with '&'.
std::string DateTimeUTCRequestManager::SetRequestParametres(std::string address, const TextMap& parameters) {
    for (const auto& [key, value] : parameters) {
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += PercentEncoded(key) + "=" + PercentEncoded(value);
    }
    return address;
}

// The parameters are taken by value because the routine goes on after the caller's temporaries are
// gone; references would dangle after the first wait.
Routine DateTimeUTCRequestManager::GetRequest(std::string api, TextMap parameters,
                                              std::function<void(const std::string&)> callback) {
    constexpr int kBadRequest = 400;
    constexpr int kBadGateway = 502;

    const WebQuery query{.url = SetRequestParametres(URL() + api, parameters)};
    const WebRequest request(query);
    // Even an answer that is there at once comes a frame later: a listener may well ask again.
    do {
        co_await NextFrame();
    } while (!request.IsDone());

    const WebResponse& response = request.Wait();
    // The two codes only choose what is logged, here the body with the service's explanation. What
    // the callback receives depends on response.error.
    if (response.code == kBadRequest || response.code == kBadGateway) {
        Log::Info("[Webrequest] error " + response.body);
    } else if (!response.error.empty()) {
        Log::Info(fmt::format("[Webrequest] error on url={}; error={}", query.url, response.error));
    } else {
        Log::Info("[Webrequest] successful=" + response.body);
    }
    callback(response.error.empty() ? response.body : "");
}

// An empty text, the sign of a failed request, leaves everything as it was. An answer without a
// readable date does replace serverTime, but the date and the loaded mark stay.
void DateTimeUTCRequestManager::GetServerTime(const std::string& response) {
    if (response.empty()) {
        return;
    }
    serverTime = ServerTime::From(LooseJson::Parse(response));
    const std::optional<DateTime> date = DateTime::ParseToUtc(serverTime.currentDateTime);
    if (!date) {
        Log::Warning(fmt::format("The answer of {} holds no date in \"currentDateTime\"", URL()));
        return;
    }
    currentDateTime = *date;
    *isLoadedConfig = true;
    *configLoadTime = static_cast<float>(Time::RealNow());
    // Comes last, so a listener that asks CurrentDateTime or IsLoadedConfig already sees the new
    // state.
    onSendDate(*date);
}

namespace {

const Registration<DateTimeUTCRequestManager> registration;

}  // namespace
}  // namespace game
