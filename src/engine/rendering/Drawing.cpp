/*
 * Paints figures on the CPU by measuring, at each pixel centre, the signed distance to a figure's
 * edge. `PaintFigures` checks the size and hands the figures in order to one `Painter`, whose
 * `Finish` converts the buffer into the result. For each figure `OutlineOf` picks a distance
 * function and an extent: the extent limits which pixels are visited, and the distance becomes a
 * coverage that blends fill and stroke over earlier paint. Letters in a box bypass the outlines
 * and blend glyph bitmaps instead.
 */
#include "engine/rendering/Drawing.h"

#include "engine/text/Utf.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {

REFLECT(Figure, type) {
    type.FIELD(Box).FIELD(Disc).FIELD(Ellipse).FIELD(Polygon).FIELD(Line).FIELD(Letters).FIELD(Radius);
    type.FIELD(Fill).FIELD(FillTo).FIELD(Stroke).FIELD(Width).FIELD(Blur).FIELD(Erase);
}

namespace {

using Math::Infinity;

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const Vector2 offset = point - from;
    const float squaredLength = Vector2::Dot(along, along);
    // The clamp keeps the nearest point between the two ends, which is what makes line ends round.
    // A segment without length takes share 0 and is measured as a point, which avoids dividing by
    // zero.
    const float share = squaredLength > 0 ? std::clamp(Vector2::Dot(offset, along) / squaredLength, 0.0f, 1.0f) : 0;
    return Length(offset.x - along.x * share, offset.y - along.y * share);
}

float DistanceToPath(Vector2 point, std::span<const Vector2> path) {
    float distance = Infinity;
    // Needs at least one point. The first segment runs from that point to itself, so a path of a
    // single point becomes a round dot.
    Vector2 previous = path.front();
    for (const Vector2 corner : path) {
        distance = std::min(distance, DistanceToSegment(point, previous, corner));
        previous = corner;
    }
    return distance;
}

float DistanceToPolygon(Vector2 point, std::span<const Vector2> corners) {
    float distance = Infinity;
    bool isInside = false;
    // Starting from the last corner includes the edge that closes the polygon.
    Vector2 previous = corners.back();
    for (const Vector2 corner : corners) {
        distance = std::min(distance, DistanceToSegment(point, previous, corner));
        // Each edge that crosses the level of the point to its right flips the answer, so an odd
        // number of crossings means inside. An edge counts only when its ends lie on different
        // sides of that level, so horizontal edges drop out and the division below never has a
        // zero divisor.
        if ((corner.y > point.y) != (previous.y > point.y)) {
            const float crossing = corner.x + (point.y - corner.y) / (previous.y - corner.y) * (previous.x - corner.x);
            isInside ^= point.x < crossing;
        }
        previous = corner;
    }
    return isInside ? -distance : distance;
}

