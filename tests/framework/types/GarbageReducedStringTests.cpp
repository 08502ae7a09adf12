/*
 * Checks a reusable text buffer that formats numbers and strings into itself, including its
 * rounding and brace handling.
 */
#include "framework/types/GarbageReducedString.h"

#include <gtest/gtest.h>

namespace Vantreel {
namespace {

// Halves round away from zero, so -3.5 gives -4 and 2.25 gives 2.3, and a value that rounds to
// zero loses its minus. A placeholder index without an argument, as in x{4}y, yields nothing.
TEST(GarbageReducedString, FillsPlaceholders) {
    const struct {
        const char* Format;
        GarbageReducedString::Argument Value;
        const char* Expected;
    } cases[] = {
        {"{0:00}:{1:00}", 5, "05:00"},
        {"{0:000}", -5, "-005"},
        {"{0}", INT32_MIN, "-2147483648"},
        {"{0:X4}", 255u, "00FF"},
        {"{{0}", 1, "{0}"},
        {"a}}b", 1, "a}}b"},
        {"x{4}y", 1, "xy"},
        {"{01}", "text", "text"},
        {"{0:.}", -3.5f, "-4"},
        {"{0:.0}", 2.25f, "2.3"},
        {"{0:00.00}", 1.05f, "01.05"},
        {"{0:.00}", 1.999f, "2.00"},
        {"{0:.00}", -0.5f, "-0.50"},
        {"{0:.00}", -0.001f, "0.00"},
        {"{0}", 0.5f, "0.50000"},
    };
    // Starting at 4 characters makes the longer results outgrow the buffer.
    GarbageReducedString text(4);
    for (const auto& [format, value, expected] : cases) {
        EXPECT_EQ(text.SetFormat(format, value).Text(), expected) << format;
    }
}

TEST(GarbageReducedString, AppendsWithoutMovingItsBuffer) {
    GarbageReducedString text(64);
    const char* buffer = text.Text().data();
    // 255 in base 16, padded with spaces to width 4, is FF after two spaces.
    text.Concat(255, 4, ' ', 16);
    text.ConcatFormat(" {3}{2}{1}{0}", 1, 2, 3, 4);
    EXPECT_EQ(text.Text(), "  FF 4321");
    text.Clear();
    EXPECT_EQ(text.Text().data(), buffer);
}

TEST(GarbageReducedString, AnOpenPlaceholderFailsAndKeepsWhatCameBefore) {
    GarbageReducedString text(8);
    for (const char* format : {"ab{", "ab{0:00"}) {
        EXPECT_THROW(text.SetFormat(format, 1), OutOfRangeError);
        EXPECT_EQ(text.Text(), "ab");
    }
}

} // namespace
} // namespace Vantreel
