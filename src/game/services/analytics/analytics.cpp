/*
 * Builds the game's events and routes them to one shared logger, which can be swapped without the
 * callers noticing. Analytics names the standard events and adds the stored location to those of a
 * level, then hands them to AnaliticsBridge. Separately, a shared table keeps words by key, which
 * Parameters can fill or blank as a set. Those words join an event only when a caller adds them to
 * its data.
 */
#include "game/services/analytics/analytics.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/format.h"
#include "engine/platform/unicode.h"
#include "game/foundation/device_detector.h"
#include "game/gameflow/level_progress.h"
#include "game/services/analytics/event_manager.h"

namespace game {
namespace {

// A TextMap is a sequence of pairs that does not itself refuse a repeated key, so code that needs
// unique keys asks here first.
bool Holds(const TextMap& dict, const std::string& key) {
    return std::ranges::any_of(dict, [&](const auto& entry) { return entry.first == key; });
}

void SendSessionEvent(const std::string& eventName) {
    if (!DeviceDetector::IsDesktop()) {
        AnaliticsBridge::LogEvent(eventName);
    }
}

void SendLevelEvent(const std::string& eventName, const TextMap& outcome = {}) {
    if (DeviceDetector::IsDesktop()) {
        return;
    }
    // Mission and level are stored counting from zero and reported counting from one: mission 0
    // with level 4 is sent as "1" and "5".
    const int mission = LocationInfoManager::Mission();
    TextMap data{{"Location", LocationInfoManager::CurrentLocationInfo()->locationName},
                 {"Mission", std::to_string(mission + 1)},
                 {"Level", std::to_string(LocationInfoManager::GetLevel(mission) + 1)}};
    // The outcome is appended without a check for repeated keys, so its keys must differ from the
    // three above.
    data.insert(data.end(), outcome.begin(), outcome.end());
    AnaliticsBridge::LogEventWithData(eventName, data);
}

TextMap Outcome(bool won, float points, float pointsForWin) {
    return {{"Result", won ? "Win" : "Lose"}, {"Points", FormatNumber(points) + "/" + FormatNumber(pointsForWin)}};
}

}  // namespace

void ConsoleAnalytics::LogEvent(const std::string& eventName) {
    Log::Info("[<color=green>Analytics</color>]:" + eventName);
}

// Puts each pair on its own line, such as "Level - 5", and passes the whole text through LogEvent
// so that it gets the same prefix.
void ConsoleAnalytics::LogEventWithData(const std::string& eventName, const TextMap& data) {
    std::string entries;
    for (const auto& [key, value] : data) {
        entries += fmt::format("{} - {}\n", key, value);
    }
    LogEvent(fmt::format("eventName : {};\ndata : {};", eventName, entries));
}

void KuvoCodeAnalytics::LogEvent(const std::string& eventName) {
    AnalyticsManager::EventManager::LogEvent(eventName);
}

void KuvoCodeAnalytics::LogEventWithData(const std::string& eventName, const TextMap& data) {
    AnalyticsManager::EventManager::LogEventWithData(eventName, data);
}

// Creates the console logger on first use, so events sent before the component wakes have
// somewhere to go. OnWake replaces the object, so the reference should not be kept.
IAnalyticsLogger& AnaliticsBridge::Logger() {
    if (!*analyticsLogger) {
        *analyticsLogger = std::make_unique<ConsoleAnalytics>();
    }
    return **analyticsLogger;
}

void AnaliticsBridge::OnWake() {
    Owner().KeepAcrossScenes();
    *analyticsLogger = std::make_unique<KuvoCodeAnalytics>();
    // These follow the change of logger, as they would otherwise go to the log. They also skip the
    // desktop check that the Analytics methods make.
    LogEvent("InitBalance");
    LogEvent("StartSession");
}

void Analytics::StartSession() {
    SendSessionEvent("session.start");
}

void Analytics::EndSession() {
    SendSessionEvent("session.end");
}

void Analytics::StartTutorial() {
    SendLevelEvent("TutorialStart");
}

void Analytics::StartLevel() {
    SendLevelEvent("Level_Start");
}

void Analytics::EndTutorial(bool won, float points, float pointsForWin) {
    SendLevelEvent("TutorialEnd", Outcome(won, points, pointsForWin));
}

void Analytics::EndLevel(bool won, float points, float pointsForWin) {
    SendLevelEvent("Level_End", Outcome(won, points, pointsForWin));
}

TextMap& AnalyticsDictionaryExtensions::TryAddWord(TextMap& dict, const std::string& key) {
    // Uses find so that asking for an unknown key does not create an empty word. A blank word
    // counts as missing, and the check for a repeated key comes before the insertion, so a throw
    // leaves dict unchanged.
    const auto word = analyticsKeys->find(key);
    if (word != analyticsKeys->end() && !IsBlank(word->second)) {
        if (Holds(dict, key)) {
            throw std::invalid_argument(fmt::format("The event already has the key \"{}\"", key));
        }
        dict.emplace_back(*word);
    }
    return dict;
}

TextMap& AnalyticsDictionaryExtensions::TryAddWords(TextMap& dict, const std::vector<std::string>& keys) {
    // If a later key throws, the words of the earlier keys stay in dict.
    for (const std::string& key : keys) {
        TryAddWord(dict, key);
    }
    return dict;
}

void Parameters::Pair::Describe(Schema<Pair>& schema) {
    schema.Field("Key", &Pair::Key);
    schema.Field("Value", &Pair::Value);
}

void Parameters::Describe(Schema<Parameters>& schema) {
    schema.Field("pairs", &Parameters::pairs);
}

void Parameters::SetParameters() const {
    for (const Pair& pair : pairs) {
        AnalyticsDictionaryExtensions::SetAnalyticsWord(pair.Key, pair.Value);
    }
}

void Parameters::UnsetParameters() const {
    for (const Pair& pair : pairs) {
        // Blanks the word instead of erasing it, which is enough for TryAddWord to pass over it.
        // This goes by key alone, so a word that something else set under the same key is blanked
        // too.
        AnalyticsDictionaryExtensions::SetAnalyticsWord(pair.Key, "");
    }
}

TextMap& Parameters::AddParams(TextMap& dict) const {
    for (const Pair& pair : pairs) {
        // The check sees pairs added earlier in this loop, so for a repeated key the first pair
        // wins. In SetParameters the last one does.
        if (!Holds(dict, pair.Key)) {
            dict.emplace_back(pair.Key, pair.Value);
        }
    }
    return dict;
}

namespace {

const Registration<AnaliticsBridge, Parameters> registration;

}  // namespace
}  // namespace game
