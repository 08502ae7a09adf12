/*
 * Sets a text lazily in two cached steps and paints the result. Shape prepares the text with its
 * typeface, and Place arranges the glyphs for the current size of the rectangle. Invalidate drops
 * both results and marks the layout dirty; painting and measuring then redo the steps they need.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/drawing/UIPainter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

constexpr float CaretWidthInEms = 0.07f;

} // namespace

REFLECT(TextLabel, type) {
    type.FIELD(_Text)
        .Field("$value", &Self::_Text)
        .FIELD(_Font)
        .FIELD(_FontSize)
        .FIELD(_MinFontSize)
        .FIELD(_LineSpacing)
        .FIELD(_Style)
        .FIELD(_Alignment)
        .FIELD(_RichText)
        .FIELD(_Wraps)
        .FIELD(_Ellipsis);
}

void TextLabel::SetText(std::string_view text) {
    if (_Text != text) {
        _Text = text;
        Invalidate();
    }
}

// The default is not written to _Font, so the field still tells that no font was chosen.
Ref<Font> TextLabel::GetFont() const {
    return _Font ? _Font : Font::Default();
}

Rect TextLabel::TextBounds() {
    Place();
    return {GetRectTransform().GetRect().Min() + _Layout.Bounds().Min(), _Layout.Bounds().Size()};
}

void TextLabel::RebuildNow() {
    // The layout runs first because it can resize the rectangle, and Place works from that size.
    Layout::RebuildDirty();
    Place();
}

void TextLabel::Paint(UIPainter& painter) {
    Place();
    const Vector2 origin = GetRectTransform().GetRect().Min();
    painter.PaintGlyphs(_Layout.Glyphs(), origin, GetColor());
    if (_CaretVisible) {
        // The bar's width follows the font size: 36 gives 36 * 0.07 = 2.52 units.
        const Rect caret(origin + _Layout.End().Min(), {_FontSize * CaretWidthInEms, _Layout.End().height});
        painter.PaintQuad({}, {caret}, GetColor());
    }
}

float TextLabel::PreferredLength(int axis) {
    Shape();
    // The width is measured without a bound, but the height for the present width, since wrapping
    // decides the number of lines. The width therefore has to be settled before the height is
    // asked for.
    const float width = axis == 0 ? TextBox::Unbounded : GetRectTransform().Width();
    return _Layout.Measure(BoxOf({width, TextBox::Unbounded}))[axis];
}

void TextLabel::Invalidate() {
    _IsShaped = false;
    _PlacedSize.reset();
    MarkLayoutDirty();
}

TextBox TextLabel::BoxOf(Vector2 size) const {
    return {.Size = size, .FontSize = _FontSize, .LineSpacing = _LineSpacing, .Wraps = _Wraps};
}

void TextLabel::Shape() {
    if (!_IsShaped) {
        _Layout.SetText(_Text, _RichText, _Style, GetFont()->GetTypeface());
        _IsShaped = true;
    }
}

void TextLabel::Place() {
    const Vector2 size = GetRectTransform().Size();
    // An empty _PlacedSize equals no size, so the first call and the one after Invalidate do the
    // work.
    if (_PlacedSize == size) {
        return;
    }
    Shape();
    TextBox box = BoxOf(size);
    if (_MinFontSize > 0) {
        box.FontSize = _Layout.FitFontSize(box, _MinFontSize);
    }
    _Layout.Place(box, _Alignment, _Ellipsis);
    _PlacedSize = size;
}

} // namespace Engine