float DistanceToBox(Vector2 point, Vector4 box, float cornerRadius) {
    const Vector2 half{box.z / 2, box.w / 2};
    // A radius beyond half the shorter side is cut back: a box of 40 x 20 with radius 50 gets 10
    // and ends in half circles.
    const float radius = std::min({cornerRadius, half.x, half.y});
    // Both values are measured from the box shrunk by the radius, and taking the radius off again
    // at the end rounds the corners. For a box of 40 x 20 at the origin with radius 5, the point
    // (42, 10) gives x = 7 and y = -5, so 7 + 0 - 5 = 2 outside; the centre gives -15 and -5, so 0
    // - 5 - 5 = -10.
    const float x = std::abs(point.x - box.x - half.x) - half.x + radius;
    const float y = std::abs(point.y - box.y - half.y) - half.y + radius;
    return Length(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - radius;
}

/// A first-order estimate, which is exact where it matters: at the edge.
float DistanceToEllipse(Vector2 point, Vector4 ellipse) {
    // An infinite distance gives no coverage, so an ellipse without area paints nothing.
    if (ellipse.z <= 0 || ellipse.w <= 0) {
        return Infinity;
    }
    const float x = (point.x - ellipse.x) / ellipse.z;
    const float y = (point.y - ellipse.y) / ellipse.w;
    const float reach = Length(x, y);
    const float slope = Length(x / ellipse.z, y / ellipse.w);
    // `reach` is 1 on the edge, and dividing by `slope` turns the excess into picture units. With
    // both radii 10 and a point 15 from the centre, 1.5 * 0.5 / 0.15 = 5. At the centre itself
    // `slope` is 0, and the smaller radius stands in.
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(ellipse.z, ellipse.w);
}

/// The least and greatest coordinates of an outline.
struct Extent {
    Vector2 Min{Infinity, Infinity};
    Vector2 Max{-Infinity, -Infinity};

    static Extent Around(Vector2 center, Vector2 reach) { return {center - reach, center + reach}; }

    static Extent Around(std::span<const Vector2> points, float margin) {
        Extent extent;
        for (const Vector2 point : points) {
            extent.Min = {std::min(extent.Min.x, point.x - margin), std::min(extent.Min.y, point.y - margin)};
            extent.Max = {std::max(extent.Max.x, point.x + margin), std::max(extent.Max.y, point.y + margin)};
        }
        return extent;
    }
};

/// A figure's edge, as a signed distance that is negative inside.
struct Outline {
    Extent Reach;
    std::function<float(Vector2)> DistanceTo;
};

Outline BoxOutline(Vector4 box, float radius) {
    return {{{box.x, box.y}, {box.x + box.z, box.y + box.w}},
            [=](Vector2 point) { return DistanceToBox(point, box, radius); }};
}

Outline EllipseOutline(Vector4 ellipse) {
    return {Extent::Around(Vector2{ellipse.x, ellipse.y}, Vector2{ellipse.z, ellipse.w}),
            [=](Vector2 point) { return DistanceToEllipse(point, ellipse); }};
}

Outline OutlineOf(const Figure& figure, Vector2 pictureSize) {
    if (figure.Box) {
        return BoxOutline(*figure.Box, figure.Radius);
    }
    if (figure.Disc) {
        return EllipseOutline({figure.Disc->x, figure.Disc->y, figure.Disc->z, figure.Disc->z});
    }
    if (figure.Ellipse) {
        return EllipseOutline(*figure.Ellipse);
    }
    if (!figure.Polygon.empty()) {
        // The distance function refers to `figure` rather than copying its points, so the outline
        // must not outlive the figure. Taking `Radius` off the distance moves the edge outwards,
        // and the extent has the same margin so that the grown part is visited.
        return {Extent::Around(figure.Polygon, figure.Radius),
                [&figure](Vector2 point) { return DistanceToPolygon(point, figure.Polygon) - figure.Radius; }};
    }
    if (!figure.Line.empty()) {
        return {Extent::Around(figure.Line, figure.Width / 2),
                [&figure](Vector2 point) { return DistanceToPath(point, figure.Line) - figure.Width / 2; }};
    }
    return BoxOutline({0, 0, pictureSize.x, pictureSize.y}, figure.Radius);
}

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// A picture being painted, in colours multiplied by their alpha and with its top row first.
class Painter {
public:
    // `_PixelSize` is in picture units: 100 units across 200 pixels make 0.5. The buffer starts
    // out clear.
    Painter(Vector2 size, int width, int height)
        : _Size(size),
          _PixelSize(size.x / static_cast<float>(width), size.y / static_cast<float>(height)),
          _Width(width),
          _Height(height),
          _Pixels(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0}) {}

    void Paint(const Figure& figure) {
        if (figure.Box && !figure.Letters.empty()) {
            return PaintLetters(figure);
        }
        const Outline outline = OutlineOf(figure, _Size);
        // Even a sharp edge fades over the width of one pixel, which is the anti-aliasing.
        const float softness = std::max(figure.Blur, _PixelSize.x);
        const auto [left, right] = Span(outline.Reach.Min.x, outline.Reach.Max.x, softness, _PixelSize.x, _Width);
        const auto [top, bottom] = Span(outline.Reach.Min.y, outline.Reach.Max.y, softness, _PixelSize.y, _Height);
        for (int row = top; row < bottom; ++row) {
            const float y = (static_cast<float>(row) + 0.5f) * _PixelSize.y;
            // The fill varies only from top to bottom, so one value serves the whole row.
            const Color fill = FillAt(figure, outline.Reach, y);
            for (int column = left; column < right; ++column) {
                const float distance = outline.DistanceTo({(static_cast<float>(column) + 0.5f) * _PixelSize.x, y});
                Blend(_Pixels[row * _Width + column], figure, fill, distance, softness);
            }
        }
    }

    std::vector<Color32> Finish() const {
        std::vector<Color32> result;
        result.reserve(_Pixels.size());
        // The buffer has its top row first, so it is read from the last row upwards.
        for (int row = _Height - 1; row >= 0; --row) {
            for (int column = 0; column < _Width; ++column) {
                const Color pixel = _Pixels[row * _Width + column];
                // Undoes the multiplication by alpha; a wholly clear pixel becomes 0 instead of
                // being divided by zero.
                const float scale = pixel.a > 0 ? 1 / pixel.a : 0;
                result.push_back(Color32(Color{pixel.r * scale, pixel.g * scale, pixel.b * scale, pixel.a}));
            }
        }
        return result;
    }

private:
    void PaintLetters(const Figure& figure) {
        // Glyph bitmaps come in pixels, so the cell is converted from picture units before any
        // letter is placed.
        Rect cell(figure.Box->x / _PixelSize.x, figure.Box->y / _PixelSize.y, figure.Box->z / _PixelSize.x,
                  figure.Box->w / _PixelSize.y);
        for (const char32_t letter : Utf::ToUtf32(figure.Letters)) {
            PaintLetter(letter, cell, Premultiplied(figure.Fill.value_or(Color::White)));
            // `Width` is the gap between cells here: a box 20 wide with `Width` 2 and pixels of
            // 0.5 units moves on by 40 + 4 = 44 pixels.
            cell.x += cell.width + figure.Width / _PixelSize.x;
        }
    }

    /// `cell` is in pixels.
    void PaintLetter(char32_t letter, Rect cell, Color fill) {
        const auto [face, index] = Font::Default()->GetTypeface().Find(letter, EFontStyle::Bold);
        // The size is chosen so that ascent and descent together fill the cell's height.
        const float size = cell.height / (face->Ascent() + face->Descent());
        const GlyphBitmap glyph = face->Rasterize(index, size, 0);
        const int left = Math::RoundToInt(cell.Center().x - static_cast<float>(glyph.Width) / 2);
        // The baseline lies the scaled ascent below the cell's top, and `glyph.Top` leads from
        // there up to the bitmap's first row.
        const int top = Math::RoundToInt(cell.y + face->Ascent() * size) - glyph.Top;
        // Both loops are clipped to the picture, so a letter may hang over its edge.
        for (int row = std::max(top, 0); row < std::min(top + glyph.Height, _Height); ++row) {
            for (int column = std::max(left, 0); column < std::min(left + glyph.Width, _Width); ++column) {
                const Color paint = fill * (glyph.Pixels[(row - top) * glyph.Pitch + column - left] / 255.0f);
                Color& pixel = _Pixels[row * _Width + column];
                pixel = pixel * (1 - paint.a) + paint;
            }
        }
    }

    // Answers a range of pixels whose end is exclusive. From 10 to 20 with margin 1, pixels of 0.5
    // and 100 of them, it is 18 to 43. The extra pixel at the end makes up for rounding down, and
    // clamping before the cast keeps far-off positions within what an `int` holds.
    static std::pair<int, int> Span(float from, float to, float margin, float pixelSize, int pixelCount) {
        const auto toPixel = [&](float position) {
            return static_cast<int>(std::clamp(position / pixelSize, 0.0f, static_cast<float>(pixelCount)));
        };
        return {toPixel(from - margin), toPixel(to + margin + pixelSize)};
    }

    static Color FillAt(const Figure& figure, const Extent& reach, float y) {
        const Color fill = Premultiplied(figure.Fill.value_or(figure.Stroke ? Color{0, 0, 0, 0} : Color::White));
        // The fade divides by the figure's height, so a figure without height keeps its plain
        // fill.
        if (!figure.FillTo || reach.Max.y <= reach.Min.y) {
            return fill;
        }
        return Color::Lerp(fill, Premultiplied(*figure.FillTo), (y - reach.Min.y) / (reach.Max.y - reach.Min.y));
    }

    // Half covered on the edge itself. With a softness of 2, a distance of 1 gives 0, and -1 gives
    // 1.
    static float Coverage(float distance, float softness) { return std::clamp(0.5f - distance / softness, 0.0f, 1.0f); }

    static void Blend(Color& pixel, const Figure& figure, Color fill, float distance, float softness) {
        const float coverage = Coverage(distance, softness);
        // A blurred edge follows a smooth curve, without the visible bends at both ends that a
        // straight ramp has.
        const float eased = figure.Blur > 0 ? coverage * coverage * (3 - 2 * coverage) : coverage;
        // Adding `Width` moves the edge inwards. With `Width` 2 and softness 1, a distance of -1
        // becomes 1 and shows the stroke, while -5 becomes -3 and shows the fill.
        const Color paint = figure.Stroke ? Color::Lerp(Premultiplied(*figure.Stroke), fill,
                                                        Coverage(distance + figure.Width, softness))
                                          : fill;
        // What lies below is dimmed by the paint's opacity. Erasing stops there, so only the alpha
        // of its paint matters and the hue does not.
        pixel = pixel * (1 - paint.a * eased);
        if (!figure.Erase) {
            pixel = pixel + paint * eased;
        }
    }

    Vector2 _Size;
    Vector2 _PixelSize;
    int _Width;
    int _Height;
    std::vector<Color> _Pixels;
};

} // namespace

std::vector<Color32> PaintFigures(std::span<const Figure> figures, Vector2 size, int width, int height) {
    // Written as a negation so that a size that is not a number is refused too.
    if (!(size.x > 0 && size.y > 0) || width < 1 || height < 1) {
        throw ArgumentError("A picture needs a positive size.");
    }
    Painter painter(size, width, height);
    for (const Figure& figure : figures) {
        painter.Paint(figure);
    }
    return painter.Finish();
}

} // namespace Engine
