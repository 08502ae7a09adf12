#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/text/RichText.h"

namespace Engine {

/// The box that a text is set in.
struct TextBox {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Vector2 Size{Unbounded, Unbounded};
    float FontSize = 36;
    /// Multiplies the distance between baselines.
    float LineSpacing = 1;
    bool Wraps = true;
};

/// A glyph at its place.
struct PlacedGlyph {
    Typeface::Glyph Glyph;
    float Size = 0;
    /// On the baseline, from the box's bottom left corner.
    Vector2 Pen;
    TextColor Tint;
};

/// Breaks a rich text into lines and places its glyphs. It keeps its buffers, so a text that changes often does not
/// allocate.
class TextLayout {
public:
    void SetText(std::string_view text, bool readTags, EFontStyle style, const Typeface& typeface);

    /// The size the text takes when it is wrapped to the box's width. Placed glyphs stay as they are.
    Vector2 Measure(const TextBox& box);
    /// The largest font size from `minimum` to the box's own at which the text fits with no word cut in two.
    float FitFontSize(TextBox box, float minimum);
    /// With `ellipsis`, what does not fit is left out and marked with "…".
    void Place(const TextBox& box, EAlignment alignment, bool ellipsis);

    /// Without white space.
    std::span<const PlacedGlyph> Glyphs() const { return _Glyphs; }
    /// Around the placed lines, from the box's bottom left corner.
    Rect Bounds() const { return _Bounds; }
    int LineCount() const { return _PlacedLineCount; }
    /// The place after the last character: no width, and the height of its line.
    Rect End() const { return _End; }

private:
    /// A character with its measures in ems.
    struct Shape {
        Typeface::Glyph Glyph;
        float Advance = 0;
        /// Towards the character before it.
        float Kerning = 0;
    };

    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// Without trailing white space.
        float Width = 0;
        /// Of the largest character.
        float FontSize = 0;
        /// Down from the top of the text.
        float Baseline = 0;
        bool CutsWord = false;
        bool HasEllipsis = false;
    };

    float AdvanceOf(std::size_t index, const Line& line, float fontSize) const;
    std::size_t FindLineEnd(Line& line, const TextBox& box) const;
    void MeasureLine(Line& line, float fontSize) const;
    void BreakLines(const TextBox& box);
    Vector2 SizeOfLines() const;
    bool Fits(const TextBox& box);
    void Abbreviate(const TextBox& box);
    void EndWithEllipsis(Line& line, const TextBox& box) const;
    void PlaceLine(const Line& line, Vector2 pen, float fontSize);

    std::vector<StyledCharacter> _Characters;
    std::vector<Shape> _Shapes;
    Shape _Ellipsis;
    float _Ascent = 0;
    float _Descent = 0;
    std::vector<Line> _Lines;
    std::vector<PlacedGlyph> _Glyphs;
    Rect _Bounds;
    Rect _End;
    int _PlacedLineCount = 0;
};

} // namespace Engine
