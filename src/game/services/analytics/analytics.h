#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/android.h"
#include "game/prelude.h"

namespace game {

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEventWithData(const std::string& eventName, const TextMap& data) = 0;
};

/// Writes events to the log.
class ConsoleAnalytics final : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& eventName) override;
    void LogEventWithData(const std::string& eventName, const TextMap& data) override;
};

/// Hands events to the analytics plug-in.
class KuvoCodeAnalytics final : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& eventName) override;
    void LogEventWithData(const std::string& eventName, const TextMap& data) override;
};

/// These two drop every event.
class CustomCodeAnalytics : public IAnalyticsLogger {
public:
    void LogEvent(const std::string&) override {}
    void LogEventWithData(const std::string&, const TextMap&) override {}
};
class KuvoCodeAmplitudeAnalytics final : public CustomCodeAnalytics {};

/// The one entry for the game's events. They go to the log until the component wakes and to the plug-in from then on.
/// Every such component opens a session, so it belongs in a scene that is loaded once.
class AnaliticsBridge final : public Component {
public:
    static void LogEvent(const std::string& eventName) { Logger().LogEvent(eventName); }
    static void LogEventWithData(const std::string& eventName, const TextMap& data) {
        Logger().LogEventWithData(eventName, data);
    }

private:
    static IAnalyticsLogger& Logger();

    void OnWake() override;
    void OnApplicationQuit() override { LogEvent("EndSession"); }

    static inline RunLocal<std::unique_ptr<IAnalyticsLogger>> analyticsLogger;
};

/// The standard events. Those of a level describe the stored mission and level. Desktop builds send none.
class Analytics {
public:
    static void StartSession();
    static void EndSession();
    static void StartTutorial();
    static void StartLevel();
    /// With the checkpoints taken, and those needed to win.
    static void EndTutorial(bool won, float points, float pointsForWin);
    static void EndLevel(bool won, float points, float pointsForWin);
};

/// Words that one screen sets and later events carry, by key. They last for the run.
class AnalyticsDictionaryExtensions {
public:
    static void SetAnalyticsWord(const std::string& key, const std::string& word) { (*analyticsKeys)[key] = word; }
    static std::string GetAnalyticsWord(const std::string& key) { return (*analyticsKeys)[key]; }
    /// These pass over a key without a word, and throw for one that `dict` holds already.
    static TextMap& TryAddWord(TextMap& dict, const std::string& key);
    static TextMap& TryAddWords(TextMap& dict, const std::vector<std::string>& keys);

private:
    using Words = std::map<std::string, std::string>;

    static inline RunLocal<Words> analyticsKeys{Words{{"place", "start_offer"}}};
};

/// Words that are set together.
class Parameters final : public DataAsset {
public:
    struct Pair {
        static void Describe(Schema<Pair>& schema);

        std::string Key;
        std::string Value;
    };

    static void Describe(Schema<Parameters>& schema);

    void SetParameters() const;
    void UnsetParameters() const;
    /// Adds the pairs whose keys `dict` lacks.
    TextMap& AddParams(TextMap& dict) const;

private:
    std::vector<Pair> pairs;
};

}  // namespace game
