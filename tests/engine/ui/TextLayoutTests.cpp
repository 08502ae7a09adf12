/*
 * Checks line breaking, alignment, tags, shrinking and the glyph atlas with a monospaced font. The
 * fixture measures one M as its cell, and boxes and expectations are then given in columns and
 * rows of that cell, which keeps the numbers readable. Each test sets a text first and then
 * measures, fits or places it; glyphs and bounds are read after placing.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static constexpr float FontSize = 20;

    TextLayoutTest() {
        // Bold replaces just its own entry, so the other styles fall back to the regular face.
        Mono.Styles.fill(&FontFace::Open("DejaVuSansMono.ttf"));
        Mono.Styles[ToInt(EFontStyle::Bold)] = &FontFace::Open("DejaVuSansMono-Bold.ttf");
        Set("M");
        Cell = Layout.Measure({.FontSize = FontSize});
    }

    void Set(std::string_view text) { Layout.SetText(text, true, EFontStyle::Normal, Mono); }
    TextBox Box(float columns, float rows) const {
        return {.Size = Vector2::Scale(Cell, {columns, rows}), .FontSize = FontSize};
    }

    Typeface Mono;
    TextLayout Layout;
    Vector2 Cell;
};

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    EXPECT_NEAR(Cell.x, 12.04f, 0.01f);
    EXPECT_NEAR(Cell.y, 23.28f, 0.01f);

    // The box is 7 columns wide. "hold the" would need 8, so that text takes three lines. Spaces
    // at a break add no width, a word that is too long is split, and a hyphen allows a break after
    // it. Unknown or malformed tags are shown as text, and an invalid byte takes one column.
    const std::tuple<const char*, float, float> cases[] = {
        {"", 0, 0},           {"hold on", 7, 1},       {"hold on   now", 7, 2}, {"hold the gate", 4, 3},
        {"barricades", 7, 2}, {"well-armed", 5, 2},    {"a\r\n\nb<br>c", 1, 4}, {"<b>größer</b>", 6, 1},
        {"a <c> b", 7, 1},    {"<size=200%>ab", 4, 2}, {"<size=x>", 7, 2},      {"a\xFF<", 3, 1}};
    for (const auto& [text, columns, rows] : cases) {
        Set(text);
        const Vector2 size = Layout.Measure(Box(7, 1));
        EXPECT_NEAR(size.x / Cell.x, columns, 0.01f) << text;
        EXPECT_NEAR(size.y / Cell.y, rows, 0.01f) << text;
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedInTheBox) {
    Set("abcd ef");
    Layout.Place(Box(5, 4), EAlignment::BottomRight, false);

    // The lines are "abcd" and "ef", so in five columns they start at 1 and 3. The space yields no
    // glyph, which makes index 4 the e.
    EXPECT_NEAR(Layout.Bounds().x, Cell.x, 0.01f);
    EXPECT_NEAR(Layout.Bounds().YMax(), 2 * Cell.y, 0.01f);
    ASSERT_EQ(Layout.Glyphs().size(), 6u);
    EXPECT_NEAR(Layout.Glyphs()[4].Pen.x, 3 * Cell.x, 0.01f);
    EXPECT_NEAR(Layout.Glyphs()[4].Pen.y, Mono.Regular().Descent() * FontSize, 0.01f);
}

TEST_F(TextLayoutTest, TagsNestAndHiddenTextKeepsItsRoom) {
    Set("a<color=#FF0000>b<color=\"blue\"><b>c</b></color>d</color></color><alpha=#00>e");
    Layout.Place(Box(9, 1), EAlignment::Left, false);

    const Color label(0, 1, 0, 0.5f);
    std::vector<Color> colors;
    for (const PlacedGlyph& glyph : Layout.Glyphs()) {
        colors.push_back(glyph.Tint.For(label));
    }
    // A colour tag replaces the label's colour but keeps its alpha of 0.5. Closing blue returns to
    // red, and the surplus closing tag does no harm. The hidden e still has a glyph and counts
    // towards the width.
    EXPECT_EQ(colors, (std::vector<Color>{label, {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}, {0, 1, 0, 0}}));
    EXPECT_NE(Layout.Glyphs()[2].Glyph.Face, &Mono.Regular());
    EXPECT_EQ(Layout.Glyphs()[3].Glyph.Face, &Mono.Regular());
    EXPECT_NEAR(Layout.Bounds().width, 5 * Cell.x, 0.01f);
}

TEST_F(TextLayoutTest, TextThatIsTooLongShrinksOrEndsInAnEllipsis) {
    Set("barricades");
    EXPECT_EQ(Layout.FitFontSize(Box(10, 1), 4), FontSize);
    // Nine rows would hold a split word, but fitting shrinks rather than splits: ten letters in
    // five columns need half the size. The minimum of 4 is returned even where the text still does
    // not fit.
    EXPECT_NEAR(Layout.FitFontSize(Box(5, 9), 4), FontSize / 2, 0.25f);
    EXPECT_EQ(Layout.FitFontSize(Box(1, 1), 4), 4);

    Set("hold the gate");
    Layout.Place(Box(8, 1), EAlignment::Left, true);
    EXPECT_EQ(Layout.LineCount(), 1);
    // The ellipsis needs a column of its own, so "hold the" gives up its last letter: six letters
    // and the ellipsis, with no glyph for the space.
    ASSERT_EQ(Layout.Glyphs().size(), 7u);
    EXPECT_EQ(Layout.Glyphs().back().Glyph.Index, Mono.Find(U'…').Index);
    EXPECT_NEAR(Layout.Bounds().width, 8 * Cell.x, 0.01f);
}

TEST_F(TextLayoutTest, TheAtlasKeepsGlyphsUntilItIsFull) {
    GlyphAtlas atlas;
    const auto find = [&](float size) { return atlas.Find(Mono.Regular(), Mono.Find(U'█').Index, size, 0); };
    const GlyphAtlas::Entry block = find(40);
    EXPECT_NEAR(block.Width, 24, 2);
    EXPECT_EQ(atlas.Pixels()[(block.Y + 10) * GlyphAtlas::Size + block.X + 10], 255);

    const int revision = atlas.Revision();
    EXPECT_EQ(find(40).X, block.X);
    EXPECT_EQ(atlas.Revision(), revision);

    // Each size is a new glyph, so the atlas fills until it starts a new generation. Entries from
    // before are then out of date, and the block is found in another place.
    for (float size = 800; atlas.Generation() == 0; ++size) {
        const GlyphAtlas::Entry entry = find(size);
        ASSERT_LT(entry.X + entry.Width, GlyphAtlas::Size);
        ASSERT_LT(entry.Y + entry.Height, GlyphAtlas::Size);
    }
    EXPECT_NE(find(40).X, block.X);
}

} // namespace
} // namespace Engine
