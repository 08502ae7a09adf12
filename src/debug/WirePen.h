#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Draws wire shapes in one colour, either as timed debug lines or as gizmo lines under the current gizmo matrix.
class WirePen {
public:
    static WirePen ForDebugLines(Color color, float duration, bool depthTest) {
        return {color, Timing{duration, depthTest}};
    }
    static WirePen ForGizmos(Color color) { return {color, std::nullopt}; }

    /// The same pen, but white if it was clear.
    WirePen Visible() const { return {_Color == Color::Clear ? Color::White : _Color, _Timing}; }

    void Line(Vector3 from, Vector3 to) const;
    void Point(Vector3 position, float scale) const;
    void Box(const Bounds& bounds) const;
    void LocalCube(const Matrix4x4& space, Vector3 size, Vector3 center) const;

    /// Always `Visible`, also as a part of another shape.
    void Circle(Vector3 position, Vector3 up, float radius) const;
    void Sphere(Vector3 position, float radius) const;
    void Cylinder(Vector3 start, Vector3 end, float radius) const;
    void Cone(Vector3 apex, Vector3 direction, float angle) const;
    void Arrow(Vector3 position, Vector3 direction) const;
    void Capsule(Vector3 start, Vector3 end, float radius) const;

private:
    /// What only debug lines have.
    struct Timing {
        float Duration;
        bool DepthTest;
    };

    WirePen(Color color, std::optional<Timing> timing) : _Color(color), _Timing(timing) {}

    void Ray(Vector3 from, Vector3 direction) const { Line(from, from + direction); }

    Color _Color;
    std::optional<Timing> _Timing;
};

} // namespace Vantreel
