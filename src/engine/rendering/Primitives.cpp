/*
 * Builds the geometry of the built-in shapes and joins sized, turned and coloured shapes into one
 * model. `PrimitiveGeometry` builds a shape once for each segment count and hands out the stored
 * result from then on. `Build` picks the routine for a shape; these routines rest on flat faces,
 * surfaces of revolution and discs. All of them wind their triangles clockwise as seen from the
 * front, and a new shape must do the same. A `ModelPart` chooses its segment count by its size,
 * and `BuildModel` scales the shape from its natural extent to the wanted one.
 */
#include "engine/rendering/Primitives.h"

#include "engine/math/Quaternion.h"

namespace Engine {

REFLECT(ModelPart, type) {
    type.FIELD(Shape).FIELD(Size).FIELD(Center).FIELD(Rotation).FIELD(Color).FIELD(Bone);
}

namespace {

using Math::Pi;

constexpr float Half = 0.5f;
constexpr float PlaneSide = 10;

/// Small parts come in crowds and get few segments; the ground and other large ones get many.
int SegmentsFor(float diameter) {
    // The limits are inclusive: 0.3 gives 8 segments, 0.5 gives 12, 4 gives 20 and anything larger
    // 40. Each count is a multiple of four, which `AddCapsule` and `ScaleOf` rely on.
    constexpr std::array<std::pair<float, int>, 3> Steps{{{0.3f, 8}, {0.8f, 12}, {4, StandardSegments}}};
    constexpr int Most = 40;
    const auto step = std::ranges::find_if(Steps, [diameter](const auto& entry) { return diameter <= entry.first; });
    return step != Steps.end() ? step->second : Most;
}

/// A flat face of three or four corners, the first at its texture's bottom left.
void AddFace(Geometry& geometry, std::initializer_list<Vector3> cornerList) {
    constexpr std::array<Vector2, 4> Uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const std::span corners(cornerList);
    // The first three corners decide which way the face looks: it faces the side from which they
    // run clockwise. They must not lie on one line.
    const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
    const int first = static_cast<int>(geometry.Vertices.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        // Each face gets vertices of its own, since sharing them would also share normals and
        // round off the edges.
        const int index = geometry.AddVertex(corners[corner], normal, Uvs[corner]);
        // Corners fan out from the first: the third closes triangle 0, 1, 2 and a fourth adds 0,
        // 2, 3.
        if (corner >= 2) {
            geometry.AddTriangle(first, index - 1, index);
        }
    }
}

// `right` and `up` reach from the centre to the edges, so they are half the side lengths. The
// square faces along the cross product of `up` and `right`: with x and y it faces -z.
void AddSquare(Geometry& geometry, Vector3 center, Vector3 right, Vector3 up) {
    AddFace(geometry, {center - right - up, center - right + up, center + right + up, center + right - up});
}

/// A circle of a surface of revolution. In `Normal`, x points away from the axis.
struct Ring {
    float Radius;
    float Height;
    Vector2 Normal;
};

/// Joins `rings`, which run from the bottom up, into a smooth surface about the y axis.
void AddRevolved(Geometry& geometry, int segments, std::span<const Ring> rings) {
    // Each ring has one vertex more than it has segments. The last repeats the place of the first
    // but with u at 1, so the texture closes without running backwards over the final segment.
    const int stride = segments + 1;
    for (std::size_t level = 0; level < rings.size(); ++level) {
        const Ring& ring = rings[level];
        for (int segment = 0; segment <= segments; ++segment) {
            const Vector2 uv{static_cast<float>(segment) / static_cast<float>(segments),
                             static_cast<float>(level) / static_cast<float>(rings.size() - 1)};
            const Vector3 outward{std::cos(2 * Pi * uv.x), 0, std::sin(2 * Pi * uv.x)};
            const int index = geometry.AddVertex(outward * ring.Radius + Vector3::Up * ring.Height,
                                                 outward * ring.Normal.x + Vector3::Up * ring.Normal.y, uv);
            if (level > 0 && segment > 0) {
                // Joins this vertex and the one before it to the two below them. With 20 segments
                // the stride is 21, so vertex 22 closes the quad 0, 21, 22, 1.
                geometry.AddQuad(index - stride - 1, index - 1, index, index - stride);
            }
        }
    }
}

/// `facing` is 1 for a disc seen from above and -1 for one seen from below.
void AddDisc(Geometry& geometry, int segments, float height, float facing) {
    const Vector3 normal = Vector3::Up * facing;
    const int center = geometry.AddVertex({0, height, 0}, normal, {Half, Half});
    for (int segment = 0; segment <= segments; ++segment) {
        // The sign reverses the way around the rim, so the triangles run clockwise from whichever
        // side the disc is seen.
        const float angle = -facing * 2 * Pi * static_cast<float>(segment) / static_cast<float>(segments);
        const Vector3 rim{Half * std::cos(angle), height, Half * std::sin(angle)};
        const int index = geometry.AddVertex(rim, normal, {Half + rim.x, Half + rim.z});
        if (segment > 0) {
            geometry.AddTriangle(center, index - 1, index);
        }
    }
}

/// Two hemispheres, `gap` apart.
void AddCapsule(Geometry& geometry, int segments, float gap) {
    // Four quarter turns make a circle, so rings are as far apart as segments: 20 segments give 5
    // steps from equator to pole. Fewer than 4 segments would give 0 steps and a division by 0.
    const int ringsPerHemisphere = segments / 4;
    std::vector<Ring> rings;
    const auto addRing = [&](int step, float offset) {
        const float latitude = Pi / 2 * static_cast<float>(step) / static_cast<float>(ringsPerHemisphere);
        const Vector2 normal{std::cos(latitude), std::sin(latitude)};
        rings.push_back({Half * normal.x, Half * normal.y + offset, normal});
    };
    for (int step = -ringsPerHemisphere; step <= 0; ++step) {
        addRing(step, -gap / 2);
    }
    // With a gap, both equators are kept and the band between them becomes the straight side.
    // Without one they would coincide, so the second is left out: at 20 segments a sphere has 11
    // rings and a capsule 12.
    for (int step = gap > 0 ? 0 : 1; step <= ringsPerHemisphere; ++step) {
        addRing(step, gap / 2);
    }
    AddRevolved(geometry, segments, rings);
}

void AddFrustum(Geometry& geometry, int segments, float topRadius) {
    // Perpendicular to the slanted side. A cylinder gives (1, 0), straight outwards; a cone gives
    // (1, 0.5) before normalizing, which leans upwards.
    const Vector2 normal = Vector2{1, Half - topRadius}.Normalized();
    AddRevolved(geometry, segments, std::array{Ring{Half, -Half, normal}, Ring{topRadius, Half, normal}});
    AddDisc(geometry, segments, -Half, -1);
    // `AddDisc` has a fixed radius of `Half`, so `topRadius` must be either that or 0, where the
    // side ends in a point and needs no lid.
    if (topRadius > 0) {
        AddDisc(geometry, segments, Half, 1);
    }
}

// The centres of the four upright faces of the unit cube. Each also serves as the outward
// direction of its face.
constexpr std::array<Vector3, 4> Sides{{{0, 0, -Half}, {Half, 0, 0}, {0, 0, Half}, {-Half, 0, 0}}};
constexpr Vector3 Top{0, Half, 0};

/// Towards the right edge of a side face, for someone looking at it from outside.
Vector3 RightOf(Vector3 side) {
    return {-side.z, 0, side.x};
}

void AddBottom(Geometry& geometry) {
    // With `up` along -z the square faces down.
    AddSquare(geometry, -Top, {Half, 0, 0}, {0, 0, -Half});
}

void AddCube(Geometry& geometry) {
    for (const Vector3 side : Sides) {
        AddSquare(geometry, side, RightOf(side), Top);
    }
    AddSquare(geometry, Top, {Half, 0, 0}, {0, 0, Half});
    AddBottom(geometry);
}

void AddPyramid(Geometry& geometry) {
    for (const Vector3 side : Sides) {
        AddFace(geometry, {side - RightOf(side) - Top, Top, side + RightOf(side) - Top});
    }
    AddBottom(geometry);
}

void AddWedge(Geometry& geometry) {
    // The slope rises from the lower edge at -z to the upper edge at +z. The next square is the
    // upright back, whose `right` is -x because it is seen from +z.
    AddSquare(geometry, Vector3::Zero, {Half, 0, 0}, {0, Half, Half});
    AddSquare(geometry, {0, 0, Half}, {-Half, 0, 0}, Top);
    AddFace(geometry, {{Half, -Half, -Half}, {Half, Half, Half}, {Half, -Half, Half}});
    AddFace(geometry, {{-Half, -Half, Half}, {-Half, Half, Half}, {-Half, -Half, -Half}});
    AddBottom(geometry);
}

Geometry Build(EPrimitive shape, int segments) {
    Geometry geometry;
    // The shape has this one sub-mesh; for `None` it stays empty.
    geometry.SubMeshes.emplace_back();
    switch (shape) {
    case EPrimitive::None:
        break;
    case EPrimitive::Cube:
        AddCube(geometry);
        break;
    case EPrimitive::Sphere:
        AddCapsule(geometry, segments, 0);
        break;
    case EPrimitive::Capsule:
        AddCapsule(geometry, segments, 1);
        break;
    case EPrimitive::Cylinder:
        AddFrustum(geometry, segments, Half);
        break;
    case EPrimitive::Cone:
        AddFrustum(geometry, segments, 0);
        break;
    case EPrimitive::Quad:
        AddSquare(geometry, Vector3::Zero, {Half, 0, 0}, Top);
        break;
    // Both directions are negated together, which turns the texture by half a turn but keeps the
    // face looking up.
    case EPrimitive::Plane:
        // The texture runs against x and z; level code that shows one on a plane scales by negative factors.
        AddSquare(geometry, Vector3::Zero, {-PlaneSide / 2, 0, 0}, {0, 0, -PlaneSide / 2});
        break;
    case EPrimitive::Disc:
        AddDisc(geometry, segments, 0, 1);
        break;
    case EPrimitive::Pyramid:
        AddPyramid(geometry);
        break;
    case EPrimitive::Wedge:
        AddWedge(geometry);
        break;
    }
    return geometry;
}

Vector3 ScaleOf(const ModelPart& part) {
    if (!part.Size) {
        return Vector3::One;
    }
    // Measured at the standard segment count, though the part may be drawn with another. The
    // extents agree because a multiple of four puts rim vertices on both the x and z axes.
    const Vector3 natural = PrimitiveGeometry(part.Shape).CalculateBounds().Size();
    // A capsule is naturally 1 by 2 by 1, so a size of 2 by 6 by 2 scales it by 2, 3 and 2. An
    // extent of 0, such as the depth of a quad, cannot be stretched and keeps a factor of 1.
    const auto ratio = [](float wanted, float own) { return own > 0 ? wanted / own : 1; };
    return {ratio(part.Size->x, natural.x), ratio(part.Size->y, natural.y), ratio(part.Size->z, natural.z)};
}

} // namespace

const Geometry& PrimitiveGeometry(EPrimitive shape, int segments) {
    // Entries are not erased, and a map does not move its elements as it grows, so the returned
    // references stay good.
    static std::map<std::pair<EPrimitive, int>, Geometry> built;
    auto found = built.find({shape, segments});
    if (found == built.end()) {
        found = built.emplace(std::pair(shape, segments), Build(shape, segments)).first;
    }
    return found->second;
}

const Geometry& ModelPart::Primitive() const {
    // Height does not count, because segments run around the y axis: a pole 5 m tall and 0.2 m
    // thick gets 8.
    return PrimitiveGeometry(Shape, Size ? SegmentsFor(std::max(Size->x, Size->z)) : StandardSegments);
}

Geometry BuildModel(std::span<const ModelPart> parts) {
    Geometry model;
    for (const ModelPart& part : parts) {
        const Matrix4x4 placement = Matrix4x4::TRS(part.Center, Quaternion::Euler(part.Rotation), ScaleOf(part));
        model.Append(part.Primitive(), 0, placement, part.Color);
    }
    return model;
}

} // namespace Engine
