#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Conversions between the encodings of Unicode, and character classes. Malformed input becomes U+FFFD.
namespace Engine::Utf {

std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);
void Append(std::string& utf8, char32_t codePoint);

/// Reads the character at byte `index`, which must lie inside the text, and moves `index` past it.
char32_t Next(std::string_view utf8, std::size_t& index);

/// The length in UTF-16 units, which is how stored and sent lengths are counted.
int Length(std::string_view utf8);

/// The longest start of the text that has at most `length` UTF-16 units.
std::string_view Truncate(std::string_view utf8, int length);

bool IsValid(std::string_view utf8);

bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
/// A picture of the emoji, or a character kept for one.
bool IsPictographic(char32_t codePoint);
bool IsUpper(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);

} // namespace Engine::Utf
