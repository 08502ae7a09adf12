/*
 * Turns rectangles, sliced images, clock-like sectors and glyphs into vertices, indices and draw
 * commands. The brush supplies what the shapes share: the transform to the screen, the tint, an
 * optional silhouette and the command state with its clip. Each painting method works out corners
 * in local space or, for glyphs, on the screen, and hands them to AddFan, which drops what cannot
 * be seen and appends the rest to the list. Calls must come from back to front, because the list
 * keeps their order.
 */
#include "engine/ui/drawing/UIPainter.h"

#include "engine/ui/RectUtility.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

/// Larger glyphs are magnified from this size, or a few of them would fill the atlas.
constexpr float MaxGlyphPixels = 256;
constexpr float MinGlyphPixels = 1;
constexpr float UprightTolerance = 1e-3f;

/// The four edges of the three slices along one axis.
std::array<float, 4> SliceEdges(float start, float length, float lowBorder, float highBorder) {
    // A length of 100 from 0 with borders of 10 and 20 gives 0, 10, 80 and 100.
    return {start, start + lowBorder, start + length - highBorder, start + length};
}

/// Where the hand of a clock meets the edge of the square from -1 to 1.
Vector2 OnSquare(float turns) {
    // Sine for x and cosine for y start the hand at the top and turn it clockwise: a quarter turn
    // gives (1, 0), and an eighth reaches the corner (1, 1) after the division.
    const Vector2 hand(std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi));
    return hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// How a label's own space lies on the screen.
struct ScreenAxes {
    Vector2 Right;
    Vector2 Up;

    float Scale() const { return Up.Magnitude(); }
    // Holds when Right is close to (s, 0) and Up to (0, s) for the same s; slanted or unevenly
    // stretched text fails.
    bool IsUpright() const { return (Right - Vector2(Up.y, 0)).Magnitude() + std::abs(Up.x) < UprightTolerance; }
};

/// Moves a pen onto the pixel grid and returns which of the atlas's phases makes up for the move.
int SnapToPixel(Vector2& pen) {
    // If there were 4 phases, an x of 10.3 would round to 41 steps, giving pixel 10 and phase 1,
    // while 10.9 would round to 44 steps, giving pixel 11 and phase 0.
    const float steps = std::round(pen.x * GlyphAtlas::PhaseCount);
    pen = {std::floor(steps / GlyphAtlas::PhaseCount), std::round(pen.y)};
    return Math::SaturateToInt(steps - pen.x * GlyphAtlas::PhaseCount);
}

/// `texel` gives the screen steps of one atlas texel.
std::array<UIVertex, 4> GlyphCorners(GlyphAtlas::Entry entry, Vector2 pen, ScreenAxes texel, Color color) {
    // Rows count downwards from the glyph's top, so they are subtracted on the screen but added in
    // the atlas.
    const auto corner = [&](int column, int row) {
        return UIVertex{
            pen + texel.Right * static_cast<float>(entry.Left + column) +
                texel.Up * static_cast<float>(entry.Top - row),
            Vector2(static_cast<float>(entry.X + column), static_cast<float>(entry.Y + row)) / GlyphAtlas::Size, color};
    };
    return {corner(0, entry.Height), corner(0, 0), corner(entry.Width, 0), corner(entry.Width, entry.Height)};
}

/// Triangles with the same state can share a command.
auto StateOf(const UIDrawCommand& command) {
    // The clip and the sorting values belong to the state too, so a change in one of them starts a
    // new command.
    return std::tie(command.Image, command.CustomMaterial, command.UsesGlyphAtlas, command.Clip, command.SortingLayer,
                    command.SortingOrder, command.PlaneDistance);
}

} // namespace

Vector2 TexturedRect::UvAt(Vector2 point) const {
    const Vector2 offset = point - Area.Min();
    // The area must have a width and a height; the callers here return early when it has not.
    return Uv.Min() + Vector2::Scale(Uv.Size(), {offset.x / Area.width, offset.y / Area.height});
}

void UIPainter::PaintQuad(const Ref<Texture>& texture, TexturedRect quad, Color color, std::optional<Rect> crop) {
    // The crop trims the shape, while the texture coordinates still come from the whole quad, so
    // the image is cut and not squeezed.
    const Rect area = crop ? RectUtility::Intersect(quad.Area, *crop) : quad.Area;
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    std::array<UIVertex, 4> corners;
    std::ranges::transform(RectUtility::Corners(area), corners.begin(),
                           [&](Vector2 point) { return UIVertex{ToScreen(point), quad.UvAt(point), Shade(color)}; });
    AddFan(corners, texture, false);
}

void UIPainter::PaintSliced(const Ref<Texture>& texture, TexturedRect quad, Margins border, Margins uvBorder,
                            Color color, std::optional<Rect> crop) {
    // Borders too large for the area shrink by one common factor, which keeps the corners in
    // proportion: 40 units of border in a width of 30 give 0.75. The texture borders stay whole,
    // so the corners show their full image at a smaller size.
    float fit = 1;
    for (const int axis : {0, 1}) {
        if (border.Total()[axis] > 0) {
            fit = std::min(fit, quad.Area.Size()[axis] / border.Total()[axis]);
        }
    }
    const auto x = SliceEdges(quad.Area.x, quad.Area.width, border.Left * fit, border.Right * fit);
    const auto y = SliceEdges(quad.Area.y, quad.Area.height, border.Bottom * fit, border.Top * fit);
    const auto u = SliceEdges(quad.Uv.x, quad.Uv.width, uvBorder.Left, uvBorder.Right);
    const auto v = SliceEdges(quad.Uv.y, quad.Uv.height, uvBorder.Bottom, uvBorder.Top);
    for (const int row : {0, 1, 2}) {
        for (const int column : {0, 1, 2}) {
            const TexturedRect slice{Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                                     Rect::FromMinMax({u[column], v[row]}, {u[column + 1], v[row + 1]})};
            // Slices without width or height, such as those of a zero border, are dropped by
            // PaintQuad.
            PaintQuad(texture, slice, color, crop);
        }
    }
}

