/*
 * Answers web requests for configuration and time from local data. On waking, the component
 * registers one function for each host name, and each function picks its answer by path and
 * returns code 404 for the rest.
 */
#include "engine/platform/data_folders.h"
#include "engine/platform/date_time.h"
#include "engine/platform/web_request.h"
#include "engine/scene/component.h"
#include "game/foundation/loose_json.h"
#include "game/startup/app_params.h"

namespace standins {
namespace {

using namespace engine;
using game::LooseJson;

constexpr int kNotFound = 404;
// Must agree with the "-05:00" that ServeClock writes. The offset is fixed, without daylight
// saving: 17:00 UTC is given as 12:00 all year.
constexpr int kEasternOffsetHours = -5;

/// Gives the providers that were asked for, as they stand in the shipped document.
WebResponse AnswerConfigRequest(const WebQuery& query) {
    const Json request = LooseJson::Parse(query.body);
    const Json shipped = LooseJson::Parse(ReadShippedFile(game::VynAppParamsInside::kDefaultConfigFile));
    Json answer = Json::Members();
    for (const Json& option : LooseJson::Items(LooseJson::Member(request, "configs"))) {
        const std::string provider = LooseJson::Text(LooseJson::Member(option, "provider"));
        // The shipped entry is copied whole under its provider's name, so the answer has the same
        // form as the shipped document.
        answer.Set(provider, LooseJson::Member(shipped, provider));
    }
    return {.body = answer.Dump()};
}

WebResponse ServeConfig(const std::string& path, const WebQuery& query) {
    if (path == "/api/v1/get-config" && query.method == WebQuery::Method::Post) {
        return AnswerConfigRequest(query);
    }
    if (path == "/admin/files/check_connection.html") {
        // The text matters only in not being empty, since ReachabilityStandIn takes an empty body
        // for a failure.
        return {.body = "ok"};
    }
    return {.code = kNotFound};
}

WebResponse ServeClock(const std::string& path, const WebQuery&) {
    if (path != "/api/json/est/now") {
        return {.code = kNotFound};
    }
    const DateTime eastern = DateTime::UtcNow() + TimeSpan::FromHours(kEasternOffsetHours);
    return {.body = Json(Json::Members{{"currentDateTime", eastern.ToIsoString() + "-05:00"}}).Dump()};
}

/// Answers for "standin://config" and "standin://clock".
class WebStandIns final : public Component {
private:
    void OnWake() override {
        AddWebStandIn("config", ServeConfig);
        AddWebStandIn("clock", ServeClock);
    }
};

const Registration<WebStandIns> registration;

}  // namespace
}  // namespace standins
