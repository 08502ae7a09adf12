/*
 * Turns rich text into lines and placed glyphs. SetText must come first: it fills _Characters and
 * _Shapes, two parallel arrays that the other methods read by the same index. Measure, FitFontSize
 * and Place each rebuild _Lines through BreakLines, so a measure leaves the glyphs, bounds and
 * line count of the last Place untouched. Shapes are kept in ems and scaled only when used, which
 * lets one SetText serve many font sizes.
 */
#include "engine/ui/text/TextLayout.h"

#include <unicode/uchar.h>

#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

/// A box that was sized from a measure has to fit its text again despite rounding.
constexpr float Tolerance = 0.01f;
// The search in FitFontSize stops once its two bounds are this close.
constexpr float FontSizeStep = 0.25f;
constexpr char32_t EllipsisCharacter = U'…';

// ICU does not count no-break spaces as white space, so they offer no line break and are measured
// like letters. A line feed does count.
bool IsSpace(char32_t character) {
    return u_isWhitespace(static_cast<UChar32>(character)) != 0;
}

bool IsIdeograph(char32_t character) {
    return u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK) == U_LB_IDEOGRAPHIC;
}

// A hyphen allows a break only before a letter, so "well-known" may split but "3-5" may not.
bool CanBreakBetween(char32_t before, char32_t after) {
    const bool followsHyphen = before == U'-' && u_isalpha(static_cast<UChar32>(after)) != 0;
    return IsSpace(before) || followsHyphen || IsIdeograph(after);
}

} // namespace

void TextLayout::SetText(std::string_view text, bool readTags, EFontStyle style, const Typeface& typeface) {
    const auto shapeOf = [&](char32_t character, EFontStyle characterStyle) {
        // Tabs, line feeds and other white space borrow the space's glyph, so they do not depend
        // on a face having glyphs for them.
        const auto glyph = typeface.Find(IsSpace(character) ? U' ' : character, characterStyle);
        return Shape{.Glyph = glyph, .Advance = glyph.Face->Advance(glyph.Index)};
    };
    ParseRichText(text, readTags, style, _Characters);
    _Shapes.clear();
    for (const StyledCharacter& character : _Characters) {
        Shape shape = shapeOf(character.Code, character.Style);
        // Glyph indices belong to one face, so a pair from two faces has no kerning.
        if (!_Shapes.empty() && _Shapes.back().Glyph.Face == shape.Glyph.Face) {
            shape.Kerning = shape.Glyph.Face->Kerning(_Shapes.back().Glyph.Index, shape.Glyph.Index);
        }
        _Shapes.push_back(shape);
    }
    _Ellipsis = shapeOf(EllipsisCharacter, style);
    _Ascent = typeface.Regular().Ascent();
    _Descent = typeface.Regular().Descent();
}

Vector2 TextLayout::Measure(const TextBox& box) {
    BreakLines(box);
    // BreakLines yields one line even for an empty text. That line gives Place a height for End,
    // but must not count as size here.
    return _Characters.empty() ? Vector2() : SizeOfLines();
}

// Halves the range between a size taken as fitting and one known to be too large. From 36 down to
// 10 it tries 23 first, then 29.5 if that fits, and ends after seven rounds. The minimum itself is
// not tested, so it is returned even if the text overflows at that size.
float TextLayout::FitFontSize(TextBox box, float minimum) {
    if (box.FontSize <= minimum || Fits(box)) {
        return box.FontSize;
    }
    float fitting = minimum;
    float tooLarge = box.FontSize;
    while (tooLarge - fitting > FontSizeStep) {
        box.FontSize = std::midpoint(fitting, tooLarge);
        (Fits(box) ? fitting : tooLarge) = box.FontSize;
    }
    return fitting;
}

void TextLayout::Place(const TextBox& box, EAlignment alignment, bool ellipsis) {
    BreakLines(box);
    if (ellipsis) {
        Abbreviate(box);
    }
    const Vector2 anchor = AlignmentPoint(alignment);
    const Vector2 size = SizeOfLines();
    _Bounds = Rect((box.Size.x - size.x) * anchor.x, (box.Size.y - size.y) * anchor.y, size.x, size.y);
    _PlacedLineCount = static_cast<int>(_Lines.size());
    _Glyphs.clear();
    for (const Line& line : _Lines) {
        // Each line is aligned by its own width. Baselines count downwards while the box's y axis
        // points up, hence the subtraction from the top edge.
        PlaceLine(line, {(box.Size.x - line.Width) * anchor.x, _Bounds.YMax() - line.Baseline}, box.FontSize);
    }
}

float TextLayout::AdvanceOf(std::size_t index, const Line& line, float fontSize) const {
    const Shape& shape = _Shapes[index];
    // The first character of a line drops its kerning, because its neighbour stands on the line
    // above.
    return (shape.Advance + (index > line.Begin ? shape.Kerning : 0)) * _Characters[index].Size.For(fontSize);
}

