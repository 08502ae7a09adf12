#pragma once

#include "engine/core/Enum.h"
#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Culture;

/// Which clock a date was read from. Comparison and subtraction ignore it.
ENUM(EDateTimeKind, Unspecified, Utc, Local);

ENUM(EDayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A moment of the years 1 to 9999, in ticks of 100 ns. The default is `MinValue`, which marks "never".
/// Whatever would leave the range throws `OutOfRangeError`.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             EDateTimeKind kind = EDateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {MaxTicks, EDateTimeKind::Unspecified}; }
    /// 1970-01-01, UTC.
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000, EDateTimeKind::Utc}; }

    static DateTime FromTicks(std::int64_t ticks, EDateTimeKind kind = EDateTimeKind::Unspecified);
    /// From ticks since 1601-01-01, UTC.
    static DateTime FromFileTimeUtc(std::int64_t fileTime);

    /// Reads ISO 8601 or RFC 1123. A text that names a zone ("Z", "+02:00", "GMT") gives the moment in UTC.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads a text that has exactly the form of an invariant pattern of `ToString`, such as "R" or "yyyy/MM/dd".
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    // The same, but these throw `FormatError`.
    static DateTime Parse(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    constexpr std::int64_t Ticks() const { return _Ticks; }
    constexpr EDateTimeKind Kind() const { return _Kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    EDayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }

    /// The midnight that began this day.
    constexpr DateTime Date() const { return {_Ticks - TimeOfDay().Ticks(), _Kind}; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_Ticks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan::FromTicks(ticks); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the target month lacks becomes that month's last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// The same ticks, marked as read from another clock.
    constexpr DateTime WithKind(EDateTimeKind kind) const { return {_Ticks, kind}; }
    /// Shifts by the zone offset unless already local; stops at the ends of the range.
    DateTime ToLocalTime() const;
    /// Shifts by the zone offset unless already UTC; stops at the ends of the range.
    DateTime ToUniversalTime() const;
    /// Ticks since 1601-01-01, UTC. Only a date marked as local is shifted; an earlier date throws.
    std::int64_t ToFileTimeUtc() const;

    /// `pattern` is one letter (d, t, T, g, G: by culture; R: RFC 1123; o, s: ISO 8601; u) or is built of y, M, d, H,
    /// h, m, s, f, F, tt, z, K and quoted text. Empty means "G". Without a culture the invariant one is used.
    std::string ToString(std::string_view pattern = {}) const;
    std::string ToString(std::string_view pattern, const Culture& culture) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_Ticks - other._Ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return _Ticks == other._Ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _Ticks <=> other._Ticks; }

private:
    constexpr DateTime(std::int64_t ticks, EDateTimeKind kind) : _Ticks(ticks), _Kind(kind) {}

    std::int64_t _Ticks = 0;
    EDateTimeKind _Kind = EDateTimeKind::Unspecified;
};

} // namespace Engine
