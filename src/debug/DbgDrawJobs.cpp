/*
 * Turns queued shapes into vertices for a batch that the caller has opened with the matching
 * primitive: lines, quads or triangles. Flat and boxy shapes take their corners from strings of
 * signs, round ones from points on a circle, and a pose then carries local points into the world.
 * The colour is set ahead of the vertices it applies to, as it is state of the batch.
 */
#include "debug/DbgDrawJobs.h"

#include "engine/rendering/Immediate.h"

namespace Vantreel::DbgDrawJobs {
namespace {

constexpr float FewestSegments = 11.0f;
constexpr float MostSegments = 21.0f;
constexpr float RadiusOfMostSegments = 5.0f;

/// Degrees for each side; it puts a pyramid's corners on the diagonals.
constexpr float StartAnglePerSide = 11.25f;

// Neighbours in a row differ in one sign, so the corners go round the face and the quad does not
// cross itself.
constexpr std::string_view CubeFaces[][4] = {{"---", "-+-", "++-", "+--"}, {"--+", "-++", "+++", "+-+"},
                                             {"-+-", "-++", "+++", "++-"}, {"---", "--+", "+-+", "+--"},
                                             {"---", "-+-", "-++", "--+"}, {"+--", "++-", "+++", "+-+"}};

void AddVertices(const Pose& place, Color color, std::initializer_list<Vector3> localPoints) {
    Immediate::SetColor(color);
    for (const Vector3 point : localPoints) {
        Immediate::Vertex(place.ToWorld(point));
    }
}

} // namespace

int SegmentCount(float radius) {
    // A radius of 2.5 is halfway to 5 and gives 16.
    return Math::SaturateToInt(Math::Lerp(FewestSegments, MostSegments, radius / RadiusOfMostSegments));
}

Vector3 OnCircle(float degrees, float radius) {
    return Vector3(std::cos(degrees * Math::Deg2Rad), 0.0f, std::sin(degrees * Math::Deg2Rad)) * radius;
}

void LineJob::Draw() const {
    AddVertices({}, Color, {Pt0, Pt1});
}

std::array<Vector3, 4> QuadJob::Corners() const {
    const CubeJob flat{Place, Scale.WithY(0.0f), Color};
    // With y scaled to zero the middle sign has no effect. The order goes round the rectangle, as
    // a quad needs.
    return {flat.Corner("---"), flat.Corner("--+"), flat.Corner("+-+"), flat.Corner("+--")};
}

void QuadJob::Draw() const {
    Immediate::SetColor(Color);
    std::ranges::for_each(Corners(), Immediate::Vertex);
}

Vector3 CubeJob::Corner(std::string_view signs) const {
    // Anything but '+' counts as minus, and `at` throws if there are fewer than three signs. With
    // a scale of (2, 4, 6), "+-+" gives (1, -2, 3) before the pose.
    const auto half = [signs](std::size_t axis) { return signs.at(axis) == '+' ? 0.5f : -0.5f; };
    return Place.ToWorld(Vector3::Scale(Scale, {half(0), half(1), half(2)}));
}

void CubeJob::Draw() const {
    Immediate::SetColor(Color);
    for (const auto& face : CubeFaces) {
        for (const std::string_view signs : face) {
            Immediate::Vertex(Corner(signs));
        }
    }
}

void DiskJob::Draw() const {
    const int count = SegmentCount(std::max(OuterRadius, InnerRadius));
    const float step = Arc / static_cast<float>(count);
    for (int segment = 0; segment < count; ++segment) {
        // The sector is centred on 90 degrees, the local z axis: an arc of 90 runs from 45 to 135.
        const float from = 90.0f - Arc / 2.0f + step * static_cast<float>(segment);
        // These two calls make one quad, split because its edges differ in colour. An inner radius
        // of 0 merges the first two vertices, which leaves a triangle.
        AddVertices(Place, InnerColor, {OnCircle(from, InnerRadius), OnCircle(from + step, InnerRadius)});
        AddVertices(Place, OuterColor, {OnCircle(from + step, OuterRadius), OnCircle(from, OuterRadius)});
    }
}

void CylinderJob::Draw() const {
    const auto base = [this](float degrees) { return OnCircle(degrees, BaseRadius).WithY(-Height / 2.0f); };
    const auto top = [this](float degrees) { return OnCircle(degrees, TopRadius).WithY(Height / 2.0f); };
    const int count = Sides >= 1 ? Sides : SegmentCount(std::max(BaseRadius, TopRadius));
    const float step = FullTurn / static_cast<float>(count);
    for (int side = 0; side < count; ++side) {
        // Four sides start at 45 degrees and step by 90, so the corners lie at 45, 135, 225 and
        // 315.
        const float from = StartAnglePerSide * static_cast<float>(count) + step * static_cast<float>(side);
        const float to = from + step;
        // Two triangles for a side. A top radius of 0 flattens the first, and the second alone
        // fills the side.
        AddVertices(Place, Color, {base(from), top(from), top(to), top(to), base(to), base(from)});
    }
}

} // namespace Vantreel::DbgDrawJobs
