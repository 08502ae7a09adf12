/*
 * Turns requests for debug shapes and text into jobs and hands them to the shared `DbgDrawImpl`,
 * which draws them later. Filled shapes become one job each, and the round ones share a few
 * general jobs: a circle is a donut without a hole, a cone is a cylinder with one radius of zero.
 * Wire shapes are broken up into separate line jobs. The duration is passed on unchanged with each
 * job.
 */
#include "debug/DbgDraw.h"

#include "debug/DbgDrawImpl.h"

namespace Vantreel::DbgDraw {
namespace {

using namespace DbgDrawJobs;
using Rotation = Engine::Quaternion;

// In units of the drawn matrix, so its scale stretches the axes.
constexpr float AxisLength = 0.5f;
constexpr int PyramidSides = 4;

/// From the left edge and from the top.
constexpr Vector2 ScreenAlignment{0.0f, 1.0f};

// Each name has one sign per axis, and the two ends of an edge differ in exactly one of them. Four
// pairs for each of the three positions give the cube's twelve edges, with none repeated.
constexpr std::string_view CubeEdges[][2] = {{"-+-", "++-"}, {"---", "+--"}, {"---", "-+-"}, {"+--", "++-"},
                                             {"-++", "+++"}, {"--+", "+-+"}, {"--+", "-++"}, {"+-+", "+++"},
                                             {"-+-", "-++"}, {"---", "--+"}, {"++-", "+++"}, {"+--", "+-+"}};

// The job's type decides which list it joins. The first request of a run may create the drawing
// object through `Instance`. Jobs are moved because a text job carries its string.
template <class Job>
void Queue(Job job, float duration) {
    DbgDrawImpl::Instance().Add(std::move(job), duration);
}

} // namespace

void Line(Vector3 pt0, Vector3 pt1, Color color, float duration) {
    Queue(LineJob{pt0, pt1, color}, duration);
}

void Ray(const Engine::Ray& ray, float length, Color color, float duration) {
    // `length` counts in multiples of the direction: with a direction 2 long, a length of 3 draws
    // 6 units.
    Line(ray.Origin, ray.Origin + ray.Direction * length, color, duration);
}

void Quad(Vector3 position, Rotation rotation, Vector3 scale, Color color, float duration) {
    Queue(QuadJob{{position, rotation}, scale, color}, duration);
}

void WireQuad(Vector3 position, Rotation rotation, Vector3 scale, Color color, float duration) {
    // This job is never queued; it only supplies the corners, so that the outline matches the
    // filled quad.
    const std::array corners = QuadJob{{position, rotation}, scale, color}.Corners();
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // The remainder closes the outline: after corner 3 of 4 comes (3 + 1) % 4 = 0.
        Line(corners[corner], corners[(corner + 1) % corners.size()], color, duration);
    }
}

void Cube(Vector3 position, Rotation rotation, Vector3 scale, Color color, float duration) {
    Queue(CubeJob{{position, rotation}, scale, color}, duration);
}

void WireCube(Vector3 position, Rotation rotation, Vector3 scale, Color color, float duration) {
    // Built only to compute corners, as in `WireQuad`.
    const CubeJob cube{{position, rotation}, scale, color};
    for (const auto& [from, to] : CubeEdges) {
        Line(cube.Corner(from), cube.Corner(to), color, duration);
    }
}

void Circle(Vector3 position, Rotation rotation, float radius, Color color, float duration) {
    Circle(position, rotation, radius, color, color, duration);
}

void Circle(Vector3 position, Rotation rotation, float radius, Color innerColor, Color outerColor, float duration) {
    // An inner radius of zero closes the hole, and the inner colour becomes that of the centre.
    // The one-colour overload passes the same colour twice.
    Donut(position, rotation, 0.0f, innerColor, radius, outerColor, duration);
}

void CircleSector(Vector3 position, Rotation rotation, float degree, float radius, Color color, float duration) {
    CircleSector(position, rotation, degree, radius, color, color, duration);
}

void CircleSector(Vector3 position, Rotation rotation, float degree, float radius, Color innerColor, Color outerColor,
                  float duration) {
    DonutSector(position, rotation, degree, 0.0f, innerColor, radius, outerColor, duration);
}

void Donut(Vector3 position, Rotation rotation, float innerRadius, Color innerColor, float outerRadius,
           Color outerColor, float duration) {
    DonutSector(position, rotation, FullTurn, innerRadius, innerColor, outerRadius, outerColor, duration);
}

