#pragma once

#include <cstdint>

#include "standins/plugin_stand_in.h"

namespace standins {

/// Appends each call to a file in the save folder, as one JSON object a line. A full file replaces the one before it.
class AnalyticsStandIn final : public PluginStandIn {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kOlderFile = "analytics.older.jsonl";

    static void Describe(Schema<AnalyticsStandIn>& schema);

    /// With the name of each event. This is how ads are asked for.
    Event<std::string> onEvent;

private:
    void OnWake() override;
    void OfferUserProperties();
    void Record(const std::string& call, Json::Members details);
    void Append(const std::string& line) const;

    /// Of each of the two files, in bytes.
    int sizeLimit = 256 * 1024;
    bool hasWarned = false;
};

}  // namespace standins
