/*
 * Turns marked-up text into a flat list of characters that each carry their style, size and tint.
 * ParseRichText reads from the front: a recognised tag changes the TagState, and anything else is
 * emitted as a character in the current state. Colours and sizes nest through stacks of outer
 * values, whereas bold and italic are flags. What does not parse as a tag stays visible as text.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "engine/text/Utf.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", Color::Black},  {"blue", Color::Blue}, {"green", Color::Green}, {"grey", Color::Gray},
    {"orange", {1, 0.5f, 0}}, {"red", Color::Red},   {"white", Color::White}, {"yellow", Color::Yellow}};

// Names must match exactly, in lower case; otherwise the text must start with a hash.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (name == text) {
            return color;
        }
    }
    return text.starts_with('#') ? Color::ParseHex(text) : std::nullopt;
}

std::optional<float> ParseAlpha(std::string_view text) {
    std::uint8_t value = 0;
    // Exactly two hex digits after the hash, and both must be consumed: "#80" gives 128 / 255,
    // about 0.5.
    if (text.size() != 3 || text[0] != '#' || std::from_chars(&text[1], text.end(), value, 16).ptr != text.end()) {
        return std::nullopt;
    }
    return static_cast<float>(value) / 255;
}

std::optional<TextSize> ParseSize(std::string_view text) {
    // "20" gives a factor of 0 and the number 20, "+5" gives 1 and 5, "-5" gives 1 and -5, and
    // "150%" gives a factor of 1.5.
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    // from_chars accepts a minus sign but no plus sign.
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || !std::isfinite(number)) {
        return std::nullopt;
    }
    const std::string_view unit(end, text.end());
    if (unit == "%") {
        return TextSize{.Factor = number / 100};
    }
    // Other text after the number makes the size invalid.
    return unit.empty() ? std::optional(TextSize{isRelative ? 1.0f : 0.0f, number}) : std::nullopt;
}

std::string_view Unquote(std::string_view text) {
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// Follows the open tags while a text is read.
class TagState {
public:
    explicit TagState(EFontStyle style) : _BaseStyle(style), _Current{.Style = style, .Size = {}, .Tint = {}} {}

    StyledCharacter Style(char32_t code) const {
        StyledCharacter styled = _Current;
        styled.Code = code;
        return styled;
    }

    /// False when the text between the brackets is no tag.
    bool Apply(std::string_view tag) {
        // A bare colour such as <#ff0000> is short for the color tag and is closed by the same
        // </color>.
        if (tag.starts_with('#')) {
            return Open(_Colors, _Current.Tint, ToTint(ParseColor(tag)));
        }
        const std::size_t equals = tag.find('=');
        return equals == std::string_view::npos ? ApplyPlain(tag)
                                                : ApplyValue(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    }

private:
    bool ApplyPlain(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            _Current.Style |= tag == "b" ? EFontStyle::Bold : EFontStyle::Italic;
        } else if (tag == "/b" || tag == "/i") {
            // Keeps the other flag and whatever the base style has, so </b> does not turn off bold
            // in a label that is bold itself. As flags do not nest, one </b> ends several <b>.
            _Current.Style &= _BaseStyle | (tag == "/b" ? EFontStyle::Italic : EFontStyle::Bold);
        } else if (tag == "/color") {
            // Without an open tag Close changes nothing, yet the tag still counts as read and is
            // not shown.
            Close(_Colors, _Current.Tint);
        } else if (tag == "/size") {
            Close(_Sizes, _Current.Size);
        } else {
            return false;
        }
        return true;
    }

    bool ApplyValue(std::string_view name, std::string_view value) {
        if (name == "color") {
            return Open(_Colors, _Current.Tint, ToTint(ParseColor(value)));
        }
        if (name == "size") {
            return Open(_Sizes, _Current.Size, ParseSize(value));
        }
        const auto alpha = name == "alpha" ? ParseAlpha(value) : std::nullopt;
        // Changes the current tint in place without a stack entry. A later </color> that closes a
        // tag brings back the outer tint along with its alpha.
        _Current.Tint.Alpha = alpha.value_or(_Current.Tint.Alpha);
        return alpha.has_value();
    }

    static std::optional<TextColor> ToTint(std::optional<Color> color) {
        // The colour's own alpha moves into the tint, where a later alpha tag can replace it.
        return color ? std::optional(TextColor{color, color->a}) : std::nullopt;
    }

    template <class T>
    static bool Open(std::vector<T>& outer, T& current, const std::optional<T>& inner) {
        // A value that failed to parse leaves the stack alone and returns false, so the tag
        // appears as text.
        if (inner) {
            outer.push_back(std::exchange(current, *inner));
        }
        return inner.has_value();
    }

    template <class T>
    static void Close(std::vector<T>& outer, T& current) {
        if (!outer.empty()) {
            current = outer.back();
            outer.pop_back();
        }
    }

    EFontStyle _BaseStyle;
    StyledCharacter _Current;
    std::vector<TextColor> _Colors;
    std::vector<TextSize> _Sizes;
};

} // namespace

Color TextColor::For(Color labelColor) const {
    // The colour's own alpha is replaced, since Alpha already stands for it. A label at 0.5 with a
    // tint at 0.5 gives 0.25, so fading the label fades tinted text too.
    return Override.value_or(labelColor).WithAlpha(labelColor.a * Alpha);
}

void ParseRichText(std::string_view text, bool readTags, EFontStyle style, std::vector<StyledCharacter>& result) {
    result.clear();
    TagState tags(style);
    while (!text.empty()) {
        // Without a closing bracket the "<" is an ordinary character.
        const std::size_t close = readTags && text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view tag = text.substr(1, close - 1);
            if (tag == "br") {
                result.push_back(tags.Style(U'\n'));
            }
            // A line break emits a character and leaves the tag state as it is, so it is handled
            // here and not in Apply.
            if (tag == "br" || tags.Apply(tag)) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        // After a failed tag just the "<" is consumed, so a tag further on is still found: "<x<b>"
        // shows "<x" and then turns bold.
        std::size_t length = 0;
        // Carriage returns are dropped, so a Windows line ending yields a single line feed.
        if (const char32_t character = Utf::Next(text, length); character != U'\r') {
            result.push_back(tags.Style(character));
        }
        text.remove_prefix(length);
    }
}

} // namespace Engine