void DonutSector(Vector3 position, Rotation rotation, float degree, float innerRadius, Color innerColor,
                 float outerRadius, Color outerColor, float duration) {
    // The job takes both radii before both colours, unlike the parameters, which alternate. Two
    // swapped radii or colours would still compile.
    Queue(DiskJob{{position, rotation}, innerRadius, outerRadius, innerColor, outerColor, degree}, duration);
}

void WireCircle(Vector3 position, Rotation rotation, float radius, Color color, float duration) {
    // The number of segments depends on the radius, so each call works it out anew.
    const int count = SegmentCount(radius);
    const auto point = [&](int index) {
        // Starts a quarter turn back. With four segments the points are at -90, 0, 90, 180 and 270
        // degrees; the last equals the first, so the ring closes without a special case.
        const float degrees = FullTurn * static_cast<float>(index) / static_cast<float>(count) - 90.0f;
        return position + rotation * OnCircle(degrees, radius);
    };
    for (int segment = 0; segment < count; ++segment) {
        Line(point(segment), point(segment + 1), color, duration);
    }
}

void Cone(Vector3 position, Rotation rotation, float radius, float height, Color color, float duration) {
    // The second radius of zero draws one end together into the tip.
    Queue(CylinderJob{{position, rotation}, radius, 0.0f, height, color}, duration);
}

void Pyramid(Vector3 position, Rotation rotation, float radius, float height, Color color, float duration) {
    // The same job as a cone, but with an explicit number of sides in place of the job's default.
    Queue(CylinderJob{{position, rotation}, radius, 0.0f, height, color, PyramidSides}, duration);
}

void Cylinder(Vector3 position, Rotation rotation, float radius, float height, Color color, float duration) {
    Queue(CylinderJob{{position, rotation}, radius, radius, height, color}, duration);
}

void Sphere(Vector3 position, float radius, Color color, float duration) {
    Queue(SphereJob{position, radius, color}, duration);
}

void ScreenSphere(Vector2 position, float radius, Color color, float duration) {
    // `ViewPortSpace` leaves the centre to be computed when the sphere is drawn, so with a
    // duration it stays in place on the screen while the camera moves.
    Queue(SphereJob{.Position = Vector3(position), .Radius = radius, .Color = color, .ViewPortSpace = true}, duration);
}

void Matrix(const Matrix4x4& matrix, float duration) {
    const Vector3 origin = matrix.Position();
    // `MultiplyVector` ignores the translation, which `origin` already supplies, but keeps the
    // scale: a matrix that scales by 2 shows axes 1 unit long.
    Line(origin, origin + matrix.MultiplyVector(Vector3::Right) * AxisLength, Color::Red, duration);
    Line(origin, origin + matrix.MultiplyVector(Vector3::Up) * AxisLength, Color::Green, duration);
    Line(origin, origin + matrix.MultiplyVector(Vector3::Forward) * AxisLength, Color::Blue, duration);
}

void Quaternion(Vector3 position, Rotation rotation, float duration) {
    // With a scale of one, the axes have their plain length of 0.5.
    Matrix(Matrix4x4::TRS(position, rotation, Vector3::One), duration);
}

void WorldText(std::string text, Vector3 position, float duration) {
    WorldText(std::move(text), position, Vector3::One, Color::White, duration);
}

void WorldText(std::string text, Vector3 position, Vector3 scale, Color color, float duration) {
    Queue(TextJob{position, scale, std::move(text), color}, duration);
}

void ScreenText(std::string text, Vector2 position, float duration) {
    ScreenText(std::move(text), position, Vector2::One, Color::White, duration);
}

void ScreenText(std::string text, Vector2 position, Vector2 scale, Color color, float duration) {
    ScreenText(std::move(text), position, scale, color, ScreenAlignment, duration);
}

void ScreenText(std::string text, Vector2 position, Vector2 scale, Color color, Vector2 alignment, float duration) {
    // Designated initialisers must follow the order in which the job declares its fields. World
    // text leaves out `ViewPortSpace` and `Alignment` and so gets their defaults.
    Queue(TextJob{.Position = Vector3(position),
                  .Scale = Vector3(scale, 1.0f),
                  .Text = std::move(text),
                  .Color = color,
                  .ViewPortSpace = true,
                  .Alignment = alignment},
          duration);
}

} // namespace Vantreel::DbgDraw