/// Sets the line's end and returns where the next line begins, which is past the text's end after the last line.
std::size_t TextLayout::FindLineEnd(Line& line, const TextBox& box) const {
    std::size_t lastBreak = line.Begin;
    float width = 0;
    for (line.End = line.Begin; line.End < _Characters.size() && _Characters[line.End].Code != U'\n'; ++line.End) {
        const char32_t character = _Characters[line.End].Code;
        width += AdvanceOf(line.End, line, box.FontSize);
        // White space may hang over the box's edge without causing a break. The first character
        // stays whatever its width, so each line takes at least one character and BreakLines moves
        // on.
        if (!box.Wraps || line.End == line.Begin || IsSpace(character)) {
            continue;
        }
        // With advances of 10 and a width of 45, "aaa bbb" notes a break before the first b,
        // exceeds the width there at 50, and starts the next line with that b.
        if (CanBreakBetween(_Characters[line.End - 1].Code, character)) {
            lastBreak = line.End;
        }
        if (width > box.Size.x + Tolerance) {
            line.CutsWord = lastBreak == line.Begin;
            line.End = line.CutsWord ? line.End : lastBreak;
            return line.End;
        }
    }
    // Skips the line feed. At the text's end this gives the size plus one, which ends the loop in
    // BreakLines.
    return line.End + 1;
}

void TextLayout::MeasureLine(Line& line, float fontSize) const {
    line.Width = 0;
    // An empty line has no characters to take a height from, so it uses the label's size.
    line.FontSize = line.Begin == line.End ? fontSize : 0;
    float pen = 0;
    for (std::size_t index = line.Begin; index < line.End; ++index) {
        pen += AdvanceOf(index, line, fontSize);
        line.FontSize = std::max(line.FontSize, _Characters[index].Size.For(fontSize));
        if (!IsSpace(_Characters[index].Code)) {
            line.Width = pen;
        }
    }
}

void TextLayout::BreakLines(const TextBox& box) {
    _Lines.clear();
    // The index may equal the size, so that an empty text or one ending in a line feed still gets
    // its last, empty line.
    for (std::size_t next = 0; next <= _Characters.size();) {
        Line line{.Begin = next};
        next = FindLineEnd(line, box);
        MeasureLine(line, box.FontSize);
        line.Baseline = _Ascent * line.FontSize;
        if (!_Lines.empty()) {
            const Line& above = _Lines.back();
            // With an ascent of 0.8, a descent of 0.2, size 40 and spacing 1.5, the baselines lie
            // at 32 and 32 + (8 + 32) * 1.5 = 92. The first line is not scaled.
            line.Baseline = above.Baseline + (_Descent * above.FontSize + line.Baseline) * box.LineSpacing;
        }
        _Lines.push_back(line);
    }
}

Vector2 TextLayout::SizeOfLines() const {
    return {std::ranges::max(_Lines, {}, &Line::Width).Width,
            _Lines.back().Baseline + _Descent * _Lines.back().FontSize};
}

bool TextLayout::Fits(const TextBox& box) {
    const Vector2 size = Measure(box);
    return size.x <= box.Size.x + Tolerance && size.y <= box.Size.y + Tolerance &&
           std::ranges::none_of(_Lines, &Line::CutsWord);
}

void TextLayout::Abbreviate(const TextBox& box) {
    const std::size_t lineCount = _Lines.size();
    // The first line stays even if it is too tall, since SizeOfLines needs a line.
    while (_Lines.size() > 1 && SizeOfLines().y > box.Size.y + Tolerance) {
        _Lines.pop_back();
    }
    for (Line& line : _Lines) {
        const bool precedesDroppedLines = &line == &_Lines.back() && _Lines.size() < lineCount;
        if (precedesDroppedLines || line.Width > box.Size.x + Tolerance) {
            EndWithEllipsis(line, box);
        }
    }
}

// Empties the line, then takes characters back while they fit beside the ellipsis. With all
// advances at 10 and a width of 45, three characters stay and the width is 40. The end moves only
// at visible characters, so no space precedes the ellipsis. If not even one character fits, the
// ellipsis stands alone.
void TextLayout::EndWithEllipsis(Line& line, const TextBox& box) const {
    const float ellipsisWidth = _Ellipsis.Advance * box.FontSize;
    const std::size_t end = std::exchange(line.End, line.Begin);
    line.Width = ellipsisWidth;
    line.HasEllipsis = true;
    float pen = ellipsisWidth;
    for (std::size_t index = line.Begin; index < end; ++index) {
        pen += AdvanceOf(index, line, box.FontSize);
        if (pen > box.Size.x + Tolerance) {
            return;
        }
        if (!IsSpace(_Characters[index].Code)) {
            line.End = index + 1;
            line.Width = pen;
        }
    }
}

void TextLayout::PlaceLine(const Line& line, Vector2 pen, float fontSize) {
    TextColor tint;
    for (std::size_t index = line.Begin; index < line.End; ++index) {
        const StyledCharacter& character = _Characters[index];
        const float size = character.Size.For(fontSize);
        tint = character.Tint;
        pen.x += AdvanceOf(index, line, fontSize);
        if (!IsSpace(character.Code)) {
            // The pen has already moved past the character. Taking back the advance but not the
            // kerning gives the glyph's origin.
            _Glyphs.push_back({_Shapes[index].Glyph, size, {pen.x - _Shapes[index].Advance * size, pen.y}, tint});
        }
    }
    if (line.HasEllipsis) {
        // The ellipsis takes the tint of the last character kept, but the label's font size, as
        // EndWithEllipsis assumed.
        _Glyphs.push_back({_Ellipsis.Glyph, fontSize, pen, tint});
    }
    // Each line overwrites this, so the last one placed determines End.
    _End = Rect(pen.x, pen.y - _Descent * line.FontSize, 0, (_Ascent + _Descent) * line.FontSize);
}

} // namespace Engine
