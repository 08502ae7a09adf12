/*
 * Builds wire shapes out of single lines, which end up in Line. There the pen's timing decides
 * between a debug line and a gizmo line, so the shapes can mostly ignore the difference. Shapes
 * with an axis first derive an AxisFrame from it and place their circles, sides and caps along its
 * vectors. Boxes come from tables of corners and edges instead.
 */
#include "debug/WirePen.h"

#include "engine/rendering/DebugLines.h"

namespace Vantreel {
namespace {

constexpr int FullTurn = 360;
// This step and the sphere's must divide 360 evenly, or the circles would not close.
constexpr int CircleStepDegrees = 4;
constexpr int SphereStepDegrees = 10;
constexpr int CapSegments = 25;
constexpr float ArrowHeadShare = 0.333f;
constexpr float ArrowHeadAngle = 15.0f;

/// The signs of a box's corners, and the pairs of them that are joined.
struct BoxOutline {
    std::array<Vector3, 8> Corners;
    int Edges[12][2];
};

// An edge joins two corners that differ in one sign. The indices depend on the order of the
// corners, so change both together.
constexpr BoxOutline BoundsOutline{
    {{{1, 1, 1}, {1, 1, -1}, {-1, 1, 1}, {-1, 1, -1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, 1}, {-1, -1, -1}}},
    {{0, 2}, {0, 1}, {2, 3}, {1, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 6}, {4, 5}, {6, 7}, {7, 5}}};

constexpr BoxOutline CubeOutline{
    {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}},
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

void DrawOutline(const WirePen& pen, const BoxOutline& outline, const Matrix4x4& space, const Bounds& box) {
    const auto corner = [&](int index) {
        // The signs pick the corner within the box and `space` is applied last. A centre of (1, 0,
        // 0) with extents of 2 puts the signs (1, 1, 1) at (3, 2, 2).
        return space.MultiplyPoint3x4(box.Center + Vector3::Scale(box.Extents, outline.Corners[index]));
    };
    for (const auto& [from, to] : outline.Edges) {
        pen.Line(corner(from), corner(to));
    }
}

/// Three vectors of one length at right angles, the first along a given axis. All zero for a zero axis.
struct AxisFrame {
    Vector3 Along;
    Vector3 Forward;
    Vector3 Right;

    // Members are initialised in the order of their declaration, and each one here needs those
    // before it. Halfway between two opposite vectors lies one at right angles to both; which one
    // is up to Slerp, so do not rely on a particular direction.
    AxisFrame(Vector3 axis, float length)
        : Along(axis.Normalized() * length),
          Forward(Vector3::Slerp(Along, -Along, 0.5f)),
          Right(Vector3::Cross(Along, Forward).Normalized() * length) {}

