#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A reusable buffer for a text that changes every frame. Once it is large enough, writing to it allocates nothing.
class GarbageReducedString {
public:
    /// A value for a placeholder. Missing arguments count as the integer 0.
    using Argument = std::variant<std::int32_t, std::uint32_t, float, std::string_view>;

    static constexpr unsigned DefaultDecimalPlaces = 5;
    static constexpr char DefaultPadChar = '0';

    explicit GarbageReducedString(std::size_t capacity) { _Builder.reserve(capacity); }

    const std::string& Text() const { return _Builder; }
    operator const std::string&() const { return _Builder; }
    operator std::string_view() const { return _Builder; }
    void Clear() { _Builder.clear(); }

    /// Right-aligned in `padAmount` characters, after any sign. `base` is from 2 to 16.
    void Concat(std::uint32_t value, unsigned padAmount = 0, char padChar = DefaultPadChar, unsigned base = 10);
    void Concat(std::int32_t value, unsigned padAmount = 0, char padChar = DefaultPadChar, unsigned base = 10);
    /// Halves round away from zero; the padding is that of the whole part.
    void Concat(float value, unsigned decimalPlaces = DefaultDecimalPlaces, unsigned padAmount = 0,
                char padChar = DefaultPadChar);

    /// Appends `format` with {0} to {3} filled in. After a colon, zeros pad ("{0:00}"), X and an optional width ask for
    /// hexadecimal ("{0:X8}"), and zeros after a point are decimal places ("{0:.00}").
    /// Throws `OutOfRangeError` at a placeholder that never closes, keeping what was written before.
    GarbageReducedString& ConcatFormat(std::string_view format, Argument argA, Argument argB = 0, Argument argC = 0,
                                       Argument argD = 0);
    /// The same, in place of the present text.
    GarbageReducedString& SetFormat(std::string_view format, Argument argA, Argument argB = 0, Argument argC = 0,
                                    Argument argD = 0);

private:
    struct Placeholder;

    void ConcatDigits(std::uint64_t value, unsigned padAmount, char padChar, unsigned base);
    void ConcatFormatValue(const Argument& argument, const Placeholder& placeholder);

    std::string _Builder;
};

} // namespace Vantreel
