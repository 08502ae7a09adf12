/*
 * Appends numbers and text to one reused string. Formatting copies the plain text, parses the
 * settings of each placeholder and writes its argument according to the argument's type. Integers
 * and both parts of a float end in `ConcatDigits`, which writes the digits straight into the
 * buffer; signs and rounding are settled before that.
 */
#include "framework/types/GarbageReducedString.h"

#include "engine/math/Math.h"

namespace Vantreel {
namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";
/// A float has no digits beyond this, and the scaled fraction must fit into an integer.
constexpr unsigned MaxSignificantPlaces = 9;

bool Consume(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

unsigned ConsumeZeros(std::string_view& text) {
    unsigned count = 0;
    while (Consume(text, '0')) {
        ++count;
    }
    return count;
}

} // namespace

/// The settings of one placeholder.
struct GarbageReducedString::Placeholder {
    unsigned Padding = 0;
    unsigned Base = 10;
    unsigned DecimalPlaces = DefaultDecimalPlaces;

    /// `settings` is what stands between the argument's number and the closing brace.
    explicit Placeholder(std::string_view settings) {
        if (!Consume(settings, ':')) {
            return;
        }
        // In "0.00" the zeros before the point give a padding of 1 and those after it 2 decimal
        // places.
        Padding = ConsumeZeros(settings);
        if (Consume(settings, 'X')) {
            Base = 16;
            // A single digit is read as the width and replaces any zeros counted before the X, so
            // "X8" pads to 8.
            if (!settings.empty() && settings.front() >= '0' && settings.front() <= '9') {
                Padding = static_cast<unsigned>(settings.front() - '0');
            }
        } else if (Consume(settings, '.')) {
            DecimalPlaces = ConsumeZeros(settings);
        }
    }
};

void GarbageReducedString::Concat(std::uint32_t value, unsigned padAmount, char padChar, unsigned base) {
    ConcatDigits(value, padAmount, padChar, base);
}

void GarbageReducedString::Concat(std::int32_t value, unsigned padAmount, char padChar, unsigned base) {
    if (value < 0) {
        _Builder += '-';
    }
    // Widened first, because the magnitude of -2147483648 does not fit into 32 bits. The sign
    // stands before the padding: -5 padded to 3 gives -005.
    ConcatDigits(std::abs(std::int64_t{value}), padAmount, padChar, base);
}

void GarbageReducedString::Concat(float value, unsigned decimalPlaces, unsigned padAmount, char padChar) {
    const unsigned significantPlaces = std::min(decimalPlaces, MaxSignificantPlaces);
    std::int64_t whole = Math::TruncateToLong(std::abs(value));
    float scaledFraction = std::abs(value) - static_cast<float>(whole);
    std::int64_t unit = 1;
    for (unsigned place = 0; place < significantPlaces; ++place) {
        scaledFraction *= 10.0f;
        unit *= 10;
    }
    std::int64_t fraction = std::llround(scaledFraction);
    // Rounding may carry into the whole part: 1.996 with 2 places has a scaled fraction of about
    // 99.6, which rounds to 100, so the result is 2.00.
    whole += fraction / unit;
    fraction %= unit;

    // Tested after rounding, so -0.001 with 2 places gives 0.00 without a sign.
    if (value < 0.0f && (whole != 0 || fraction != 0)) {
        _Builder += '-';
    }
    ConcatDigits(whole, padAmount, padChar, 10);
    if (decimalPlaces > 0) {
        _Builder += '.';
        // Zeros in front keep the place value: 1.05 with 2 places has the fraction 5, which must
        // read 05.
        ConcatDigits(fraction, significantPlaces, '0', 10);
        _Builder.append(decimalPlaces - significantPlaces, '0');
    }
}

GarbageReducedString& GarbageReducedString::ConcatFormat(std::string_view format, Argument argA, Argument argB,
                                                         Argument argC, Argument argD) {
    const std::array arguments{argA, argB, argC, argD};
    for (auto open = format.find('{'); open != format.npos; open = format.find('{')) {
        _Builder += format.substr(0, open);
        format.remove_prefix(open + 1);
        if (Consume(format, '{')) {
            _Builder += '{';
            continue;
        }
        // The search skips the first character, which is taken as the argument's number. A brace
        // found here also proves that this character exists.
        const auto close = format.find('}', 1);
        if (close == format.npos) {
            throw OutOfRangeError("The format text ends inside a placeholder");
        }
        // A placeholder with a number other than 0 to 3 writes nothing.
        if (const int index = format.front() - '0'; index >= 0 && index < std::ssize(arguments)) {
            ConcatFormatValue(arguments[index], Placeholder(format.substr(1, close - 1)));
        }
        format.remove_prefix(close + 1);
    }
    _Builder += format;
    return *this;
}

GarbageReducedString& GarbageReducedString::SetFormat(std::string_view format, Argument argA, Argument argB,
                                                      Argument argC, Argument argD) {
    // The text is emptied before the format is read, so neither the format nor a text argument may
    // be a view of this buffer.
    Clear();
    return ConcatFormat(format, argA, argB, argC, argD);
}

void GarbageReducedString::ConcatDigits(std::uint64_t value, unsigned padAmount, char padChar, unsigned base) {
    if (base < 2 || base > Digits.size()) {
        throw ArgumentError("Numbers cannot be written in base " + std::to_string(base));
    }
    unsigned digitCount = 1;
    for (std::uint64_t rest = value / base; rest > 0; rest /= base) {
        ++digitCount;
    }
    // The full width is filled with the pad character, then the digits overwrite it from the end,
    // lowest first: 42 padded to 5 is 00000 and then 00042.
    _Builder.append(std::max(padAmount, digitCount), padChar);
    for (char& digit : _Builder | std::views::reverse | std::views::take(digitCount)) {
        digit = Digits[value % base];
        value /= base;
    }
}

void GarbageReducedString::ConcatFormatValue(const Argument& argument, const Placeholder& placeholder) {
    std::visit(
        [&]<class T>(T value) {
            if constexpr (std::is_integral_v<T>) {
                Concat(value, placeholder.Padding, DefaultPadChar, placeholder.Base);
            } else if constexpr (std::is_floating_point_v<T>) {
                Concat(value, placeholder.DecimalPlaces, placeholder.Padding);
            } else {
                _Builder += value;
            }
        },
        argument);
}

} // namespace Vantreel
