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

/// A character that a text shows nothing of where it cannot be drawn: the joiners, the controls of direction, the
/// variation selectors, the tags, the fillers and their kin.
bool IsDefaultIgnorable(char32_t codePoint);
/// A character that turns the direction of the text around it.
bool IsBidiControl(char32_t codePoint);
/// A character of the general category Format, which shapes or hides the text around it.
bool IsFormat(char32_t codePoint);
/// A character of the general category Control.
bool IsControl(char32_t codePoint);
/// A combining mark of any kind, which belongs to the character before it.
bool IsMark(char32_t codePoint);
/// A selector of the form in which the character before it is drawn.
bool IsVariationSelector(char32_t codePoint);
/// A mark that kills the vowel of the consonant before it, after which the joiners of a script shape the cluster.
bool IsVirama(char32_t codePoint);

/// How a character of a joining script connects to its neighbours: on the left, on both sides, on the right, through
/// (as a mark), causing a join, or not at all.
enum class EJoiningType { None, Left, Dual, Right, Transparent, Causing };
EJoiningType JoiningType(char32_t codePoint);

} // namespace Engine::Utf
