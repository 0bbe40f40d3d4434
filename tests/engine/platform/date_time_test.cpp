/*
 * Checks calendar arithmetic, zone conversion and text forms against fixed results. The fixture
 * holds the zone for the length of a test, so the expected local times do not depend on the
 * machine's own setting.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/run.h"
#include "engine/core/time.h"
#include "support/time_zone.h"

namespace engine {
namespace {

/// Puts the device on the east coast of America, by a rule that needs no zone database.
class DateTimeTest : public testing::Test {
protected:
    // Standard time is UTC-5; summer time, UTC-4, runs from the second Sunday of March to the
    // first Sunday of November.
    testing_support::TimeZone zone{"EST5EDT,M3.2.0,M11.1.0"};
};

TEST_F(DateTimeTest, CountsFromYearOne) {
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime().Weekday(), DayOfWeek::Monday);
    const DateTime leapDay(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_EQ((leapDay - DateTime()).Days(), 738944);
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Thursday);
    // Spans round to whole milliseconds: 0.0006 s becomes one, which carries 23:59:59.999 into 1
    // March.
    EXPECT_EQ(leapDay + TimeSpan::FromSeconds(0.0006), DateTime(2024, 3, 1));
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_FALSE(DateTime::FromParts({.year = 2023, .month = 2, .day = 29}));
    // Narrowed to eight bits, 257 would pass as month 1.
    EXPECT_FALSE(DateTime::FromParts({.month = 257}));
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::out_of_range);
}

TEST_F(DateTimeTest, ANegativeSpanHasNegativeParts) {
    // 90125.5 s is 86400 + 3600 + 2 * 60 + 5.5, and each part takes the sign of the whole.
    const TimeSpan span = TimeSpan::FromSeconds(-90125.5);
    EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()}),
              (std::array{-1, -1, -2, -5, -500}));
}

TEST_F(DateTimeTest, FollowsTheZoneThroughSummerTime) {
    // At 07:00 UTC on this day local clocks jump from 02:00 to 03:00.
    for (const auto& [utc, local] : {std::pair{DateTime(2026, 3, 8, 6, 59), DateTime(2026, 3, 8, 1, 59)},
                                     {DateTime(2026, 3, 8, 7), DateTime(2026, 3, 8, 3)}}) {
        EXPECT_EQ(utc.ToLocalTime(), local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
    }
    // Five hours earlier would fall before year one, so the conversion stays at the first instant.
    EXPECT_EQ(DateTime().ToLocalTime(), DateTime());
}

TEST_F(DateTimeTest, ReadsIso8601) {
    const DateTime noon(2024, 3, 1, 12);
    // A text without an offset is read as local time: 07:00 at UTC-5 is noon UTC.
    for (const char* text :
         {"2024-03-01T07:00-05:00", "2024-03-01T12:00:00.0004Z", "2024-03-01 17:30+0530", "2024-03-01T07:00:00"}) {
        EXPECT_EQ(DateTime::ParseToUtc(text), noon) << text;
    }
    for (const char* text :
         {"", "soon", "2024-02-30", "2024-03-01T25:00", "2024-03-01T12:00Zx", "2024-03-01T12:00+5"}) {
        EXPECT_FALSE(DateTime::ParseToUtc(text)) << text;
    }
    EXPECT_EQ(DateTime::ParseDefaultForm(noon.ToString()), noon);
}

TEST_F(DateTimeTest, ASimulatedCalendarAdvancesWithTheRunEvenWhilePaused) {
    RunOptions options;
    options.now = "2026-01-05T00:00:00Z";
    const engine::Run run(options);
    // With time scaled to 0, a frame of 0.25 s still moves the calendar on by 250 ms.
    Time::SetScale(0);
    Service<Clock>().BeginFrame(0.25);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 5, 0, 0, 0, 250));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 4, 19, 0, 0, 250));
}

}  // namespace
}  // namespace engine
