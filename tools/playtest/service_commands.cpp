// What the game has told the outside world.

#include <fmt/format.h>

#include <sstream>

#include "engine/platform/data_folders.h"
#include "game/foundation/loose_json.h"
#include "playtest/command.h"
#include "standins/analytics_stand_in.h"

namespace playtest {
namespace {

using engine::Json;
using game::LooseJson;

// Reads the file afresh on each call, one JSON record to a line, and keeps the order of the file,
// on which both keys below build.
std::vector<Json> RecordedEvents() {
    const char* file = standins::AnalyticsStandIn::kFile;
    // A missing file counts as one with no events.
    std::istringstream lines(engine::DataFileExists(file) ? engine::ReadDataFile(file) : "");
    std::vector<Json> events;
    for (std::string line; std::getline(lines, line);) {
        // Records without an event entry are dropped here, which is why the callers can use
        // At("event") without asking first.
        if (Json record = LooseJson::Parse(line); record.Find("event")) {
            events.push_back(std::move(record));
        }
    }
    return events;
}

// Repeats stay in: jump, land, jump gives "jump,land,jump". With no events the answer is empty
// text.
const Key events("events", "the names of the analytics events recorded in the save folder, comma-separated",
                 [](Player&, const std::string&) {
                     std::vector<std::string> names;
                     for (const Json& record : RecordedEvents()) {
                         names.push_back(record.At("event").AsString());
                     }
                     return fmt::to_string(fmt::join(names, ","));
                 });

const Key event("event:NAME", "the data of the latest analytics event of that name, as JSON; none if there was none",
                [](Player&, const std::string& name) {
                    std::string data = "none";
                    for (const Json& record : RecordedEvents()) {
                        if (record.At("event").AsString() == name) {
                            // Each match overwrites the one before, so the last in the file
                            // remains. An event recorded without data gives {}, which keeps it
                            // apart from none.
                            data = record.Find("data") ? record.At("data").Dump() : "{}";
                        }
                    }
                    return data;
                });

}  // namespace
}  // namespace playtest
