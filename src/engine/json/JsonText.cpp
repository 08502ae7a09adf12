/*
 * Writes a `Json` value as text, compact or indented. `TextWriter` walks the value recursively and
 * appends to a single string, with arrays and objects sharing one routine that differs only in
 * brackets and element type. The depth counter serves the indentation alone.
 */
#include "engine/json/Json.h"

#include <charconv>

namespace Engine {
namespace {

/// Turns a value into compact or indented text.
class TextWriter {
public:
    static std::string Write(const Json& value, bool indented) {
        TextWriter writer(indented);
        writer.WriteValue(value);
        // The text is a member of a local object, which a return does not move by itself, hence
        // the explicit move.
        return std::move(writer._Text);
    }

private:
    static constexpr std::size_t IndentWidth = 2;

    explicit TextWriter(bool indented) : _Indented(indented) {}

    void WriteValue(const Json& value) {
        switch (value.Kind()) {
        case Json::EKind::Null:
            _Text += "null";
            break;
        case Json::EKind::Bool:
            _Text += value.AsBool() ? "true" : "false";
            break;
        case Json::EKind::Integer:
            _Text += std::to_string(value.AsInt64());
            break;
        // Floats keep their own type up to the digits: 0.1f is written as 0.1, while widened to a
        // double it would be 0.10000000149011612.
        case Json::EKind::Float:
            WriteFloatingPoint(value.AsFloat());
            break;
        case Json::EKind::Double:
            WriteFloatingPoint(value.AsDouble());
            break;
        case Json::EKind::String:
            WriteString(value.AsString());
            break;
        case Json::EKind::Array:
            WriteList('[', value.Items(), ']');
            break;
        case Json::EKind::Object:
            WriteList('{', value.Members(), '}');
            break;
        }
    }

    void WriteValue(const Json::Member& member) {
        WriteString(member.Name);
        _Text += _Indented ? ": " : ":";
        WriteValue(member.Value);
    }

    // The depth drops before the last line break so that the closing bracket lines up with the
    // line that opened it. An empty list gets no break and stays "[]" or "{}". Comparing addresses
    // finds the first element, which takes no comma.
    template <class Element>
    void WriteList(char opening, const std::vector<Element>& elements, char closing) {
        _Text += opening;
        ++_Depth;
        for (const Element& element : elements) {
            if (&element != &elements.front()) {
                _Text += ',';
            }
            BreakLine();
            WriteValue(element);
        }
        --_Depth;
        if (!elements.empty()) {
            BreakLine();
        }
        _Text += closing;
    }

    void BreakLine() {
        if (_Indented) {
            _Text += '\n';
            _Text.append(_Depth * IndentWidth, ' ');
        }
    }

    template <std::floating_point Number>
    void WriteFloatingPoint(Number number) {
        // JSON has no numbers for these, so they travel as texts.
        if (std::isnan(number)) {
            return WriteString("NaN");
        }
        if (std::isinf(number)) {
            return WriteString(number > 0 ? "Infinity" : "-Infinity");
        }

        // Zero is named apart because it lies below the lower limit and would come out as "0e+00".
        // Values from 0.0001 up to but not including 1e15 are written in full, others with an
        // exponent, so 1e15 becomes "1e+15". These limits also keep the plain form well within the
        // buffer.
        const bool isPlain = number == 0 || (std::abs(number) >= Number(1e-4) && std::abs(number) < Number(1e15));
        std::array<char, 32> buffer;
        const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
        const std::string_view digits(buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, format).ptr);
        _Text += digits;
        // A whole number such as 5 comes out of `to_chars` as "5"; the added ".0" keeps it a
        // floating-point number when it is parsed again.
        if (digits.find_first_of(".e") == std::string_view::npos) {
            _Text += ".0";
        }
    }

    void WriteString(std::string_view text) {
        constexpr std::string_view Escaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view EscapeLetters = "\"\\bfnrt";
        constexpr std::string_view HexDigits = "0123456789abcdef";

        _Text += '"';
        for (const char character : text) {
            // Where char is signed, bytes of 0x80 and above are negative and would pass for
            // control characters. As unsigned values they are copied unchanged, which keeps UTF-8
            // text whole.
            const auto code = static_cast<unsigned char>(character);
            if (const std::size_t index = Escaped.find(character); index != std::string_view::npos) {
                _Text += {'\\', EscapeLetters[index]};
            } else if (code < ' ') {
                _Text += {'\\', 'u', '0', '0', HexDigits[code / 16], HexDigits[code % 16]};
            } else {
                _Text += character;
            }
        }
        _Text += '"';
    }

    bool _Indented;
    std::size_t _Depth = 0;
    std::string _Text;
};

} // namespace

std::string Json::ToString() const {
    return TextWriter::Write(*this, false);
}

std::string Json::ToIndentedString() const {
    return TextWriter::Write(*this, true);
}

} // namespace Engine
