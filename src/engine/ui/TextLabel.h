#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

class Font;

/// Shows a text in its rectangle; `ParseRichText` lists the tags. The text is set only when something has changed and
/// somebody asks, so every measure is up to date, even on an inactive object.
class TextLabel : public Graphic {
    REFLECTED(TextLabel, Graphic);

public:
    const std::string& Text() const { return _Text; }
    /// Setting the text it already has costs only the comparison.
    void SetText(std::string_view text);

    bool RichText() const { return _RichText; }
    void SetRichText(bool readsTags) { Change(_RichText, readsTags); }

    /// The default font when none was given.
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> font) { Change(_Font, font); }
    /// In canvas units.
    float FontSize() const { return _FontSize; }
    void SetFontSize(float size) { Change(_FontSize, size); }
    /// When above 0, a text that does not fit shrinks, at most to this size.
    float MinFontSize() const { return _MinFontSize; }
    void SetMinFontSize(float size) { Change(_MinFontSize, size); }
    EAlignment Alignment() const { return _Alignment; }
    void SetAlignment(EAlignment alignment) { Change(_Alignment, alignment); }
    bool Wraps() const { return _Wraps; }
    void SetWraps(bool wraps) { Change(_Wraps, wraps); }

    /// Around the lines as they are drawn, in the label's own space.
    Rect TextBounds();
    /// Gives a layout that depends on the text its new size now.
    void RebuildNow();

    /// Draws a bar after the last character.
    void SetCaretVisible(bool visible) { _CaretVisible = visible; }

    void Paint(UIPainter& painter) override;
    float PreferredLength(int axis) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            Invalidate();
        }
    }

    void Invalidate();
    TextBox BoxOf(Vector2 size) const;
    void Shape();
    void Place();

    std::string _Text;
    Ref<Font> _Font;
    float _FontSize = 36;
    float _MinFontSize = 0;
    float _LineSpacing = 1;
    EFontStyle _Style = EFontStyle::Normal;
    EAlignment _Alignment = EAlignment::Center;
    bool _RichText = true;
    bool _Wraps = true;
    /// Text that does not fit ends in "…" instead of running over the rectangle.
    bool _Ellipsis = false;

    TextLayout _Layout;
    bool _IsShaped = false;
    /// The size of the rectangle that the glyphs were placed for.
    std::optional<Vector2> _PlacedSize;
    bool _CaretVisible = false;
};

} // namespace Engine
