/*
 * Turns a pattern and its arguments into text. `FormatList` copies the literal text and passes
 * each placeholder to `FillPlaceholder`, which splits it into index, width and format and lets the
 * chosen `FormatArgument` render itself. `Render` hands numbers to `FormatInteger` and
 * `FormatReal` and dates to `DateTime::ToString`, while other objects print through a function
 * pointer stored beside their address. A malformed pattern ends in `Reject`, which throws, so no
 * partial text is returned.
 */
#include "engine/text/Format.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

/// Patterns can be authored or downloaded, so they must not be able to ask for any amount of memory.
constexpr int LargestWidth = 10'000;

// Joins several lambdas into one overload set, so that `std::visit` in `Render` picks the handler
// by the type that the variant holds.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

template <class Exception>
std::string DescribeAt(const void* exception) {
    return Describe(*static_cast<const Exception*>(exception));
}

[[noreturn]] void Reject(std::string_view pattern, std::string_view reason) {
    // The pattern goes in as an argument rather than as part of the format text, so its own braces
    // are not read as placeholders here.
    throw FormatError(Format("Bad format text \"{0}\": {1}", pattern, reason));
}

/// Cuts `text` off at the first `separator` and returns what followed it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t index = text.find(separator);
    if (index == std::string_view::npos) {
        return std::nullopt;
    }
    // `std::exchange` shortens `text` but returns its old value, from which the part after the
    // separator is then taken.
    return std::exchange(text, text.substr(0, index)).substr(index + 1);
}

std::string FillPlaceholder(const Culture& culture, std::string_view pattern, std::string_view placeholder,
                            FormatArguments arguments) {
    // The order matters, since each cut shortens `placeholder`. The format goes first because it
    // may hold commas itself: "0,-8:#,0" gives the format "#,0", then the width -8, then the index
    // 0.
    const std::string_view format = CutAt(placeholder, ':').value_or("");
    const auto width = Strings::TryParseInt(CutAt(placeholder, ',').value_or("0"));
    const auto index = Strings::TryParseInt(placeholder);
    if (!index || !width || *width < -LargestWidth || *width > LargestWidth) {
        Reject(pattern, "malformed placeholder");
    }
    if (*index < 0 || *index >= std::ssize(arguments)) {
        Reject(pattern, "a placeholder has no argument");
    }
    std::string text = arguments[static_cast<std::size_t>(*index)].Render(format, culture);
    if (*width == 0) {
        return text;
    }
    return *width > 0 ? Strings::PadLeft(text, *width) : Strings::PadRight(text, -*width);
}

} // namespace

FormatArgument::FormatArgument(const std::exception& exception)
    : _Value(Object{&exception, &DescribeAt<std::exception>}) {}

FormatArgument::FormatArgument(const std::exception_ptr& exception) {
    if (exception) {
        // This keeps the address of the `exception_ptr` itself, so that pointer must live until
        // `Render`. A null one leaves the default, an empty text.
        _Value = Object{&exception, &DescribeAt<std::exception_ptr>};
    }
}

std::string FormatArgument::Render(std::string_view format, const Culture& culture) const {
    const auto renderEnum = [&](const EnumValue& value) {
        const bool byName = format.empty() || Strings::EqualsIgnoreCase(format, "G");
        return byName ? value.Table().ToString(value.Value) : ToText(value.Value, format, culture);
    };
    return std::visit(Overloaded{
                          [](std::string_view text) { return std::string(text); },
                          [&](const Integer& value) {
                              return FormatInteger(value.Bits, value.Bytes, value.IsSigned, format, culture);
                          },
                          [&](const Real& value) { return FormatReal(value.Value, value.IsSingle, format, culture); },
                          renderEnum,
                          [&](const DateTime& date) { return date.ToString(format, culture); },
                          [](const Object& object) { return object.Print(object.Address); },
                      },
                      _Value);
}

std::string FormatList(std::string_view pattern, FormatArguments arguments) {
    return FormatList(Culture::Invariant(), pattern, arguments);
}

std::string FormatList(const Culture& culture, std::string_view pattern, FormatArguments arguments) {
    std::string result;
    std::string_view rest = pattern;
    while (true) {
        const std::size_t brace = rest.find_first_of("{}");
        result += rest.substr(0, brace);
        if (brace == std::string_view::npos) {
            return result;
        }
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t end = rest.find('}');
        // A closing brace at 0 has no opening one before it; none at all means that the
        // placeholder never ends.
        if (end == 0 || end == std::string_view::npos) {
            Reject(pattern, "unmatched brace");
        }
        result += FillPlaceholder(culture, pattern, rest.substr(1, end - 1), arguments);
        rest.remove_prefix(end + 1);
    }
}

std::string ToText(const FormatArgument& value, std::string_view format) {
    return value.Render(format, Culture::Invariant());
}

std::string ToText(const FormatArgument& value, std::string_view format, const Culture& culture) {
    return value.Render(format, culture);
}

} // namespace Engine
