/*
 * Checks time spans, calendar dates and the clock, mostly by turning them to text and back. Spans
 * and dates count ticks of 100 nanoseconds, and results outside their range throw instead of
 * wrapping. The clock is static state that a test can drive by hand, which makes elapsed time
 * exact.
 */
#include "engine/time/DateTime.h"

#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TimeSpan, TextRoundTripsUpToTheLimits) {
    // The last two are the 64-bit tick limits. The negative one reaches a tick further, so it
    // cannot be parsed as a positive span and then negated.
    for (const char* text :
         {"00:00:00", "-1.02:03:04.5000000", "10675199.02:48:05.4775807", "-10675199.02:48:05.4775808"}) {
        EXPECT_EQ(TimeSpan::Parse(text).ToString(), text);
    }
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
    for (const char* text : {"", "24:00:00", "1:60", "1.", "1:2:3x", "10675199.03:00:00"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
}

TEST(TimeSpan, RoundsToMillisecondsAndRefusesToOverflow) {
    // -1000.6 ms rounds to -1001 ms, at 10,000 ticks each.
    EXPECT_EQ(TimeSpan::FromSeconds(-1.0006).Ticks(), -10'010'000);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e9), OutOfRangeError);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), OutOfRangeError);
    EXPECT_THROW(-TimeSpan::MinValue(), OutOfRangeError);
}

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::MinValue().ToString("R"), "Mon, 01 Jan 0001 00:00:00 GMT");
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    // February has no 31st, so the day drops to the month's last and the hour stays.
    EXPECT_EQ(DateTime(2020, 1, 31, 5).AddMonths(1), DateTime(2020, 2, 29, 5));
    EXPECT_EQ(DateTime(2020, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::UnixEpoch().ToFileTimeUtc(), 116'444'736'000'000'000);
    // FFF drops trailing zeros, here the whole fraction with its point; hour 0 reads as 12 on the
    // 12-hour clock.
    EXPECT_EQ(DateTime(2019, 3, 5, 0, 7, 9).ToString("d/M/yyyy hh:mm:ss.FFF tt"), "5/3/2019 12:07:09 AM");
    EXPECT_THROW(DateTime(2019, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), OutOfRangeError);
}

TEST(DateTime, ReadsWhatServersWrite) {
    const DateTime moment(2019, 3, 5, 14, 7, 9);
    // All name one moment: 16:07:09 less two hours, and 12:37:09 plus an hour and a half, are both
    // 14:07:09 UTC.
    for (const char* text : {"2019-03-05T14:07:09Z", "2019-03-05T16:07:09.000+0200", "2019-03-05T12:37:09-01:30",
                             "Tue, 5 Mar 2019 14:07:09 GMT"}) {
        EXPECT_EQ(DateTime::Parse(text).ToString("o"), "2019-03-05T14:07:09.0000000Z") << text;
    }
    // Digits beyond the seventh are cut, not rounded: the 89 would otherwise make it 1,234,568
    // ticks.
    EXPECT_EQ(DateTime::Parse("2019-03-05T14:07:09.123456789"), moment.AddTicks(1'234'567));
    EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    EXPECT_EQ(DateTime::ParseExact("2019/03/05", "yyyy'/'MM'/'dd"), moment.Date());
    // The last one fails on its weekday, as that date was a Tuesday.
    for (const char* text : {"", "2019-13-05", "2019-03-05T14:07:09+", "Wed, 05 Mar 2019 14:07:09 GMT"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(Clock, DrivenTimePassesOnlyByHand) {
    Clock::Drive(DateTime(2020, 1, 1));
    Clock::SetZoneOffset(TimeSpan(2, 0, 0));
    Stopwatch stopwatch = Stopwatch::StartNew();
    Clock::Advance(TimeSpan::FromSeconds(3));
    stopwatch.Stop();
    Clock::Advance(TimeSpan::FromSeconds(4));
    // The four seconds after Stop do not count, though the clock below shows all seven.
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 3000);
    EXPECT_EQ(Clock::Now().ToString("HH:mm:ssK"), "02:00:07+02:00");
    EXPECT_EQ(Clock::Now().ToUniversalTime(), Clock::UtcNow());

    const TimeSpan realTime = Clock::RealTime();
    // Jumping to another date moves the calendar but must not disturb real time.
    Clock::Drive(DateTime(2010, 1, 1));
    EXPECT_EQ(Clock::RealTime(), realTime);
}

} // namespace
} // namespace Engine
