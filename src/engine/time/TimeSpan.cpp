/*
 * Builds durations from numbers and text, and does their checked arithmetic. The factories share
 * one conversion that rounds to whole milliseconds, and the constructor with days adds up their
 * results. Parsing moves a cursor over the text and reports failure as an empty result, which
 * Parse turns into a FormatError. Addition and subtraction test for 64-bit overflow and throw, and
 * negation and Duration build on them.
 */
#include "engine/time/TimeSpan.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/TextCursor.h"

namespace Engine {
namespace {

constexpr std::int64_t MostTicks = TimeSpan::MaxValue().Ticks();

[[noreturn]] void ThrowTooLong() {
    throw OutOfRangeError("The duration is too long");
}

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // NaN compares false with every number, so the range check below would let it through to the
    // integer conversion.
    if (std::isnan(count)) {
        throw ArgumentError("A duration cannot be NaN");
    }
    constexpr std::int64_t MostMilliseconds = MostTicks / TimeSpan::TicksPerMillisecond;
    const std::int64_t millisecondsPerUnit = ticksPerUnit / TimeSpan::TicksPerMillisecond;
    // 0.0006 s is 0.6 ms, which rounds to 1 ms or 10,000 ticks.
    const double milliseconds = std::round(count * static_cast<double>(millisecondsPerUnit));
    // Checked before the cast, since converting a double beyond the integer range is undefined.
    // The limit also keeps the multiplication by TicksPerMillisecond from overflowing.
    if (std::abs(milliseconds) > static_cast<double>(MostMilliseconds)) {
        ThrowTooLong();
    }
    return TimeSpan::FromTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

/// Reads ":mm[:ss[.fffffff]]" after the hours.
std::optional<TimeSpan> ReadTimeOfDay(TextCursor& cursor, int hours) {
    int minutes = 0;
    int seconds = 0;
    int ticks = 0;
    if (!cursor.Skip(":") || !cursor.Read(minutes, 1, 2)) {
        return std::nullopt;
    }
    if (cursor.Skip(":") && (!cursor.Read(seconds, 1, 2) || (cursor.Skip(".") && !cursor.ReadFraction(ticks)))) {
        return std::nullopt;
    }
    // Hours stop at 23, so "24:00" is refused and has to be written "1.00:00".
    if (!cursor.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    return TimeSpan(hours, minutes, seconds) + TimeSpan::FromTicks(ticks);
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds) +
               FromMilliseconds(milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    constexpr std::size_t MostDayDigits = 8;
    const std::string trimmed = Strings::Trim(text);
    TextCursor cursor(trimmed);
    const std::int64_t sign = cursor.Skip("-") ? -1 : 1;
    int days = 0;
    // The largest duration has 10,675,199 days, so eight digits suffice. The limit keeps days *
    // TicksPerDay within 64 bits.
    if (!cursor.Read(days, 1, MostDayDigits) || days > MaxValue().Days()) {
        return std::nullopt;
    }
    std::optional<TimeSpan> time = Zero();
    if (cursor.Skip(".")) {
        int hours = 0;
        time = cursor.Read(hours, 1, 2) ? ReadTimeOfDay(cursor, hours) : std::nullopt;
    } else if (!cursor.AtEnd()) {
        // Without a point the first number was the hours: "12:30" moves the 12 from days to hours.
        time = ReadTimeOfDay(cursor, std::exchange(days, 0));
    }
    std::int64_t ticks = 0;
    // The sign goes onto both parts before they are added, because MinValue has no positive
    // counterpart to negate.
    if (!time || __builtin_add_overflow(sign * days * TicksPerDay, sign * time->Ticks(), &ticks)) {
        return std::nullopt;
    }
    return FromTicks(ticks);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto span = TryParse(text)) {
        return *span;
    }
    throw FormatError(Format("\"{0}\" is not a duration", text));
}

TimeSpan TimeSpan::Duration() const {
    return _Ticks < 0 ? -*this : *this;
}

std::string TimeSpan::ToString() const {
    // The sign comes from the ticks, as the whole parts of -0.5 s are all 0. The parts are made
    // positive one by one, because Duration would throw for MinValue.
    std::string text = _Ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += Format("{0}.", std::abs(Days()));
    }
    text += Format("{0:D2}:{1:D2}:{2:D2}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = _Ticks % TicksPerSecond; fraction != 0) {
        text += Format(".{0:D7}", std::abs(fraction));
    }
    return text;
}

TimeSpan TimeSpan::operator-() const {
    return Zero() - *this;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(_Ticks, other._Ticks, &ticks)) {
        ThrowTooLong();
    }
    return FromTicks(ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(_Ticks, other._Ticks, &ticks)) {
        ThrowTooLong();
    }
    return FromTicks(ticks);
}

} // namespace Engine
