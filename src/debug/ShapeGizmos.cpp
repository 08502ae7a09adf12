/*
 * Draws a cone and a set of axes straight through the global gizmo state. The cone changes the
 * gizmo matrix and puts it back, while the axes change the colour and leave it changed.
 */
#include "debug/ShapeGizmos.h"

#include "engine/rendering/DebugLines.h"

namespace Vantreel::ShapeGizmos {
namespace {

constexpr float AxisLength = 0.25f;

void DrawAxis(Vector3 position, Vector3 direction, Color color) {
    Gizmos::Color = color;
    Gizmos::DrawRay(position, direction * AxisLength);
}

} // namespace

void DrawWireCone(Vector3 origin, Quaternion rotation, float radius, float arc, int lines, int segments) {
    // One side line, tilted by half the opening; turning it about the forward axis gives the
    // others. With radius 2 and arc 90, the rim has a radius of about 1.41 and lies as far ahead.
    const Vector3 side = Quaternion::AngleAxis(-arc * 0.5f, Vector3::Up) * Vector3::Forward * radius;
    const auto onRim = [side](int index, int count) {
        return Quaternion::AngleAxis(360.0f * static_cast<float>(index) / static_cast<float>(count), Vector3::Forward) *
               side;
    };

    const Matrix4x4 previous = Gizmos::Matrix;
    // Multiplying keeps the caller's matrix in force, so `origin` is a point in the caller's gizmo
    // space.
    Gizmos::Matrix *= Matrix4x4::TRS(origin, rotation, Vector3::One);
    for (int line = 0; line < lines; ++line) {
        Gizmos::DrawLine(Vector3::Zero, onRim(line, lines));
    }
    for (int segment = 0; segment < segments; ++segment) {
        // The last segment ends at 360 degrees, which closes the rim.
        Gizmos::DrawLine(onRim(segment, segments), onRim(segment + 1, segments));
    }
    Gizmos::Matrix = previous;
}

void DrawQuaternion(Vector3 position, Quaternion rotation) {
    DrawAxis(position, rotation * Vector3::Right, Color::Red);
    DrawAxis(position, rotation * Vector3::Up, Color::Green);
    DrawAxis(position, rotation * Vector3::Forward, Color::Blue);
}

} // namespace Vantreel::ShapeGizmos
