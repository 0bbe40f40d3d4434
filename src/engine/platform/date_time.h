#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time, to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMilliseconds(std::int64_t count) { return TimeSpan(count); }
    /// These round to the millisecond, and throw std::out_of_range for a length that is not finite or far too long.
    static TimeSpan FromSeconds(double count);
    static TimeSpan FromMinutes(double count);
    static TimeSpan FromHours(double count);
    static TimeSpan FromDays(double count);
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }

    /// The parts of the span as a clock shows them, truncated towards zero. All are negative in a negative span.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;

    constexpr std::int64_t TotalMilliseconds() const { return milliseconds; }
    double TotalSeconds() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds + other.milliseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds - other.milliseconds); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t count) : milliseconds(count) {}

    std::int64_t milliseconds = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time as a calendar and a clock show it.
struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A date and time in the years 1 to 9999, to the millisecond. It carries no time zone: the caller knows whether it is
/// local or UTC. Arithmetic that leaves the range throws std::out_of_range.
class DateTime {
public:
    /// The smallest date: 1 January of year 1, 00:00.
    constexpr DateTime() = default;
    /// Throws std::out_of_range when the parts form no date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return {}; }
    /// Nothing when the parts form no date.
    static std::optional<DateTime> FromParts(const DateParts& parts);
    /// Reads ISO 8601 ("2026-03-07", "2026-03-07T14:05-05:00", "2026-03-07 14:05:09.250Z") and gives UTC. A text
    /// without an offset is local time.
    static std::optional<DateTime> ParseToUtc(std::string_view text);
    /// Reads exactly what ToString writes.
    static std::optional<DateTime> ParseDefaultForm(std::string_view text);

    /// The device's clock. In a run with a simulated date it starts there and advances with the run's real time.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    DateParts Parts() const;
    int Year() const { return Parts().year; }
    int Month() const { return Parts().month; }
    int Day() const { return Parts().day; }
    int Hour() const { return Parts().hour; }
    int Minute() const { return Parts().minute; }
    int Second() const { return Parts().second; }
    int Millisecond() const { return Parts().millisecond; }
    DayOfWeek Weekday() const;
    /// The midnight at which this day began.
    DateTime Date() const;

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Between UTC and the device's time zone (the TZ variable, else the system's). The result is kept in range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "03/07/2026 14:05:09", month first.
    std::string ToString() const;
    /// "2026-03-07T14:05:09".
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    constexpr TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static DateTime Clamped(TimeSpan sinceYearOne);

    TimeSpan sinceYearOne;
};

}  // namespace engine
