#pragma once

#include "engine/text/Culture.h"
#include "engine/text/Format.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

/// Everyday work on UTF-8 text. Case is mapped character by character, without regard to a culture.
namespace Engine::Strings {

/// What `Split` does with the empty pieces between neighbouring separators and at the ends.
enum class EmptyParts { Keep, Remove };

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the ASCII characters of `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);

/// The elements, or what `project` makes of them, printed as by `Format` with `separator` between them.
template <std::ranges::input_range Range, class Projection = std::identity>
std::string Join(std::string_view separator, Range&& elements, Projection project = {}) {
    std::string result;
    std::string_view pending;
    for (const auto& element : elements) {
        result += pending;
        result += ToText(std::invoke(project, element));
        pending = separator;
    }
    return result;
}

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);
/// True for a text that is empty or all Unicode white space.
bool IsBlank(std::string_view text);

/// Replaces every occurrence. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Widths count UTF-16 units.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Orders by the upper-case characters: negative, zero or positive. For a dictionary's order see `Culture::Compare`.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

/// The order of a map or set whose keys ignore case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};

// The parsers allow white space around the value and a sign before a number. Anything else, and a number that does not
// fit, gives no result.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
/// "True" or "False", in any case.
std::optional<bool> TryParseBool(std::string_view text);

// The same, but these throw `FormatError`.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());
double ParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
bool ParseBool(std::string_view text);

} // namespace Engine::Strings
