#pragma once

#include <algorithm>
#include <string_view>

namespace Engine {

/// Reads the fields of a date or a duration from left to right. A read that does not match consumes nothing.
class TextCursor {
public:
    /// A second has this many decimal places in ticks.
    static constexpr std::size_t FractionDigits = 7;

    explicit TextCursor(std::string_view text) : _Rest(text) {}

    bool AtEnd() const { return _Rest.empty(); }

    bool Skip(std::string_view expected) {
        const bool matches = _Rest.starts_with(expected);
        _Rest.remove_prefix(matches ? expected.size() : 0);
        return matches;
    }

    /// Reads a number of at most nine digits.
    bool Read(int& value, std::size_t fewestDigits, std::size_t mostDigits) {
        const std::size_t count = std::min(CountDigits(), mostDigits);
        if (count < fewestDigits) {
            return false;
        }
        value = 0;
        for (const char digit : _Rest.substr(0, count)) {
            value = value * 10 + (digit - '0');
        }
        _Rest.remove_prefix(count);
        return true;
    }

    /// Reads the decimal places of a second. Places finer than a tick are dropped.
    bool ReadFraction(int& ticks) {
        const std::size_t count = CountDigits();
        if (!Read(ticks, 1, FractionDigits)) {
            return false;
        }
        for (std::size_t place = count; place < FractionDigits; ++place) {
            ticks *= 10;
        }
        _Rest.remove_prefix(CountDigits());
        return true;
    }

private:
    std::size_t CountDigits() const { return std::min(_Rest.find_first_not_of("0123456789"), _Rest.size()); }

    std::string_view _Rest;
};

} // namespace Engine
