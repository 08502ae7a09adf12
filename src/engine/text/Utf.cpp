/*
 * Decodes UTF-8 one code point at a time and builds the conversions to UTF-32, the lengths in
 * UTF-16 units and the validity check on that single decoder. The caller's byte index carries the
 * position from one step to the next; no other state is kept. `Next` hides malformed input behind
 * U+FFFD, while `IsValid` asks `Decode` directly and so sees it. The character classes are lookups
 * in the property tables of ICU.
 */
#include "engine/text/Utf.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Engine::Utf {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Negative for a malformed sequence.
UChar32 Decode(std::string_view utf8, std::size_t& index) {
    UChar32 codePoint = 0;
    // The macro reads a byte before it looks at the size, so `index` must be below it. It moves on
    // by at least one byte even when the sequence is malformed, which is what lets the loops below
    // end.
    U8_NEXT(utf8.data(), index, utf8.size(), codePoint);
    return codePoint;
}

} // namespace

char32_t Next(std::string_view utf8, std::size_t& index) {
    const UChar32 codePoint = Decode(utf8, index);
    return codePoint < 0 ? ReplacementCharacter : static_cast<char32_t>(codePoint);
}

void Append(std::string& utf8, char32_t codePoint) {
    // The encoding step below checks nothing, so values past U+10FFFF and lone surrogates, which
    // have no UTF-8 form, must be caught here.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) {
        codePoint = ReplacementCharacter;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    // Raises `length` by the one to four bytes it writes: U+20AC becomes E2 82 AC and leaves 3.
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    utf8.append(bytes, length);
}

std::u16string ToUtf16(std::string_view utf8) {
    const auto text = icu::UnicodeString::fromUTF8(utf8);
    // The buffer belongs to `text`, so it is copied out before that goes. Passing the length keeps
    // any zero characters inside the text.
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string result;
    for (std::size_t index = 0; index < utf8.size();) {
        result += Next(utf8, index);
    }
    return result;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string result;
    // ICU writes U+FFFD for a surrogate that lacks its partner.
    icu::UnicodeString(utf16.data(), static_cast<std::int32_t>(utf16.size())).toUTF8String(result);
    return result;
}

std::string ToUtf8(std::u32string_view utf32) {
    std::string result;
    for (const char32_t codePoint : utf32) {
        Append(result, codePoint);
    }
    return result;
}

int Length(std::string_view utf8) {
    int length = 0;
    for (std::size_t index = 0; index < utf8.size();) {
        // One unit up to U+FFFF and two above it, so "a" followed by U+1F600 is five bytes but has
        // length 3. A malformed sequence counts as the one unit of its replacement.
        length += U16_LENGTH(Next(utf8, index));
    }
    return length;
}

std::string_view Truncate(std::string_view utf8, int length) {
    for (std::size_t index = 0; index < utf8.size();) {
        const std::size_t start = index;
        // `length` is what is left to spend. With 2 for "a" and U+1F600, "a" leaves 1 and the next
        // character brings it to -1, so the cut falls before that character and never splits a
        // surrogate pair. A negative `length` gives an empty view.
        length -= U16_LENGTH(Next(utf8, index));
        if (length < 0) {
            return utf8.substr(0, start);
        }
    }
    return utf8;
}

bool IsValid(std::string_view utf8) {
    for (std::size_t index = 0; index < utf8.size();) {
        // Going through `Next` would not do: a U+FFFD that really stands in the text is valid.
        if (Decode(utf8, index) < 0) {
            return false;
        }
    }
    return true;
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint) {
    // Accepts the decimal digits of every script, not just 0 to 9.
    return u_isdigit(static_cast<UChar32>(codePoint));
}

bool IsLetterOrDigit(char32_t codePoint) {
    return IsLetter(codePoint) || IsDigit(codePoint);
}

bool IsWhiteSpace(char32_t codePoint) {
    // This Unicode property includes the no-break spaces, which ICU's `u_isWhitespace` leaves out.
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsPictographic(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_EXTENDED_PICTOGRAPHIC);
}

bool IsUpper(char32_t codePoint) {
    return u_isupper(static_cast<UChar32>(codePoint));
}

char32_t ToUpper(char32_t codePoint) {
    // Maps one character to one character, so U+00DF, whose full upper case is "SS", stays as it
    // is.
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
}

char32_t ToLower(char32_t codePoint) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint)));
}

bool IsDefaultIgnorable(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBidiControl(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_BIDI_CONTROL);
}

bool IsFormat(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_FORMAT_CHAR;
}

bool IsControl(char32_t codePoint) {
    return u_charType(static_cast<UChar32>(codePoint)) == U_CONTROL_CHAR;
}

bool IsMark(char32_t codePoint) {
    // The mask joins the nonspacing, spacing and enclosing marks.
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_M_MASK) != 0;
}

bool IsVariationSelector(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_VARIATION_SELECTOR);
}

bool IsVirama(char32_t codePoint) {
    // The canonical combining class that Unicode gives to viramas.
    constexpr std::uint8_t ViramaClass = 9;
    return u_getCombiningClass(static_cast<UChar32>(codePoint)) == ViramaClass;
}

EJoiningType JoiningType(char32_t codePoint) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_JOINING_TYPE)) {
    case U_JT_LEFT_JOINING:
        return EJoiningType::Left;
    case U_JT_DUAL_JOINING:
        return EJoiningType::Dual;
    case U_JT_RIGHT_JOINING:
        return EJoiningType::Right;
    case U_JT_TRANSPARENT:
        return EJoiningType::Transparent;
    case U_JT_JOIN_CAUSING:
        return EJoiningType::Causing;
    default:
        return EJoiningType::None;
    }
}

} // namespace Engine::Utf
