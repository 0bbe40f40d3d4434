/*
 * Keeps dates as one number, the milliseconds since the start of year 1, and converts it to and
 * from calendar parts, text and the device's time zone. Parts are checked in FromParts, and the
 * scanner cuts texts into parts for it. Sums and zone shifts end in Clamped, which holds a date
 * within the years 1 to 9999. The present comes from the system clock or, in a simulated or dated
 * run, from a launch date plus the run's real time.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/run.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kMillisecondsInSecond = 1000;
constexpr int kSecondsInMinute = 60;
constexpr int kMinutesInHour = 60;
constexpr int kHoursInDay = 24;
constexpr int kLongestMonth = 31;
constexpr int kMonthsInYear = 12;
constexpr int kLastYear = 9999;
constexpr std::int64_t kSecond = kMillisecondsInSecond;
constexpr std::int64_t kMinute = kSecond * kSecondsInMinute;
constexpr std::int64_t kHour = kMinute * kMinutesInHour;
constexpr std::int64_t kDay = kHour * kHoursInDay;
// In milliseconds, about 3.2 million years. That is far below the 64-bit limit of about 9.2e18, so
// rounding to an integer cannot overflow, and the day count of such a span still fits an int.
constexpr double kLongestSpan = 1e17;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / chrono::January / 1;

constexpr TimeSpan SinceYearOne(chrono::sys_days day) {
    return TimeSpan::FromMilliseconds((day - kFirstDay).count() * kDay);
}

// A default sys_days is 1 January 1970, which lies 719162 days after the first day of year 1.
constexpr TimeSpan kSystemEpoch = SinceYearOne(chrono::sys_days());
// One millisecond before year 10000, so 9999-12-31 23:59:59.999.
constexpr TimeSpan kLastMoment =
    SinceYearOne(chrono::year(kLastYear + 1) / chrono::January / 1) - TimeSpan::FromMilliseconds(1);

TimeSpan FromUnits(double count, std::int64_t unit) {
    const double milliseconds = count * static_cast<double>(unit);
    // Written as a negated "less than" because comparisons with NaN are false: this form rejects
    // NaN together with the infinities.
    if (!(std::abs(milliseconds) < kLongestSpan)) {
        throw std::out_of_range(fmt::format("{} ms is no time span", milliseconds));
    }
    // Halves round away from zero: 0.0625 s is 62.5 ms and becomes 63, and -0.0625 s becomes -63.
    return TimeSpan::FromMilliseconds(std::llround(milliseconds));
}

/// How far the device's zone is ahead of UTC at a moment given in UTC.
TimeSpan ZoneOffset(TimeSpan sinceYearOne) {
    const std::time_t moment = (sinceYearOne - kSystemEpoch).TotalMilliseconds() / kSecond;
    std::tm local{};
    // localtime_r is not required to look at the TZ variable itself, so it is read here first.
    tzset();
    // tm_gmtoff counts seconds east of UTC, so a zone five hours behind gives -18000. If the
    // conversion fails, the offset is zero, as in UTC.
    return localtime_r(&moment, &local) ? TimeSpan::FromMilliseconds(local.tm_gmtoff * kSecond) : TimeSpan();
}

/// Takes pieces off the front of a text; a piece that does not match takes nothing.
struct Scanner {
    std::string_view rest;

    bool Take(char character) {
        const bool matches = rest.starts_with(character);
        rest.remove_prefix(matches ? 1 : 0);
        return matches;
    }

    // Needs exactly `count` digits at the front, with no sign or blank, and otherwise leaves both
    // the text and `number` as they were. The check comes before stoi, which would throw on a text
    // without digits.
    bool Digits(std::size_t count, int& number) {
        const std::string_view digits = rest.substr(0, count);
        if (digits.size() < count || digits.find_first_not_of("0123456789") != digits.npos) {
            return false;
        }
        number = std::stoi(std::string(digits));
        rest.remove_prefix(count);
        return true;
    }

    // Seconds and the fraction are optional, but a colon after the minutes must be followed by two
    // digits. After a failure the text and `parts` may be half used, so callers must give up on
    // both.
    bool TimeOfDay(DateParts& parts) {
        if (!Digits(2, parts.hour) || !Take(':') || !Digits(2, parts.minute) ||
            (Take(':') && !Digits(2, parts.second))) {
            return false;
        }
        if (Take('.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 100 and 5 * 10, giving
            // 250 ms. From the fourth digit on the worth is 0, so finer digits are consumed but
            // add nothing.
            for (int digit = 0, worth = kMillisecondsInSecond; Digits(1, digit);) {
                worth /= 10;
                parts.millisecond += digit * worth;
            }
        }
        return true;
    }

    std::optional<TimeSpan> Offset() {
        if (Take('Z')) {
            return TimeSpan();
        }
        const bool isBehind = Take('-');
        int hours = 0;
        int minutes = 0;
        if (!(isBehind || Take('+')) || !Digits(2, hours)) {
            return std::nullopt;
        }
        Take(':');
        // The minutes may be missing, and then stay 0, so "+05", "+0530" and "+05:30" are all
        // read. A lone digit stays in `rest`, where the caller finds it and rejects the text.
        Digits(2, minutes);
        if (hours >= kHoursInDay || minutes >= kMinutesInHour) {
            return std::nullopt;
        }
        return TimeSpan::FromMilliseconds((isBehind ? -1 : 1) * (hours * kHour + minutes * kMinute));
    }
};

DateTime SystemUtcNow() {
    // Rounding down, unlike a plain duration_cast, also goes to the earlier millisecond for times
    // before 1970.
    const auto sinceEpoch = chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch());
    return DateTime() + kSystemEpoch + TimeSpan::FromMilliseconds(sinceEpoch.count());
}

// Holds the date at which the run's real time was zero; UtcNow adds the elapsed real time to it.
struct SimulatedCalendar {
    SimulatedCalendar() {
        const std::string& start = Run::Options().now;
        // Without a given date, the time already elapsed is taken off the system clock. If 300 s
        // have passed when this is built, launch lies 300 s back and UtcNow adds them again.
        const std::optional<DateTime> date =
            start.empty() ? SystemUtcNow().AddSeconds(-Time::RealNow()) : DateTime::ParseToUtc(start);
        if (!date) {
            throw std::invalid_argument(fmt::format("\"{}\" is not an ISO 8601 date", start));
        }
        launch = *date;
    }

    DateTime launch;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double count) {
    return FromUnits(count, kSecond);
}

TimeSpan TimeSpan::FromMinutes(double count) {
    return FromUnits(count, kMinute);
}

TimeSpan TimeSpan::FromHours(double count) {
    return FromUnits(count, kHour);
}

TimeSpan TimeSpan::FromDays(double count) {
    return FromUnits(count, kDay);
}

int TimeSpan::Days() const {
    return static_cast<int>(milliseconds / kDay);
}

// The remainder drops the larger units and the division drops the smaller ones. Both keep the
// sign: a span of -90 minutes gives -1 hour here and -30 in Minutes.
int TimeSpan::Hours() const {
    return static_cast<int>(milliseconds % kDay / kHour);
}

int TimeSpan::Minutes() const {
    return static_cast<int>(milliseconds % kHour / kMinute);
}

int TimeSpan::Seconds() const {
    return static_cast<int>(milliseconds % kMinute / kSecond);
}

int TimeSpan::Milliseconds() const {
    return static_cast<int>(milliseconds % kSecond);
}

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(milliseconds) / kMillisecondsInSecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const std::optional<DateTime> date = FromParts({year, month, day, hour, minute, second, millisecond});
    if (!date) {
        throw std::out_of_range(
            fmt::format("{}-{}-{} {}:{}:{}.{} is no date", year, month, day, hour, minute, second, millisecond));
    }
    *this = *date;
}

std::optional<DateTime> DateTime::FromParts(const DateParts& parts) {
    // `count` is how many values are allowed, not the last one: months run from 1 to 12, but hours
    // from 0 to 23.
    const auto within = [](int value, int first, int count) { return value >= first && value < first + count; };
    // These checks come before the chrono types are built, because those store a month or day
    // reliably only up to 255. A larger number could otherwise turn into a valid one.
    if (!within(parts.year, 1, kLastYear) || !within(parts.month, 1, kMonthsInYear) ||
        !within(parts.day, 1, kLongestMonth) || !within(parts.hour, 0, kHoursInDay) ||
        !within(parts.minute, 0, kMinutesInHour) || !within(parts.second, 0, kSecondsInMinute) ||
        !within(parts.millisecond, 0, kMillisecondsInSecond)) {
        return std::nullopt;
    }
    const chrono::year_month_day day = chrono::year(parts.year) / parts.month / parts.day;
    // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!day.ok()) {
        return std::nullopt;
    }
    const std::int64_t time = parts.hour * kHour + parts.minute * kMinute + parts.second * kSecond + parts.millisecond;
    return Clamped(SinceYearOne(day) + TimeSpan::FromMilliseconds(time));
}

std::optional<DateTime> DateTime::ParseToUtc(std::string_view text) {
    Scanner scanner{text};
    DateParts parts;
    const bool hasDay = scanner.Digits(4, parts.year) && scanner.Take('-') && scanner.Digits(2, parts.month) &&
                        scanner.Take('-') && scanner.Digits(2, parts.day);
    // A date alone means midnight, but a "T" or a space after it commits the text to a time of
    // day.
    if (!hasDay || ((scanner.Take('T') || scanner.Take(' ')) && !scanner.TimeOfDay(parts))) {
        return std::nullopt;
    }
    const std::optional<DateTime> date = FromParts(parts);
    if (!date) {
        return std::nullopt;
    }
    if (scanner.rest.empty()) {
        return date->ToUniversalTime();
    }
    const std::optional<TimeSpan> offset = scanner.Offset();
    if (!offset || !scanner.rest.empty()) {
        return std::nullopt;
    }
    // Local time is UTC plus the offset, so the offset is subtracted: 14:05-05:00 becomes 19:05
    // UTC. Near the ends of the range the result is clamped and does not throw.
    return Clamped(date->sinceYearOne - *offset);
}

// The fields have fixed widths and nothing may follow them. No zone is applied, so the result is
// local or UTC just as the written date was.
std::optional<DateTime> DateTime::ParseDefaultForm(std::string_view text) {
    Scanner scanner{text};
    DateParts parts;
    const bool matches = scanner.Digits(2, parts.month) && scanner.Take('/') && scanner.Digits(2, parts.day) &&
                         scanner.Take('/') && scanner.Digits(4, parts.year) && scanner.Take(' ') &&
                         scanner.TimeOfDay(parts) && scanner.rest.empty();
    return matches ? FromParts(parts) : std::nullopt;
}

DateTime DateTime::UtcNow() {
    const RunOptions& options = Run::Options();
    if (!options.simulated && options.now.empty()) {
        return SystemUtcNow();
    }
    return Service<SimulatedCalendar>().launch.AddSeconds(Time::RealNow());
}

DateParts DateTime::Parts() const {
    // sinceYearOne is never negative, so truncating to whole days finds the day that contains the
    // moment.
    const chrono::year_month_day day = kFirstDay + chrono::days(sinceYearOne.Days());
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = sinceYearOne.Hours(),
            .minute = sinceYearOne.Minutes(),
            .second = sinceYearOne.Seconds(),
            .millisecond = sinceYearOne.Milliseconds()};
}

DayOfWeek DateTime::Weekday() const {
    // c_encoding counts from Sunday as 0, so the cast depends on the order of the values in
    // DayOfWeek.
    return static_cast<DayOfWeek>(chrono::weekday(kFirstDay + chrono::days(sinceYearOne.Days())).c_encoding());
}

DateTime DateTime::Date() const {
    return Clamped(TimeSpan::FromMilliseconds(sinceYearOne.Days() * kDay));
}

DateTime DateTime::ToLocalTime() const {
    // Clamped instead of added with operator+, so the smallest date in a zone behind UTC stays the
    // smallest date and does not throw.
    return Clamped(sinceYearOne + ZoneOffset(sinceYearOne));
}

// First reads the local time as if it were UTC to find a nearby offset. Take New York on 8 March
// 2026, when clocks jump from 2:00 to 3:00 at 07:00 UTC. For 03:30 the first look gives -5 hours
// and an estimate of 08:30 UTC; the offset there is -4 hours, so the answer is 07:30 UTC.
DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the answer; the second look corrects the first near a change of summer time.
    const TimeSpan estimate = sinceYearOne - ZoneOffset(sinceYearOne);
    return Clamped(sinceYearOne - ZoneOffset(estimate));
}

std::string DateTime::ToString() const {
    const DateParts parts = Parts();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", parts.month, parts.day, parts.year, parts.hour,
                       parts.minute, parts.second);
}

std::string DateTime::ToIsoString() const {
    const DateParts parts = Parts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.year, parts.month, parts.day, parts.hour,
                       parts.minute, parts.second);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares the span with the room left on either side instead of testing the sum. Those
    // differences cannot overflow, while adding a huge span such as TimeSpan::MinValue could wrap
    // a sum back into range.
    if (span < TimeSpan() - sinceYearOne || span > kLastMoment - sinceYearOne) {
        throw std::out_of_range(fmt::format("{} plus {} s is out of range", ToIsoString(), span.TotalSeconds()));
    }
    return Clamped(sinceYearOne + span);
}

// Member functions that compute a new moment store it through here, which keeps the rule that
// sinceYearOne lies between zero and kLastMoment.
DateTime DateTime::Clamped(TimeSpan sinceYearOne) {
    DateTime date;
    date.sinceYearOne = std::clamp(sinceYearOne, TimeSpan(), kLastMoment);
    return date;
}

}  // namespace engine
