/*
 * Writes integers and floating-point numbers as text in the formats that placeholders name.
 * `FormatInteger` and `FormatReal` answer the special cases themselves, such as D, X, NaN and
 * infinity, and turn the rest into a `Decimal`. `Write` then reads the format: a letter with an
 * optional precision leads to `WriteFixed` or `WriteGeneral`, and other text is parsed as a
 * `Picture` by `WritePicture`. Each of these paths rounds its own copy before it asks for the
 * sign, so a negative number that rounds to zero gets no minus sign.
 */
#include "engine/text/NumberFormat.h"

#include "engine/text/Culture.h"
#include "engine/text/Strings.h"

#include <charconv>

namespace Engine {
namespace {

// Without a precision, G rounds to these counts. A 64-bit integer has at most 20 digits, so it is
// never rounded that way.
constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int IntegerDigits = 20;
constexpr int DefaultDecimals = 2;

/// A number as the decimal digits 0.Digits x 10^Point, without leading or trailing zeros. Rounding these rather than
/// the binary value makes 2.675 print as 2.68, as its author expects.
struct Decimal {
    bool IsNegative = false;
    std::string Digits;
    // 123.45 is "12345" with `Point` 3, and 0.05 is "5" with `Point` -1.
    int Point = 0;

    bool IsZero() const { return Digits.empty(); }

    char DigitAt(int index) const {
        return index >= 0 && index < std::ssize(Digits) ? Digits[static_cast<std::size_t>(index)] : '0';
    }

    void DropTrailingZeros() {
        Digits = Strings::TrimEnd(Digits, "0");
        // Zero has a single form, with no digits, `Point` 0 and no sign. `Whole` and `Fraction`
        // rely on that, and it keeps a rounded -0.001 from printing as "-0".
        if (IsZero()) {
            *this = {};
        }
    }

    /// Keeps `count` significant digits; halves go away from zero.
    void Round(int count) {
        if (count >= std::ssize(Digits)) {
            return;
        }
        // A negative count reads '0' here and so gives zero. A count of 0 can still round up, as
        // 0.7 to no decimals becomes 1.
        const bool roundsUp = DigitAt(count) >= '5';
        Digits.resize(static_cast<std::size_t>(std::max(count, 0)));
        if (roundsUp) {
            // The carry runs through trailing nines, which turn into zeros and are dropped. If
            // nothing is left, the number grows by one place: 9.99 to one decimal goes from "99"
            // to "1" with `Point` 2, which is 10.
            Digits = Strings::TrimEnd(Digits, "9");
            if (Digits.empty()) {
                Digits = "0";
                ++Point;
            }
            ++Digits.back();
        }
        DropTrailingZeros();
    }

    void RoundToDecimals(int decimals) { Round(Point + decimals); }

    std::string DigitsBetween(int first, int end) const {
        std::string digits;
        for (int index = first; index < end; ++index) {
            digits += DigitAt(index);
        }
        return digits;
    }

    // Starts before the first digit when the number is too short, where `DigitAt` supplies zeros:
    // 0.05 has `Point` -1, so one minimum digit reads from -2 to -1 and gives "0".
    std::string Whole(int minimumDigits) const { return DigitsBetween(std::min(0, Point - minimumDigits), Point); }

    std::string Fraction(int minimumDigits) const {
        return DigitsBetween(Point, std::max(Point + minimumDigits, static_cast<int>(Digits.size())));
    }

