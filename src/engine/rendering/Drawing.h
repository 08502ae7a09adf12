#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/MathContent.h"
#include "engine/reflection/Reflect.h"

namespace Engine {

/// One figure of a generated picture. Lengths are picture units from the top left corner, with y pointing down.
/// The first outline that is given counts; with none, the figure is a box as large as the picture.
struct Figure {
    REFLECTED_VALUE(Figure);

    /// Left, top, width, height.
    std::optional<Vector4> Box;
    /// Centre and radius.
    std::optional<Vector3> Disc;
    /// Centre and the two radii.
    std::optional<Vector4> Ellipse;
    std::vector<Vector2> Polygon;
    /// An open path, drawn `Width` wide with round ends.
    std::vector<Vector2> Line;

    /// With a `Box`, these characters instead: the first centred in the box, the others in like cells `Width` apart.
    std::string Letters;

    /// Rounds the corners of a box; grows a polygon by this much, which rounds it too.
    float Radius = 0;
    /// White by default, or clear when there is a `Stroke`: a stroked disc is a ring.
    std::optional<Color> Fill;
    /// The fill fades to this colour towards the figure's bottom.
    std::optional<Color> FillTo;
    /// A border along the inside of the outline, `Width` wide.
    std::optional<Color> Stroke;
    float Width = 2;
    /// The distance over which the edge fades out, for glows and soft shadows.
    float Blur = 0;
    /// Cuts the figure out of what is painted so far.
    bool Erase = false;
};

/// Paints `figures` in order, anti-aliased, on a clear picture of `size` units that has `width` x `height` pixels.
/// Rows run from the bottom up, and colours are not multiplied by their alpha.
std::vector<Color32> PaintFigures(std::span<const Figure> figures, Vector2 size, int width, int height);

} // namespace Engine
