/*
 * Turns dates into text and text into dates, both driven by the same patterns. A pattern is
 * expanded from its one-letter form, then split into fields, and each field is either written out
 * or matched against the input. Writing follows the caller's culture, while reading uses the
 * invariant one. The fields are views into the expanded pattern and the culture, so both must stay
 * alive until the fields have been used.
 */
#include "engine/time/DateTime.h"

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "engine/time/TextCursor.h"

namespace Engine {
namespace {

/// A run of one pattern letter, such as "yyyy", or with no letter a literal text.
struct Field {
    char Letter = 0;
    std::string_view Text;

    std::size_t Width() const { return Text.size(); }
};

/// The widths at which days and months are written as names.
constexpr std::size_t AbbreviatedName = 3;

/// The patterns for exchange between machines are the same in every culture.
const Culture& CultureFor(std::string_view pattern, const Culture& wanted) {
    // The size check keeps out custom patterns such as "su", which also occur as a run within this
    // list.
    return pattern.size() == 1 && Strings::Contains("RrOosu", pattern) ? Culture::Invariant() : wanted;
}

// Turns a one-letter standard pattern into the custom pattern it stands for; a longer one is
// already custom. So a single field letter cannot stand alone: "d" gives the short date, not the
// day, and "M" throws.
std::string ExpandPattern(std::string_view pattern, const Culture& culture) {
    if (pattern.size() > 1) {
        return std::string(pattern);
    }
    switch (pattern.empty() ? 'G' : pattern.front()) {
    case 'd':
        return culture.ShortDatePattern;
    case 't':
        return culture.ShortTimePattern;
    case 'T':
        return culture.LongTimePattern;
    case 'g':
        return culture.ShortDatePattern + " " + culture.ShortTimePattern;
    case 'G':
        return culture.ShortDatePattern + " " + culture.LongTimePattern;
    case 'R':
    case 'r':
        // Without the quotes, the M of GMT would be split off as a month field.
        return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 'O':
    case 'o':
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    case 'u':
        return "yyyy-MM-dd HH:mm:ssZ";
    default:
        throw FormatError(Format("\"{0}\" is not a date pattern", pattern));
    }
}

// Cuts one field per round from the front. "dd/MM" gives the day, the culture's date separator as
// a literal, and the month. Other characters, such as T or Z, become literals of their own.
std::vector<Field> SplitPattern(std::string_view pattern, const Culture& culture) {
    std::vector<Field> fields;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = 1;
        if (std::string_view("yMdHhmsfFtzK").find(letter) != std::string_view::npos) {
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            fields.push_back({letter, pattern.substr(0, length)});
        } else if (letter == '\'' || letter == '"') {
            const std::size_t end = pattern.find(letter, 1);
            if (end == std::string_view::npos) {
                throw FormatError("A date pattern has an unmatched quote");
            }
            fields.push_back({.Text = pattern.substr(1, end - 1)});
            length = end + 1;
        } else if (letter == '/' || letter == ':') {
            fields.push_back({.Text = letter == '/' ? culture.DateSeparator : culture.TimeSeparator});
        } else {
            // A backslash is dropped and makes the next character literal. As the last character
            // of the pattern it stands for itself.
            length = letter == '\\' && pattern.size() > 1 ? 2 : 1;
            fields.push_back({.Text = pattern.substr(length - 1, 1)});
        }
        pattern.remove_prefix(length);
    }
    return fields;
}

// For +2 hours the widths 1, 2 and 3 give "+2", "+02" and "+02:00"; larger widths act like 3. The
// parts come from the absolute value, since each would otherwise carry a minus of its own.
std::string WriteOffset(TimeSpan offset, std::size_t width) {
    const char* pattern = width == 1 ? "{0}{1}" : width == 2 ? "{0}{1:D2}" : "{0}{1:D2}:{2:D2}";
    return Format(pattern, offset < TimeSpan::Zero() ? '-' : '+', offset.Duration().Hours(),
                  offset.Duration().Minutes());
}

std::string WriteZone(EDateTimeKind kind) {
    if (kind == EDateTimeKind::Local) {
        return WriteOffset(Clock::ZoneOffset(), 3);
    }
    return kind == EDateTimeKind::Utc ? "Z" : "";
}

std::string WriteField(DateTime date, const Field& field, const Culture& culture) {
    const std::size_t width = field.Width();
    const auto number = [&](int value) { return Strings::PadLeft(ToText(value), static_cast<int>(width), '0'); };
    // Takes the leading digits of the seven-digit tick count, so the fraction is cut off, not
    // rounded: 1,239,999 ticks with "ff" give "12".
    const auto fraction = [&] { return ToText(date.Ticks() % TimeSpan::TicksPerSecond, "D7").substr(0, width); };
    switch (field.Letter) {
    case 'y':
        return number(width <= 2 ? date.Year() % 100 : date.Year());
    case 'M': {
        const auto& names = width == AbbreviatedName ? culture.AbbreviatedMonthNames : culture.MonthNames;
        return width < AbbreviatedName ? number(date.Month()) : names.at(static_cast<std::size_t>(date.Month() - 1));
    }
    case 'd': {
        const auto& names = width == AbbreviatedName ? culture.AbbreviatedDayNames : culture.DayNames;
        return width < AbbreviatedName ? number(date.Day()) : names.at(static_cast<std::size_t>(date.DayOfWeek()));
    }
    case 'H':
        return number(date.Hour());
    case 'h':
        // Midnight and noon both become 12, and 13 becomes (13 + 11) % 12 + 1 = 1.
        return number((date.Hour() + 11) % 12 + 1);
    case 'm':
        return number(date.Minute());
    case 's':
        return number(date.Second());
    case 'f':
        return fraction();
    case 'F':
        return Strings::TrimEnd(fraction(), "0");
    case 't':
        return date.Hour() < 12 ? culture.AmDesignator : culture.PmDesignator;
    case 'z':
        // A date that is neither local nor UTC gets the clock's offset here, whereas K writes
        // nothing for it.
        return WriteOffset(date.Kind() == EDateTimeKind::Utc ? TimeSpan::Zero() : Clock::ZoneOffset(), width);
    case 'K':
        return WriteZone(date.Kind());
    default:
        return std::string(field.Text);
    }
}

/// Collects the fields of one date from a text in the invariant culture.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _Cursor(text) {}

