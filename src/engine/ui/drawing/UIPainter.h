#pragma once

#include <optional>
#include <span>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/Margins.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {

struct PlacedGlyph;

/// A rectangle in a graphic's own space together with the part of a texture that it shows.
struct TexturedRect {
    Rect Area;
    Rect Uv{0, 0, 1, 1};

    Vector2 UvAt(Vector2 point) const;
};

/// Turns the shapes of one graphic after the other into the triangles of a draw list.
class UIPainter {
public:
    /// What holds for all shapes of a graphic.
    struct Brush {
        Matrix4x4 LocalToScreen = Matrix4x4::Identity;
        /// The shapes fill in the texture and the indices.
        UIDrawCommand Command;
        Color Tint = Color::White;
        /// Takes the place of the shapes' colours, but not of their alpha: a shadow.
        std::optional<Color> Silhouette;
    };

    explicit UIPainter(UIDrawList& list) : _List(list) {}

    void SetBrush(const Brush& brush) { _Brush = brush; }

    /// Only what lies inside `crop` is painted. Without a texture the colour is plain.
    void PaintQuad(const Ref<Texture>& texture, TexturedRect quad, Color color, std::optional<Rect> crop = {});
    /// Stretches the middle and keeps the corners, which shrink together when they do not fit.
    void PaintSliced(const Ref<Texture>& texture, TexturedRect quad, Margins border, Margins uvBorder, Color color,
                     std::optional<Rect> crop = {});
    /// The sector from twelve o'clock over `turns` of a full turn, clockwise when positive.
    void PaintSector(const Ref<Texture>& texture, TexturedRect quad, float turns, Color color);
    /// The pens count from `origin`.
    void PaintGlyphs(std::span<const PlacedGlyph> glyphs, Vector2 origin, Color color);

private:
    Vector2 ToScreen(Vector2 point) const;
    Color Shade(Color color) const;
    void AddFan(std::span<const UIVertex> corners, const Ref<Texture>& texture, bool usesGlyphAtlas);
    bool IsClippedAway(std::span<const UIVertex> corners) const;

    UIDrawList& _List;
    Brush _Brush;
};

} // namespace Engine
