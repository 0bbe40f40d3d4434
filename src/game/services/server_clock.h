#pragma once

#include <functional>
#include <string>

#include "engine/platform/android.h"
#include "engine/platform/date_time.h"
#include "game/prelude.h"

namespace game {

/// An answer of the clock service.
struct ServerTime {
    /// A member of another kind than its field is passed over.
    static ServerTime From(const Json& answer);

    std::string id;
    std::string currentDateTime;
    std::string utcOffset;
    bool isDayLightSavingsTime = false;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    std::string currentFileTime;
    int ordinalDate = 0;
    std::string serviceResponse;
};

class IDateTimeUTCRequestManager {
public:
    virtual std::string URL() const = 0;
    virtual void Request() = 0;

protected:
    ~IDateTimeUTCRequestManager() = default;
};

/// A date that the player cannot move by setting the device's clock. It does not advance by itself: it is the instant
/// of the last good answer or, before any, the device's time when the component woke.
class DateTimeUTCRequestManager final : public Component, public IDateTimeUTCRequestManager {
public:
    static void Describe(Schema<DateTimeUTCRequestManager>& schema);

    static inline RunLocal<Ref<DateTimeUTCRequestManager>> instance;
    /// With the new date, whenever an answer has been applied.
    static inline StaticEvent<DateTime> onSendDate;

    /// In UTC. Throws when there is no clock.
    static DateTime CurrentDateTime();
    /// Whether a server's date has arrived in this run.
    static bool IsLoadedConfig() { return *isLoadedConfig; }
    /// Time::RealNow at the last one.
    static float ConfigLoadTimeSinceStartup() { return *configLoadTime; }

    std::string URL() const override { return baseAddress + url; }
    /// Asks for the date without blocking. A failure is logged and changes nothing.
    void Request() override;
    /// Appends the parameters to an address as a percent-encoded query.
    static std::string SetRequestParametres(std::string address, const TextMap& parameters);

private:
    static constexpr const char* url = "/api/json/est/now";

    void OnWake() override;
    void OnStart() override { Request(); }
    /// The callback gets the empty text after a failure.
    Routine GetRequest(std::string api, TextMap parameters, std::function<void(const std::string&)> callback);
    void GetServerTime(const std::string& response);

    std::string baseAddress;

    DateTime currentDateTime;
    ServerTime serverTime;
    static inline RunLocal<bool> isLoadedConfig;
    static inline RunLocal<float> configLoadTime;
};

}  // namespace game
