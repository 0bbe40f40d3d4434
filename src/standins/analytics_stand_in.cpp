/*
 * Writes analytics calls to a file as lines of JSON and passes event names on to whoever listens.
 * The offered methods pack their arguments into members for Record, which puts the time and the
 * call's name in front and hands the finished line to Append. The two logging methods for events
 * raise onEvent after recording, and since Record catches runtime errors, a full disk does not
 * keep the event from its listeners.
 */
#include "standins/analytics_stand_in.h"

#include <fstream>

#include "engine/platform/data_folders.h"
#include "engine/platform/date_time.h"
#include "engine/platform/files.h"

namespace standins {
namespace {

using Text = const std::string&;

Json AsJson(const TextMap& map) {
    return Json::Members(map.begin(), map.end());
}

}  // namespace

void AnalyticsStandIn::Describe(Schema<AnalyticsStandIn>& schema) {
    schema.Field("sizeLimit", &AnalyticsStandIn::sizeLimit);
}

void AnalyticsStandIn::OnWake() {
    Become("com.kuvo.engineanalytic.EngineAnalytic");
    Offer("logEvent", [this](Text name) {
        Record("logEvent", {{"event", name}});
        onEvent(name);
    });
    Offer("logEventWithData", [this](Text name, const TextMap& data) {
        Record("logEventWithData", {{"event", name}, {"data", AsJson(data)}});
        onEvent(name);
    });
    Offer("setCustomData", [this](const TextMap& data) { Record("setCustomData", {{"data", AsJson(data)}}); });
    Offer("logRevenue", [this](Text product, float price, int quantity) {
        Record("logRevenue", {{"product", product}, {"price", price}, {"quantity", quantity}});
    });
    // The receipt is a proof of purchase, and stays out of the file.
    Offer("logRevenueWithData", [this](Text product, float price, int quantity, Text type, Text, const TextMap& data) {
        Record(
            "logRevenueWithData",
            {{"product", product}, {"price", price}, {"quantity", quantity}, {"type", type}, {"data", AsJson(data)}});
    });
    OfferUserProperties();
}

void AnalyticsStandIn::OfferUserProperties() {
    // The lambdas outlive the loop but copy only the pointer, which is enough because string
    // literals last for the whole run.
    for (const char* call : {"setUserProperty", "setOnceUserProperty", "appendUserProperty", "prependUserProperty"}) {
        Offer(call, [this, call](Text property, const TextMap& value) {
            Record(call, {{"property", property}, {"value", AsJson(value)}});
        });
    }
    for (const char* call : {"unsetUserProperty", "setUserProperties"}) {
        Offer(call, [this, call](Text property) { Record(call, {{"property", property}}); });
    }
    for (const char* call : {"applyUserProperties", "clearUserProperties"}) {
        Offer(call, [this, call] { Record(call, {}); });
    }
    Offer("addUserProperty", [this](Text property, int amount) {
        Record("addUserProperty", {{"property", property}, {"amount", amount}});
    });
}

void AnalyticsStandIn::Record(const std::string& call, Json::Members details) {
    details.insert(details.begin(), {{"time", DateTime::UtcNow().ToIsoString() + "Z"}, {"call", call}});
    try {
        Append(Json(std::move(details)).Dump() + "\n");
    } catch (const std::runtime_error& failure) {
        // The flag is set by the first failure, so later ones are silent, though each record still
        // tries to write.
        if (!std::exchange(hasWarned, true)) {
            Log::Warning(std::string("Analytics are not being recorded: ") + failure.what());
        }
    }
}

void AnalyticsStandIn::Append(const std::string& line) const {
    namespace fs = std::filesystem;
    const fs::path file = WritableDataFolder() / kFile;
    fs::create_directories(file.parent_path());
    // Moves the file aside before the line that would take it over the limit. At the default of
    // 262144 bytes, a file of 262100 and a line of 100 make 262200, so the line starts a new file.
    // A line longer than the limit is still written whole.
    if (fs::exists(file) && std::cmp_greater(fs::file_size(file) + line.size(), sizeLimit)) {
        fs::rename(file, WritableDataFolder() / kOlderFile);
    }
    // The flush brings a write error to light while the stream can still be tested, and binary
    // mode keeps each line end at the one byte counted above.
    if (!(std::ofstream(file, std::ios::app | std::ios::binary) << line << std::flush)) {
        throw FileError(file.string() + " cannot be written");
    }
}

namespace {

const Registration<AnalyticsStandIn> registration;

}  // namespace
}  // namespace standins
