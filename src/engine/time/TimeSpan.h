/*
 * Holds a duration as one signed 64-bit count of ticks, from which the parts, totals and
 * comparisons are computed. Values enter exactly, as ticks or as whole hours, minutes and seconds,
 * or through the conversions from double, which round. The operators compute a checked result and
 * leave their operands alone, except for the two that assign it.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed duration in ticks of 100 ns. Arithmetic that leaves the range throws `OutOfRangeError`.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Parts may exceed their usual range: 90 minutes count as an hour and a half. The products are
    // 64-bit because the constants are.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _Ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument changes the meaning of the first: (1, 2, 3) is one hour, two minutes and
    // three seconds, but (1, 2, 3, 0) is one day, two hours and three minutes.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // These are functions because a class cannot hold constexpr members of its own type while it
    // is still incomplete.
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return FromTicks(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<std::int64_t>::max()); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span._Ticks = ticks;
        return span;
    }

    // These round to whole milliseconds, and throw for NaN and for values beyond the range.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]", or a whole number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// As `TryParse`, but throws `FormatError`.
    static TimeSpan Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _Ticks; }

    // The parts of the duration; each carries its sign.
    constexpr int Days() const { return static_cast<int>(_Ticks / TicksPerDay); }
    // Integer division cuts towards zero and % keeps the sign, so -90 minutes give Hours -1 and
    // Minutes -30.
    constexpr int Hours() const { return static_cast<int>(_Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_Ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_Ticks / TicksPerMillisecond % 1000); }

    // The whole duration in one unit: 36 hours give 1.5 here but 1 from Days.
    constexpr double TotalDays() const { return static_cast<double>(_Ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_Ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_Ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_Ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_Ticks) / TicksPerMillisecond; }

    /// The absolute value.
    TimeSpan Duration() const;

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    // Throws for MinValue, whose positive counterpart does not fit into 64 bits.
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // If the addition throws, this value stays unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _Ticks = 0;
};

} // namespace Engine
