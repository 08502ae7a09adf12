/*
 * Converts between tick counts and calendar fields by way of the day calendar of `std::chrono`.
 * Only ticks and kind are stored, so each field is worked out anew when asked for. Sums with a
 * `TimeSpan` go through `FromTicks`, which throws outside the range, whereas zone shifts are
 * clamped to it. The zone offset comes from `Clock`.
 */
#include "engine/time/DateTime.h"

#include "engine/text/Format.h"
#include "engine/time/Clock.h"

#include <chrono>

namespace Engine {
namespace {

// 719,162 days, the distance between day 0 of the ticks (0001-01-01) and day 0 of `sys_days`
// (1970-01-01).
constexpr std::int64_t DaysBeforeUnixEpoch = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay;
// The ticks of 1601-01-01, where file times start.
constexpr std::int64_t TicksBeforeFileTime = 504'911'232'000'000'000;
constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;

[[noreturn]] void ThrowOutOfRange() {
    throw OutOfRangeError("The date lies outside the years 1 to 9999");
}

std::chrono::sys_days DayOf(std::int64_t ticks) {
    // Ticks are never negative, so the division rounds down to the day's midnight. Tick 0 gives
    // day -719,162.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

std::chrono::year_month_day CalendarDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

bool IsBetween(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

DateTime Shifted(DateTime date, TimeSpan offset, EDateTimeKind kind) {
    // Clamping keeps `MinValue` meaning "never" when a negative offset is applied, where
    // `FromTicks` alone would throw.
    return DateTime::FromTicks(std::clamp<std::int64_t>(date.Ticks() + offset.Ticks(), 0, DateTime::MaxTicks), kind);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, EDateTimeKind kind) : _Kind(kind) {
    // The bounds are tested first because chrono's month and day hold only small numbers and could
    // turn a large one into a valid date. `ok` then refuses days such as 30 February.
    const bool isDate = IsBetween(year, 1, LastYear) && IsBetween(month, 1, MonthsPerYear) && IsBetween(day, 1, 31) &&
                        CalendarDate(year, month, day).ok();
    if (!isDate || !IsBetween(hour, 0, 23) || !IsBetween(minute, 0, 59) || !IsBetween(second, 0, 59)) {
        throw OutOfRangeError(
            Format("There is no date {0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", year, month, day, hour, minute, second));
    }
    const std::int64_t days = std::chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    _Ticks = (days + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks, EDateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        ThrowOutOfRange();
    }
    return {ticks, kind};
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0) {
        throw OutOfRangeError("A file time cannot be negative");
    }
    return FromTicks(TicksBeforeFileTime, EDateTimeKind::Utc).AddTicks(fileTime);
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(_Ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(_Ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(_Ticks)).day()));
}

int DateTime::DayOfYear() const {
    // 1 February lies 31 days after 1 January and so is day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

EDayOfWeek DateTime::DayOfWeek() const {
    // `c_encoding` runs from 0 for Sunday to 6 for Saturday, and the order of `EDayOfWeek` must
    // match it.
    return static_cast<EDayOfWeek>(std::chrono::weekday(DayOf(_Ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from zero in 64 bits, so no `months` overflows. November 2023 plus 3 is 2023 *
    // 12 + 10 + 3 = 24,289, which divides into year 2024 and remainder 1, February.
    const std::int64_t monthIndex = std::int64_t{Year()} * MonthsPerYear + Month() - 1 + months;
    const auto year = static_cast<int>(monthIndex / MonthsPerYear);
    const auto month = static_cast<int>(monthIndex % MonthsPerYear) + 1;
    // A negative index gives a year of 0 or less and is refused here, before its negative month is
    // used.
    if (!IsBetween(year, 1, LastYear)) {
        ThrowOutOfRange();
    }
    const auto lastDay = static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
    // 31 January 2023 plus one month becomes 28 February. The constructor knows neither the kind
    // nor fractions of a second, so both are put back.
    return DateTime(year, month, std::min(Day(), static_cast<int>(lastDay))).WithKind(_Kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the product within an `int`. A step of 9999 years already leaves the range
    // from any date, so larger ones still throw.
    return AddMonths(std::clamp(years, -LastYear, LastYear) * MonthsPerYear);
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified date is taken as UTC here but as local in `ToUniversalTime`.
    return _Kind == EDateTimeKind::Local ? *this : Shifted(*this, Clock::ZoneOffset(), EDateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _Kind == EDateTimeKind::Utc ? *this : Shifted(*this, -Clock::ZoneOffset(), EDateTimeKind::Utc);
}

std::int64_t DateTime::ToFileTimeUtc() const {
    // An unspecified date counts as UTC here.
    const std::int64_t ticks = _Kind == EDateTimeKind::Local ? ToUniversalTime()._Ticks : _Ticks;
    if (ticks < TicksBeforeFileTime) {
        throw OutOfRangeError("A date before 1601 has no file time");
    }
    return ticks - TicksBeforeFileTime;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(_Ticks) + span).Ticks(), _Kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(_Ticks) - span).Ticks(), _Kind);
}

} // namespace Engine