    std::string Sign() const { return IsNegative ? "-" : ""; }
};

/// The shortest digits that read back as `value`.
template <class Real>
Decimal DecimalOf(Real value) {
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end);
    const std::size_t exponent = text.find('e');
    // 123.45 arrives as "1.2345e+02": without its point it gives the digits "12345", and the
    // exponent plus one gives `Point` 3.
    Decimal number{value < 0, Strings::Replace(text.substr(0, exponent), ".", ""),
                   Strings::ParseInt(text.substr(exponent + 1)) + 1};
    number.DropTrailingZeros();
    return number;
}

/// One letter and an optional precision, such as "D2".
struct StandardFormat {
    char Letter = 'G';
    bool IsLowerCase = false;
    std::optional<int> Precision;
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
    constexpr std::size_t LongestFormat = 3;
    if (format.empty()) {
        return StandardFormat{};
    }
    const auto letter = static_cast<unsigned char>(format[0]);
    // Anything longer than a letter and two digits, or with other characters, is a picture. A
    // precision therefore stays below 100, and "m2" counts as a letter format rather than a
    // picture.
    if (!std::isalpha(letter) || format.size() > LongestFormat ||
        format.find_first_not_of("0123456789", 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return StandardFormat{static_cast<char>(std::toupper(letter)), std::islower(letter) != 0,
                          Strings::TryParseInt(format.substr(1))};
}

bool EndsGroup(std::size_t digitsLeft) {
    return digitsLeft > 0 && digitsLeft % 3 == 0;
}

std::string Grouped(std::string_view digits, const Culture& culture) {
    std::string result;
    std::size_t digitsLeft = digits.size();
    for (const char digit : digits) {
        result += digit;
        if (EndsGroup(--digitsLeft)) {
            result += culture.GroupSeparator;
        }
    }
    return result;
}

std::string WithFraction(const std::string& whole, const std::string& fraction, const Culture& culture) {
    return fraction.empty() ? whole : whole + culture.DecimalSeparator + fraction;
}

std::string WriteFixed(Decimal number, int decimals, bool grouped, const Culture& culture) {
    number.RoundToDecimals(decimals);
    const std::string whole = grouped ? Grouped(number.Whole(1), culture) : number.Whole(1);
    return number.Sign() + WithFraction(whole, number.Fraction(decimals), culture);
}

/// Plain digits where they are short enough, else an exponent.
std::string WriteGeneral(Decimal number, int precision, const Culture& culture) {
    constexpr int SmallestPlainPoint = -3;
    // Rounding comes first because it can move `Point`: at precision 7, 9999999.6 becomes 10000000
    // with `Point` 8 and is written as "1E+07".
    number.Round(precision);
    std::string exponent;
    if (number.Point > precision || number.Point < SmallestPlainPoint) {
        exponent = Format("E{0:+00;-00}", number.Point - 1);
        number.Point = 1;
    }
    return number.Sign() + WithFraction(number.Whole(1), number.Fraction(0), culture) + exponent;
}

/// One section of a picture such as "#,0.0# m": digit places with literal text around and between them.
class Picture {
public:
    // Turns the text into tokens in one pass and counts the places. A bare comma is not printed
    // itself; it switches grouping on when digit places stand on both sides of it before the
    // point, as in "#,0".
    explicit Picture(std::string_view text) {
        bool pendingComma = false;
        for (std::size_t index = 0; index < text.size(); ++index) {
            const char letter = text[index];
            if (letter == '0' || letter == '#') {
                _IsGrouped |= std::exchange(pendingComma, false) && !_HasPoint;
                AddPlace(letter == '0');
            } else if (letter == '.') {
                AddPoint();
            } else if (letter == ',') {
                pendingComma = _WholePlaces > 0;
            } else {
                _Scale += letter == '%' ? 2 : 0;
                _Tokens.push_back({Kind::Literal, ReadLiteral(text, index)});
            }
        }
    }

    /// The number at the scale and precision that this picture shows.
    Decimal Fit(Decimal number) const {
        // Moving `Point` multiplies by a power of ten exactly: 0.1234 with "0.0%" becomes 12.34,
        // then 12.3. Zero must keep `Point` 0, or `Whole` would give it extra zeros.
        number.Point += number.IsZero() ? 0 : _Scale;
        number.RoundToDecimals(_FractionPlaces);
        return number;
    }

    /// Writes a fitted number without its sign.
    std::string Write(const Decimal& number, const Culture& culture) const {
        const std::string whole = number.Whole(_MinimumWhole);
        const std::string fraction = number.Fraction(_MinimumFraction);
        std::size_t wholeLeft = whole.size();
        std::size_t placesLeft = static_cast<std::size_t>(_WholePlaces);
        std::size_t fractionIndex = 0;
        std::string result;

        // The first place takes all digits for which the picture has no place of their own.
        const auto writeWholeDownTo = [&](std::size_t remaining) {
            while (wholeLeft > remaining) {
                result += whole[whole.size() - wholeLeft--];
                result += _IsGrouped && EndsGroup(wholeLeft) ? culture.GroupSeparator : "";
            }
        };
        for (const Token& token : _Tokens) {
            switch (token.What) {
            case Kind::Literal:
                result += token.Text;
                break;
            case Kind::WholePlace:
                // Each place writes until only as many digits remain as places follow it. With
                // "0-00", the first place takes "123" of 12345, which gives "123-45".
                writeWholeDownTo(--placesLeft);
                break;
            case Kind::Point:
                // A picture such as ".00" has no whole place, so its whole digits are written
                // here.
                writeWholeDownTo(0);
                result += fraction.empty() ? "" : culture.DecimalSeparator;
                break;
            case Kind::FractionPlace:
                if (fractionIndex < fraction.size()) {
                    result += fraction[fractionIndex++];
                }
                break;
            }
        }
        return result;
    }

private:
    enum class Kind { Literal, WholePlace, Point, FractionPlace };

    struct Token {
        Kind What;
        // Refers to the format text that the picture was made from, which must outlive the
        // `Picture`.
        std::string_view Text = {};
    };

    /// Reads one character, an escaped one or a quoted text, and leaves `index` on its last character.
    static std::string_view ReadLiteral(std::string_view text, std::size_t& index) {
        const char letter = text[index];
        if (letter == '\'' || letter == '"') {
            const std::size_t start = index + 1;
            index = std::min(text.find(letter, start), text.size());
            return text.substr(start, index - start);
        }
        index += letter == '\\' ? 1 : 0;
        return text.substr(index, 1);
    }

    // From the first 0 on, each whole place needs a digit, so "#0#" shows at least two. After the
    // point the last 0 decides, so "0.0#0" shows at least three.
    void AddPlace(bool showsZero) {
        _Tokens.push_back({_HasPoint ? Kind::FractionPlace : Kind::WholePlace});
        if (_HasPoint) {
            ++_FractionPlaces;
            _MinimumFraction = showsZero ? _FractionPlaces : _MinimumFraction;
        } else {
            ++_WholePlaces;
            _MinimumWhole += showsZero || _MinimumWhole > 0 ? 1 : 0;
        }
    }

    void AddPoint() {
        if (!std::exchange(_HasPoint, true)) {
            _Tokens.push_back({Kind::Point});
        }
    }

    std::vector<Token> _Tokens;
    int _WholePlaces = 0;
    int _MinimumWhole = 0;
    int _FractionPlaces = 0;
    int _MinimumFraction = 0;
    /// The power of ten that percent signs multiply by.
    int _Scale = 0;
    bool _HasPoint = false;
    bool _IsGrouped = false;
};

/// A picture has up to three sections: for positive numbers, for negative ones, and for what rounds to zero.
std::string WritePicture(const Decimal& number, std::string_view format, const Culture& culture) {
    std::vector<std::string> sections = Strings::Split(format, ';');
    // Fills up missing sections with empty ones, and must come before the references below, which
    // a reallocation would invalidate.
    sections.resize(3);
    const std::string& positive = sections[0];
    const std::string& negative = sections[1];
    const std::string& zero = sections[2];

    const bool usesNegativeSection = number.IsNegative && !negative.empty();
    const Picture picture(usesNegativeSection ? negative : positive);
    const Decimal fitted = picture.Fit(number);
    if (fitted.IsZero()) {
        return Picture(zero.empty() ? positive : zero).Write(fitted, culture);
    }
    return (usesNegativeSection ? "" : fitted.Sign()) + picture.Write(fitted, culture);
}

std::string Write(const Decimal& number, int ownPrecision, std::string_view format, const Culture& culture) {
    const auto standard = ParseStandard(format);
    if (!standard) {
        return WritePicture(number, format, culture);
    }
    switch (standard->Letter) {
    case 'F':
    case 'N':
        return WriteFixed(number, standard->Precision.value_or(DefaultDecimals), standard->Letter == 'N', culture);
    case 'G':
        // An absent precision compares as less than 0, so "G" and "G0" both use the number's own
        // precision.
        return WriteGeneral(number, standard->Precision > 0 ? *standard->Precision : ownPrecision, culture);
    case 'R':
        return WriteGeneral(number, std::max(ownPrecision, static_cast<int>(number.Digits.size())), culture);
    default:
        throw FormatError(Format("\"{0}\" is not a format for this number", format));
    }
}

std::string WriteHexadecimal(std::uint64_t bits, int bytes, const StandardFormat& format) {
    char buffer[16];
    // Cuts off the widened sign bits, so that a 16-bit -1 gives "FFFF". `bytes` must be 1 to 8,
    // since a shift by 64 is undefined.
    const std::uint64_t mask = ~std::uint64_t{0} >> (64 - 8 * bytes);
    const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), bits & mask, 16).ptr);
    return Strings::PadLeft(format.IsLowerCase ? digits : Strings::ToUpper(digits), format.Precision.value_or(0), '0');
}

} // namespace