    bool Read(std::span<const Field> fields) {
        for (std::size_t index = 0; index < fields.size(); ++index) {
            // A fraction that may be empty takes its point with it.
            const bool isOptional =
                fields[index].Text == "." && index + 1 < fields.size() && fields[index + 1].Letter == 'F';
            if (!ReadField(fields[index]) && !isOptional) {
                return false;
            }
        }
        return _Cursor.AtEnd();
    }

    /// Empty when the fields name no real date.
    std::optional<DateTime> Result() const {
        try {
            // With a half of the day, 12 AM becomes 12 % 12 + 0 = 0 and 3 PM becomes 3 + 12 = 15.
            const int hour = _HalfOfDay ? _Hour % 12 + *_HalfOfDay * 12 : _Hour;
            const DateTime date = DateTime(_Year, _Month, _Day, hour, _Minute, _Second).AddTicks(_Ticks);
            // A weekday in the text must agree with the date as written, so it is checked before
            // the offset can move the date to another day.
            if (_Weekday && *_Weekday != ToInt(date.DayOfWeek())) {
                return std::nullopt;
            }
            // The offset says how far the written time is ahead of UTC, so it is subtracted:
            // 10:00+02:00 becomes 08:00 UTC.
            return _Offset ? (date - *_Offset).WithKind(EDateTimeKind::Utc) : date;
        } catch (const OutOfRangeError&) {
            return std::nullopt;
        }
    }

private:
    bool ReadField(const Field& field) {
        const Culture& culture = Culture::Invariant();
        const std::size_t width = field.Width();
        // The width is the fewest digits and 2 the most, so "d" takes "5" or "15" but "dd" refuses
        // "5".
        const auto number = [&](int& value) { return _Cursor.Read(value, width, 2); };
        switch (field.Letter) {
        case 'y':
            return ReadYear(width);
        case 'M':
            if (width < AbbreviatedName) {
                return number(_Month);
            }
            // An unknown name gives -1 + 1 = 0, which is no month and so marks the failure.
            _Month =
                ReadName(width == AbbreviatedName ? culture.AbbreviatedMonthNames : culture.MonthNames).value_or(-1) +
                1;
            return _Month != 0;
        case 'd':
            if (width < AbbreviatedName) {
                return number(_Day);
            }
            _Weekday = ReadName(width == AbbreviatedName ? culture.AbbreviatedDayNames : culture.DayNames);
            return _Weekday.has_value();
        case 'H':
        case 'h':
            return number(_Hour);
        case 'm':
            return number(_Minute);
        case 's':
            return number(_Second);
        case 'f':
        case 'F':
            return _Cursor.ReadFraction(_Ticks) || field.Letter == 'F';
        case 't':
            _HalfOfDay = ReadName(std::array{culture.AmDesignator, culture.PmDesignator});
            return _HalfOfDay.has_value();
        case 'z':
        case 'K':
            // K also accepts a text with no zone at all. ReadZone leaves _Offset set after a sign
            // with bad digits, so "+x" still fails.
            return ReadZone() || (field.Letter == 'K' && !_Offset);
        default:
            // A literal zone name makes the result a UTC date, which is how texts in the "R" and
            // "u" patterns get their kind.
            if (field.Text == "GMT" || field.Text == "Z") {
                _Offset = TimeSpan::Zero();
            }
            return _Cursor.Skip(field.Text);
        }
    }

