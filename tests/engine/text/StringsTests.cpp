/*
 * Checks splitting, joining, case folding, strict parsing, conversion between Unicode encodings,
 * and identifiers. Strings are UTF-8 throughout, so several cases use characters of more than one
 * byte. The parsers come in pairs: the Try form returns an empty optional where the other throws.
 */
#include "engine/text/Strings.h"

#include "engine/text/Guid.h"
#include "engine/text/Utf.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitsJoinsAndReplaces) {
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Strings::Split("a::b::", "::", Strings::EmptyParts::Remove), ElementsAre("a", "b"));
    EXPECT_THAT(Strings::SplitAny("a b\nc", " \n"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Strings::Join(", ", std::vector{1, 2}, [](int value) { return value * 2; }), "2, 4");
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::Trim(" \ta b\r\n") + Strings::Trim("  "), "a b");
}

TEST(Strings, IgnoresCaseBeyondAscii) {
    EXPECT_TRUE(Strings::EqualsIgnoreCase("Ärger", "äRGER"));
    EXPECT_LT(Strings::CompareIgnoreCase("ab", "ABC"), 0);
    EXPECT_GT(Strings::CompareIgnoreCase("b", "ABC"), 0);
}

TEST(Strings, ParsesOnlyWholeTexts) {
    EXPECT_EQ(Strings::TryParseInt(" +42 "), 42);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) {
        EXPECT_EQ(Strings::TryParseInt(text), std::nullopt) << text;
    }
    EXPECT_EQ(Strings::TryParseFloat("-1.5e1"), -15.0f);
    EXPECT_EQ(Strings::TryParseFloat("1,5", Culture::Get("de")), 1.5f);
    EXPECT_EQ(Strings::TryParseFloat("1,5"), std::nullopt);
    EXPECT_EQ(Strings::TryParseBool("FALSE"), false);
    EXPECT_THROW(Strings::ParseBool("1"), FormatError);
}

TEST(Utf, CountsUtf16UnitsAndSurvivesBrokenInput) {
    // One UTF-16 unit each for "a" and the euro sign, two for the emoji: 4 in all.
    const std::string text = "a€\U0001F600";
    EXPECT_EQ(Utf::Length(text), 4);
    EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16(text)), text);
    // Three units would split the emoji's surrogate pair, so the cut falls back to two.
    EXPECT_EQ(Utf::Truncate(text, 3), "a€");
    EXPECT_FALSE(Utf::IsValid("a\xE2\x82"));
    // The two bytes left of a three-byte sequence become a single replacement character.
    EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf32("a\xE2\x82")), "a\uFFFD");
}

TEST(Guid, HasTheStandardFormAndRepeatsOnlyWhenSeeded) {
    EXPECT_THAT(Guid::New(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Guid::New(), Guid::New());
    // The same seed has to restart the sequence, so the next identifier repeats.
    Guid::Seed(7);
    const std::string first = Guid::New();
    Guid::Seed(7);
    EXPECT_EQ(Guid::New(), first);
}

} // namespace
} // namespace Engine