std::string FormatInteger(std::uint64_t bits, int bytes, bool isSigned, std::string_view format,
                          const Culture& culture) {
    const bool isNegative = isSigned && static_cast<std::int64_t>(bits) < 0;
    // Negating the unsigned bits gives the magnitude even for the smallest 64-bit integer, whose
    // signed negation would overflow.
    const std::string digits = std::to_string(isNegative ? -bits : bits);
    const auto standard = ParseStandard(format);
    if (standard && (format.empty() || standard->Letter == 'D')) {
        return (isNegative ? "-" : "") + Strings::PadLeft(digits, standard->Precision.value_or(0), '0');
    }
    if (standard && standard->Letter == 'X') {
        return WriteHexadecimal(bits, bytes, *standard);
    }
    Decimal number{isNegative, digits, static_cast<int>(digits.size())};
    number.DropTrailingZeros();
    return Write(number, IntegerDigits, format, culture);
}

std::string FormatReal(double value, bool isSingle, std::string_view format, const Culture& culture) {
    // Neither NaN nor infinity has digits and an exponent for `DecimalOf` to read, so both return
    // before the format is looked at.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // The cast back matters: as a float, 0.1f has the shortest digits "1", but as a double it
    // would bring along the digits of 0.10000000149011612.
    return isSingle ? Write(DecimalOf(static_cast<float>(value)), SingleDigits, format, culture)
                    : Write(DecimalOf(value), DoubleDigits, format, culture);
}

} // namespace Engine
