/*
 * Splits, trims, pads, compares and parses UTF-8 text. Changing case and measuring width go
 * through `Utf` character by character, while splitting, trimming and replacing work on bytes.
 * Each Parse function calls its TryParse counterpart, which returns `nullopt` on bad input, and
 * passes the result to `Require`, which turns `nullopt` into a `FormatError` that quotes the text.
 * The integer and real parsers share `TryParseNumber`, so they treat signs and leftover characters
 * alike.
 */
#include "engine/text/Strings.h"

#include "engine/text/Utf.h"

#include <charconv>

namespace Engine::Strings {
namespace {

constexpr auto NotFound = std::string_view::npos;

// Calls `find` on what is left of the text for the offset of the next separator. What follows the
// last separator is a part too, so with `EmptyParts::Keep` an empty text gives one empty part.
template <class Find>
std::vector<std::string> SplitBy(std::string_view text, std::size_t separatorSize, EmptyParts empty, Find find) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == NotFound) {
            return parts;
        }
        text.remove_prefix(end + separatorSize);
    }
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size();) {
        Utf::Append(result, map(Utf::Next(text, index)));
    }
    return result;
}

// The width is measured with `Utf::Length`, not in bytes. A text that is already wide enough gets
// no padding and is never cut.
std::string Padding(std::string_view text, int width, char padding) {
    const int length = Utf::Length(text);
    return std::string(width > length ? static_cast<std::size_t>(width - length) : 0, padding);
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `std::from_chars` takes a minus but no plus, so a plus is skipped by hand. "+-5" is left
    // alone and fails, instead of being read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value{};
    const auto [stop, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), end, value);
    // The whole text must be used up: "12px" is refused, as is a value outside the type's range.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class Real>
std::optional<Real> TryParseReal(std::string_view text, const Culture& culture) {
    // Where the separator is a comma, "1,5" is read as 1.5, while "1.5" is refused rather than
    // having its point taken for a decimal separator.
    if (culture.DecimalSeparator != "." && Contains(text, ".")) {
        return std::nullopt;
    }
    return TryParseNumber<Real>(Replace(text, culture.DecimalSeparator, "."));
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) {
        throw FormatError(Format("\"{0}\" is not {1}", text, expected));
    }
    return *value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    // An empty separator would be found at 0 and has size 0, so `SplitBy` would never advance;
    // reporting `NotFound` leaves the text whole.
    return SplitBy(text, separator.size(), empty,
                   [&](std::string_view rest) { return separator.empty() ? NotFound : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
    return SplitBy(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // If every character is to go, the search gives npos, which is limited to the size because
    // `substr` throws beyond it.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return std::string(text.substr(0, last == NotFound ? 0 : last + 1));
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(Utf::ToUtf32(text), Utf::IsWhiteSpace);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 forever.
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba".
    for (std::size_t found = text.find(from); found != NotFound; found = text.find(from)) {
        result += text.substr(0, found);
        result += to;
        text.remove_prefix(found + from.size());
    }
    return result += text;
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Utf::ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Utf::ToLower);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // Two indices are needed because letters that match without regard to case can differ in byte
    // length.
    std::size_t indexA = 0;
    std::size_t indexB = 0;
    while (indexA < a.size() && indexB < b.size()) {
        const char32_t letterA = Utf::ToUpper(Utf::Next(a, indexA));
        const char32_t letterB = Utf::ToUpper(Utf::Next(b, indexB));
        if (letterA != letterB) {
            return letterA < letterB ? -1 : 1;
        }
    }
    // At least one text has ended here, and the longer one is greater: "ab" against "abc" gives 0
    // - 1 = -1.
    return static_cast<int>(indexA < a.size()) - static_cast<int>(indexB < b.size());
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return ToUpper(text).starts_with(ToUpper(prefix));
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return ToUpper(text).ends_with(ToUpper(suffix));
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture) {
    return TryParseReal<float>(text, culture);
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
    return TryParseReal<double>(text, culture);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    // Only these two words are accepted, in upper or lower case; "1" gives `nullopt`.
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit whole number");
}

std::int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), text, "a 64-bit whole number");
}

float ParseFloat(std::string_view text, const Culture& culture) {
    return Require(TryParseFloat(text, culture), text, "a number");
}

double ParseDouble(std::string_view text, const Culture& culture) {
    return Require(TryParseDouble(text, culture), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "True or False");
}

} // namespace Engine::Strings