void UIPainter::PaintSector(const Ref<Texture>& texture, TexturedRect quad, float turns, Color color) {
    if (turns == 0 || quad.Area.width <= 0 || quad.Area.height <= 0) {
        return;
    }
    // Room for the centre, the top, four corners of the square and the end of the hand.
    std::array<UIVertex, 7> fan;
    std::size_t count = 0;
    const auto add = [&](Vector2 onSquare) {
        const Vector2 point = quad.Area.Center() + Vector2::Scale(onSquare, quad.Area.Size() / 2);
        fan[count++] = {ToScreen(point), quad.UvAt(point), Shade(color)};
    };
    // The centre comes first because AddFan joins each triangle to the first point. A quarter turn
    // adds the centre, the top, the corner at an eighth and the end, which makes two triangles.
    add(Vector2::Zero);
    add(Vector2::Up);
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < std::abs(turns)) {
            // Negative turns pass the same corners in the opposite direction.
            add(OnSquare(std::copysign(corner, turns)));
        }
    }
    add(OnSquare(turns));
    AddFan(std::span(fan).first(count), texture, false);
}

void UIPainter::PaintGlyphs(std::span<const PlacedGlyph> glyphs, Vector2 origin, Color color) {
    // Measured over a long stretch, because the difference of two close screen points has few exact digits.
    constexpr float Stretch = 100;
    const ScreenAxes axes{(ToScreen(origin + Vector2::Right * Stretch) - ToScreen(origin)) / Stretch,
                          (ToScreen(origin + Vector2::Up * Stretch) - ToScreen(origin)) / Stretch};
    for (const PlacedGlyph& placed : glyphs) {
        const float pixelSize = std::min(placed.Size * axes.Scale(), MaxGlyphPixels);
        // Written as a negation so that a size of NaN is skipped as well.
        if (!(pixelSize >= MinGlyphPixels)) {
            continue;
        }
        Vector2 pen = ToScreen(origin + placed.Pen);
        // Snapping suits upright text only; on a slanted line, rounding each pen would make the
        // glyphs stagger.
        const int phase = axes.IsUpright() ? SnapToPixel(pen) : 0;
        const auto entry = GlyphAtlas::Instance().Find(*placed.Glyph.Face, placed.Glyph.Index, pixelSize, phase);
        if (entry.Width > 0) {
            // This makes up for the capped size: a glyph of 40 units at a scale of 10 would need
            // 400 pixels but is drawn at 256, so each texel covers 40 / 256 units, or about 1.56
            // pixels.
            const float unitsPerTexel = placed.Size / pixelSize;
            const ScreenAxes texel{axes.Right * unitsPerTexel, axes.Up * unitsPerTexel};
            AddFan(GlyphCorners(entry, pen, texel, Shade(placed.Tint.For(color))), {}, true);
        }
    }
}

Vector2 UIPainter::ToScreen(Vector2 point) const {
    return _Brush.LocalToScreen.MultiplyPoint(Vector3(point)).XY();
}

Color UIPainter::Shade(Color color) const {
    const Color tinted = color * _Brush.Tint;
    // The silhouette replaces the colour but keeps the fading: its alpha of 0.5 over a tinted
    // alpha of 0.5 gives 0.25.
    return _Brush.Silhouette ? _Brush.Silhouette->WithAlpha(_Brush.Silhouette->a * tinted.a) : tinted;
}

void UIPainter::AddFan(std::span<const UIVertex> corners, const Ref<Texture>& texture, bool usesGlyphAtlas) {
    // There must be at least one corner. The first one's alpha speaks for the whole shape, since
    // the painting methods give all corners the same tint.
    if (corners.front().Tint.a <= 0 || IsClippedAway(corners)) {
        return;
    }
    UIDrawCommand command = _Brush.Command;
    command.Image = texture;
    command.UsesGlyphAtlas = usesGlyphAtlas;
    command.FirstIndex = static_cast<std::uint32_t>(_List.Indices.size());
    // Only the last command can be extended; joining an earlier one would change what lies on top.
    if (_List.Commands.empty() || StateOf(_List.Commands.back()) != StateOf(command)) {
        _List.Commands.push_back(command);
    }
    // Taken before the vertices are appended, because the indices count from the start of the
    // whole list.
    const auto first = static_cast<std::uint32_t>(_List.Vertices.size());
    _List.Vertices.insert(_List.Vertices.end(), corners.begin(), corners.end());
    // Each corner from the third on closes a triangle with the first and the one before it: four
    // corners give 0 1 2 and 0 2 3.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        _List.Indices.insert(_List.Indices.end(), {first, first + corner - 1, first + corner});
        _List.Commands.back().IndexCount += 3;
    }
}

bool UIPainter::IsClippedAway(std::span<const UIVertex> corners) const {
    Vector2 min = corners.front().Position;
    Vector2 max = min;
    for (const UIVertex& corner : corners) {
        min = Vector2::Min(min, corner.Position);
        max = Vector2::Max(max, corner.Position);
    }
    // Compares the box around the shape, so a rotated shape may be kept though it lies just
    // outside. One that is partly inside is kept whole, and its command carries the clip.
    return !_Brush.Command.Clip.Overlaps(Rect::FromMinMax(min, max));
}

} // namespace Engine