    std::array<Vector3, 4> Sides() const { return {Right, -Right, Forward, -Forward}; }
};

// Gives `atStart` at 0 degrees and `atQuarter` at 90. The path is a circle only if the two are at
// right angles and equally long.
Vector3 Turned(Vector3 atStart, Vector3 atQuarter, int degrees) {
    const float radians = static_cast<float>(degrees) * Math::Deg2Rad;
    return atStart * std::cos(radians) + atQuarter * std::sin(radians);
}

void DrawTube(const WirePen& pen, Vector3 start, Vector3 end, const AxisFrame& frame) {
    for (const Vector3 side : frame.Sides()) {
        pen.Line(start + side, end + side);
    }
}

/// One segment of each of the four arcs that rise from a rim to its tip.
void DrawCapSegment(const WirePen& pen, Vector3 center, Vector3 toTip, const AxisFrame& frame, int segment) {
    for (const Vector3 side : frame.Sides()) {
        const auto point = [&](int index) {
            // `toTip` must be as long as the sides for the arc to be round. A segment covers 90 /
            // 25 = 3.6 degrees.
            return center + Vector3::Slerp(side, toTip, static_cast<float>(index) / CapSegments);
        };
        pen.Line(point(segment + 1), point(segment));
    }
}

} // namespace

void WirePen::Line(Vector3 from, Vector3 to) const {
    if (_Timing) {
        DebugLines::Draw(from, to, _Color, _Timing->Duration, _Timing->DepthTest);
        return;
    }
    // The gizmo colour is global, so it is put back after the line for the sake of the caller's
    // own gizmos.
    const Color previous = std::exchange(Gizmos::Color, _Color);
    Gizmos::DrawLine(from, to);
    Gizmos::Color = previous;
}

void WirePen::Point(Vector3 position, float scale) const {
    for (const Vector3 axis : {Vector3::Up, Vector3::Right, Vector3::Forward}) {
        // With a scale of 2, the line runs from 1 above the position to 1 below it.
        Ray(position + axis * (scale * 0.5f), -axis * scale);
    }
}

void WirePen::Box(const Bounds& bounds) const {
    DrawOutline(*this, BoundsOutline, Matrix4x4::Identity, bounds);
}

void WirePen::LocalCube(const Matrix4x4& space, Vector3 size, Vector3 center) const {
    DrawOutline(*this, CubeOutline, space, Bounds(center, size));
}

void WirePen::Circle(Vector3 position, Vector3 up, float radius) const {
    const bool isGizmo = !_Timing;
    // Only gizmos get a substitute for a zero axis. For debug lines the frame stays zero and the
    // circle shrinks to a point.
    const AxisFrame frame(isGizmo && up == Vector3::Zero ? Vector3::Up : up, radius);
    const WirePen pen = Visible();
    Vector3 previous = position + frame.Right;
    // The first pass starts and ends at 0 degrees and so has no length; the other 90 go round to
    // 360.
    for (int degrees = 0; degrees <= FullTurn; degrees += CircleStepDegrees) {
        const Vector3 point = position + Turned(frame.Right, frame.Forward, degrees);
        pen.Line(std::exchange(previous, point), point);
    }
}

void WirePen::Sphere(Vector3 position, float radius) const {
    constexpr Vector3 Planes[][2] = {
        {Vector3::Forward, Vector3::Up}, {Vector3::Right, Vector3::Forward}, {Vector3::Right, Vector3::Up}};
    for (int degrees = 0; degrees < FullTurn; degrees += SphereStepDegrees) {
        for (const auto& [first, second] : Planes) {
            // Both ends are computed afresh, since the three circles take turns within one step.
            Line(position + Turned(first, second, degrees) * radius,
                 position + Turned(first, second, degrees + SphereStepDegrees) * radius);
        }
    }
}

void WirePen::Cylinder(Vector3 start, Vector3 end, float radius) const {
    const AxisFrame frame(end - start, radius);
    Circle(start, frame.Along, radius);
    Circle(end, -frame.Along, radius);
    Circle((start + end) * 0.5f, frame.Along, radius);
    DrawTube(*this, start, end, frame);
    // A cross of two diameters marks each end.
    for (const Vector3 center : {start, end}) {
        Line(center - frame.Right, center + frame.Right);
        Line(center - frame.Forward, center + frame.Forward);
    }
}

void WirePen::Cone(Vector3 apex, Vector3 direction, float angle) const {
    const AxisFrame frame(direction, direction.Magnitude());
    const Vector3 axis = direction.Normalized();
    // The side is at right angles to the direction and equally long, so angle / 90 is the share of
    // the way to turn.
    const auto leaning = [&](Vector3 side) { return Vector3::Slerp(direction, side, angle / 90.0f).Normalized(); };

    float sideLength = 0.0f;
    // Finds how far a side must run to reach the plane of the base. With a height of 1 and an
    // angle of 45 that is about 1.41, and the base radius comes to 1. By symmetry the length holds
    // for all four sides.
    Plane(axis, apex + direction).Raycast(Engine::Ray(apex, leaning(frame.Forward)), sideLength);
    for (const Vector3 side : {frame.Forward, -frame.Forward, frame.Right, -frame.Right}) {
        Ray(apex, leaning(side) * sideLength);
    }

    const float baseRadius = Vector3::Distance(direction, leaning(frame.Forward) * sideLength);
    Circle(apex + direction, axis, baseRadius);
    Circle(apex + direction * 0.5f, axis, baseRadius * 0.5f);
}

void WirePen::Arrow(Vector3 position, Vector3 direction) const {
    Ray(position, direction);
    // The head is a cone with its apex at the tip that opens backwards. An arrow 3 long gets a
    // head about 1 long.
    Cone(position + direction, -direction * ArrowHeadShare, ArrowHeadAngle);
}

void WirePen::Capsule(Vector3 start, Vector3 end, float radius) const {
    const AxisFrame frame(end - start, radius);
    const Vector3 middle = (start + end) * 0.5f;
    // The radius comes off each half to make room for the cap. From y = 0 to y = 4 with radius 1,
    // the half is 2 - 1 = 1 and the cap centres lie at 1 and 3. The lower limit of 0 keeps the
    // centres from changing places in a short capsule.
    const Vector3 halfTube = (end - middle).Normalized() * std::max(0.0f, Vector3::Distance(middle, end) - radius);
    const Vector3 startCenter = middle - halfTube;
    const Vector3 endCenter = middle + halfTube;

    Circle(startCenter, frame.Along, radius);
    Circle(endCenter, -frame.Along, radius);
    DrawTube(*this, startCenter, endCenter, frame);
    for (int segment = 0; segment < CapSegments; ++segment) {
        // `Along` is as long as the radius, so the caps end at the given tips unless the capsule
        // is too short.
        DrawCapSegment(*this, startCenter, -frame.Along, frame, segment);
        DrawCapSegment(*this, endCenter, frame.Along, frame, segment);
    }
}

} // namespace Vantreel
