/*
 * Pins down the exact text that formatting gives for integers, reals, enums, dates and other
 * arguments, and the patterns it must refuse. Format fills numbered placeholders, while ToText
 * applies one format to one number. The last test passes a culture along to change separators,
 * names and sort order.
 */
#include "engine/text/Format.h"

#include "engine/text/Culture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(Format, PrintsEveryKindOfArgument) {
    const Named* nobody = nullptr;
    EXPECT_EQ(Format("{0} {1} {2} {3} {3:D} {4}", true, 'c', Named(), EDayOfWeek::Friday, TimeSpan(1, 2, 3)),
              "True c named Friday 5 01:02:03");
    // An empty optional and a null pointer both print as nothing.
    EXPECT_EQ(Format("[{0}|{1}|{2}]", std::optional<int>(), std::optional(4), nobody), "[|4|]");
    EXPECT_NE(Format("{0}", ArgumentError("too big")).find("too big"), std::string::npos);
}

TEST(Format, AlignsByCharactersAndKeepsDoubledBraces) {
    // "ä" takes two bytes but counts as one character, so width -3 adds two spaces. Of the three
    // braces around {1}, the outer two print as one.
    EXPECT_EQ(Format("{1,4}|{0,-3}|{{{1}}}|{1,4:D3}", "ä", 7), "   7|ä  |{7}| 007");
}

TEST(Format, RejectsMalformedPatterns) {
    // With a single argument only index 0 exists, so "{1}" fails too.
    for (const char* pattern : {"{", "}", "{0", "{}", "{a}", "{1}", "{-1}", "{0,}", "{0,2000000000}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
    }
    EXPECT_THROW(ToText(1.5f, "D2"), FormatError);
}

TEST(Format, WritesIntegers) {
    // D3 pads the digits and leaves the sign out of the count; X shows a negative int as its
    // 32-bit two's complement.
    EXPECT_EQ(Format("{0:D3} {0:X} {1:X4} {1:x}", -5, 255), "-005 FFFFFFFB 00FF ff");
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
}

TEST(Format, WritesReals) {
    // Sections for positive, negative and zero. A value that rounds to zero takes the third, so
    // -0.001 prints "0" without a sign.
    constexpr const char* Separated = "#,#.##;-#,#.##;0";
    // 2.675f lies slightly below 2.675 in binary yet gives 2.68, so rounding works on the short
    // decimal form, with halves going away from zero.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},
        {1.0f / 3, "", "0.3333333"},
        {1.0f / 3, "R", "0.33333334"},
        {100, "", "100"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {-0.000015f, "", "-1.5E-05"},
        {-0.0f, "", "0"},
        {NAN, "F1", "NaN"},
        {2.675f, "F2", "2.68"},
        {9.96f, "F1", "10.0"},
        {0.5f, "F0", "1"},
        {-0.004f, "F2", "0.00"},
        {0.05f, "0.##", "0.05"},
        {3, "0.##", "3"},
        {-7, "00", "-07"},
        {12.5f, ".00", "12.50"},
        {12.5f, ".", "13"},
        {0.256f, "0.0%", "25.6%"},
        {1234, "'#'00-00 m", "#12-34 m"},
        {1234567, Separated, "1,234,567"},
        {-1234.5f, Separated, "-1,234.5"},
        {0.5f, Separated, ".5"},
        {-0.001f, Separated, "0"},
    };
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(ToText(value, format), expected) << format;
    }
}

TEST(Culture, GivesSeparatorsDatesAndOrder) {
    const Culture& german = Culture::Get("de");
    const DateTime date(2019, 3, 5, 14, 7, 9);
    EXPECT_EQ(german.Name, "de-DE");
    // The slash in "d/M" stands for the culture's date separator, a dot in German.
    EXPECT_EQ(Format(german, "{0:N1}; {1:dddd} {1:g}; {1:d/M}", 1234.5, date), "1.234,5; Dienstag 5.3.2019 14:07; 5.3");
    EXPECT_EQ(date.ToString("g", Culture::Get("en-US")), "3/5/2019 2:07 PM");
    EXPECT_EQ(date.ToString("R", german), "Tue, 05 Mar 2019 14:07:09 GMT");
    // By byte value "Banana" would come first, since capitals precede small letters.
    EXPECT_LT(Culture::Invariant().Compare("apple", "Banana"), 0);
    EXPECT_LT(german.Compare("ä", "z"), 0);
    // Swedish places ä after z, whereas German sorts it beside a.
    EXPECT_GT(Culture::Get("sv").Compare("ä", "z"), 0);
    EXPECT_THROW(Culture::Get("not a tag"), ArgumentError);
}

} // namespace
} // namespace Engine
