/*
 * Checks how addresses are split, printed, resolved and escaped, and which texts are refused.
 */
#include "engine/http/Uri.h"

namespace Engine {
namespace {

TEST(UriTest, SplitsAnAddressAndPrintsItInItsUsualForm) {
    const Uri uri("HTTPS://Example.invalid:8443/a%20b/{id}?x=1#token=2");
    EXPECT_EQ(uri.Origin(), "https://example.invalid:8443");
    EXPECT_EQ(uri.LocalPath(), "/a b/{id}");
    EXPECT_EQ(uri.LastSegment(), "%7bid%7d");
    EXPECT_EQ(uri.Query(), "?x=1");
    EXPECT_EQ(uri.Fragment(), "#token=2");

    // The usual port 443 is left out and an empty path becomes "/", while Origin, in the next
    // line, always spells the port.
    EXPECT_EQ(Uri("https://example.invalid:443").ToString(), "https://example.invalid/");
    EXPECT_EQ(Uri("http://example.invalid").Origin(), "http://example.invalid:80");
    // The step up leaves the folder /b/, so "../d" becomes /d, and the old query goes.
    EXPECT_EQ(Uri("http://a.invalid/b/c?q").Resolve("../d#f")->ToString(), "http://a.invalid/d#f");

    for (const char* text : {"", "example.invalid", "/path", "http://", "file:///etc/passwd", "http://a.invalid:x"}) {
        EXPECT_FALSE(Uri::TryParse(text)) << text;
    }
}

TEST(UriTest, EscapesAsTheServerExpects) {
    EXPECT_EQ(EscapeUrl("a b/ü?&=+%{~*(-_.)"), "a+b%2f%c3%bc%3f%26%3d%2b%25%7b~*(-_.)");
    // A plus becomes a space, but "%zz" and the cut "%4" are no escapes and stay as they are.
    EXPECT_EQ(UnescapeUrl("a+b%2F%c3%bc%zz%4"), "a b/ü%zz%4");
}

} // namespace
} // namespace Engine