    // Years of one or two digits land in 2000 to 2099: "24" becomes 2024.
    bool ReadYear(std::size_t width) {
        constexpr int AssumedCentury = 2000;
        const bool isShort = width <= 2;
        const bool found = _Cursor.Read(_Year, width, isShort ? 2 : 4);
        _Year += isShort ? AssumedCentury : 0;
        return found;
    }

    // Gives the index of the first name that the text continues with. Skip consumes the match, so
    // the search itself moves the cursor.
    std::optional<int> ReadName(std::span<const std::string> names) {
        const auto found = std::ranges::find_if(names, [&](const std::string& name) { return _Cursor.Skip(name); });
        return found != names.end() ? std::optional(static_cast<int>(found - names.begin())) : std::nullopt;
    }

    /// Reads "Z", "+02", "+0200" or "+02:00".
    bool ReadZone() {
        const bool isBehind = _Cursor.Skip("-");
        if (!isBehind && !_Cursor.Skip("+")) {
            _Offset = _Cursor.Skip("Z") ? std::optional(TimeSpan::Zero()) : std::nullopt;
            return _Offset.has_value();
        }
        int hours = 0;
        int minutes = 0;
        const bool hasHours = _Cursor.Read(hours, 1, 2);
        const bool needsMinutes = _Cursor.Skip(":");
        // A failed read leaves the minutes at 0, which makes "+02" a valid offset, whereas "+02:"
        // fails because the colon calls for minutes.
        const bool hasMinutes = _Cursor.Read(minutes, 2, 2);
        _Offset = isBehind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
        return hasHours && (hasMinutes || !needsMinutes);
    }

    TextCursor _Cursor;
    // Parts that the pattern does not name keep these values, so "HH:mm" yields a time on 1
    // January of the year 1.
    int _Year = 1;
    int _Month = 1;
    int _Day = 1;
    int _Hour = 0;
    int _Minute = 0;
    int _Second = 0;
    int _Ticks = 0;
    std::optional<int> _Weekday;
    /// 0 before noon, 1 after.
    std::optional<int> _HalfOfDay;
    std::optional<TimeSpan> _Offset;
};

DateTime Require(std::optional<DateTime> date, std::string_view text) {
    if (!date) {
        throw FormatError(Format("\"{0}\" is not a date of the expected form", text));
    }
    return *date;
}

} // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    return ToString(pattern, Culture::Invariant());
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    const Culture& effective = CultureFor(pattern, culture);
    const std::string expanded = ExpandPattern(pattern, effective);
    std::string text;
    for (const Field& field : SplitPattern(expanded, effective)) {
        const std::string part = WriteField(*this, field, effective);
        // With "ss.FFF", a date on a whole second has an empty fraction, so the point already
        // written is removed and "05." becomes "05".
        if (field.Letter == 'F' && part.empty() && text.ends_with('.')) {
            text.pop_back();
        }
        text += part;
    }
    return text;
}

// An invalid pattern throws FormatError even here; the empty result is for texts that do not fit.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    const std::string expanded = ExpandPattern(pattern, Culture::Invariant());
    DateReader reader(text);
    return reader.Read(SplitPattern(expanded, Culture::Invariant())) ? reader.Result() : std::nullopt;
}

// Takes the first pattern that matches the whole text. Each attempt has a fresh reader, so a
// failed one leaves nothing behind. The F and K fields make the fraction and the zone optional.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    static constexpr std::array Patterns{
        "yyyy-MM-ddTHH:mm:ss.FK",         "yyyy-MM-dd HH:mm:ss.FK", "yyyy-MM-ddTHH:mmK", "yyyy-MM-dd", "G",
        "ddd, d MMM yyyy HH:mm:ss 'GMT'",
    };
    const std::string trimmed = Strings::Trim(text);
    for (const char* pattern : Patterns) {
        if (const auto date = TryParseExact(trimmed, pattern)) {
            return date;
        }
    }
    return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    return Require(TryParse(text), text);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return Require(TryParseExact(text, pattern), text);
}

} // namespace Engine
