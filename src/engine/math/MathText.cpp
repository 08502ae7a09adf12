// The text forms of the maths types, as they appear in log lines.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/text/Format.h"

namespace Engine {

std::string Vector2::ToString() const {
    return Format("({0:F1}, {1:F1})", x, y);
}

std::string Vector3::ToString() const {
    return Format("({0:F1}, {1:F1}, {2:F1})", x, y, z);
}

std::string Vector4::ToString() const {
    return Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
}

// Shares Vector4's single decimal, so a turn of a few degrees prints like the identity: 5 degrees
// about y has y = 0.04 and w = 0.999, shown as 0.0 and 1.0.
std::string Quaternion::ToString() const {
    return Vector4(x, y, z, w).ToString();
}

std::string Matrix4x4::ToString() const {
    std::string text;
    // The columns of the transpose are the rows of this matrix, so each line of text is one row
    // and a translation ends the first three. Naming the member directly keeps the temporary
    // matrix alive for the whole loop.
    for (const Vector4& row : Transpose().Columns) {
        text += Format("{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n", row.x, row.y, row.z, row.w);
    }
    return text;
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

// Channels are passed as int, so that a byte-sized one is not taken for a character.
std::string Color32::ToString() const {
    return Format("RGBA({0}, {1}, {2}, {3})", int{r}, int{g}, int{b}, int{a});
}

std::string Rect::ToString() const {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

std::string Ray::ToString() const {
    return Format("Origin: {0}, Dir: {1}", Origin.ToString(), Direction.ToString());
}

std::string Bounds::ToString() const {
    return Format("Center: {0}, Extents: {1}", Center.ToString(), Extents.ToString());
}

} // namespace Engine
