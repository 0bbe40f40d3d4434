#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "game/prelude.h"

namespace game {

/// The dates of the weekly competition. They carry no time zone, and each is the smallest date until it is set.
class TimerData final : public DataAsset {
public:
    static void Describe(Schema<TimerData>& schema);

    const std::string& Id() const { return id; }
    bool HasStarted() const { return Value() != DateTime::MinValue(); }
    /// By the device's local clock.
    TimeSpan TimeLeft() const { return Value() - DateTime::Now(); }

    /// The end of the week.
    DateTime Value() const;
    void SetValue(DateTime date);
    /// When the rivals last gained points.
    DateTime LastUserUpdatTime() const;
    void SetLastUserUpdatTime(DateTime date);
    /// The start of the week.
    DateTime LastRankUpdateTime() const;
    void SetLastRankUpdateTime(DateTime date);

    Event<> OnValueChache;

private:
    std::string id;
};

}  // namespace game
