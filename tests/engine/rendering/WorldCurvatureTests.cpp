#include "engine/rendering/WorldCurvature.h"

#include "engine/rendering/Primitives.h"

namespace Engine {
namespace {

/// Twice the area, along the triangle's front.
Vector3 CrossOf(const Geometry& shape, const std::vector<int>& triangles, std::size_t first) {
    const auto corner = [&](std::size_t index) { return shape.Vertices.at(triangles.at(first + index)); };
    return Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0));
}

TEST(WorldCurvatureTest, LongTrianglesAreCutIntoShortOnesThatCoverTheSameSurfaceFacingTheSameWay) {
    // A 10 m square of ground, lighter at one corner, with a small triangle of its own in a second sub-mesh.
    Geometry ground = PrimitiveGeometry(EPrimitive::Plane);
    ground.Colors.assign(ground.Vertices.size(), Color::Black);
    ground.Colors[2] = Color::White;
    const int small = ground.AddVertex({0, 1, 0}, Vector3::Up, {}, Color::Red);
    ground.AddVertex({1, 1, 0}, Vector3::Up, {});
    ground.AddVertex({0, 1, 1}, Vector3::Up, {});
    ground.SubMeshes.push_back({small, small + 2, small + 1});

    const Geometry divided = WorldCurvature::Divide(ground, 4);
    ASSERT_EQ(divided.SubMeshes.size(), 2u);
    EXPECT_EQ(divided.SubMeshes[1].size(), 3u);
    EXPECT_EQ(divided.Vertices.at(divided.SubMeshes[1][0]), Vector3(0, 1, 0));
    const std::vector<int>& cut = divided.SubMeshes[0];
    // The diagonal of 14.1 m takes four cuts, into sixteen triangles each.
    EXPECT_EQ(cut.size(), 2u * 16 * 3);
    const float facing = CrossOf(ground, ground.SubMeshes[0], 0).y;
    float area = 0;
    for (std::size_t first = 0; first < cut.size(); first += 3) {
        area += CrossOf(divided, cut, first).Magnitude() / 2;
        EXPECT_GT(CrossOf(divided, cut, first).y * facing, 0) << "faces the way the plane does";
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vector3 from = divided.Vertices.at(cut[first + corner]);
            EXPECT_LE((divided.Vertices.at(cut[first + (corner + 1) % 3]) - from).Magnitude(), 4.0f);
        }
    }
    EXPECT_NEAR(area, 100, 1e-3);
    for (const int index : cut) {
        EXPECT_EQ(divided.Vertices[index].y, 0);
        EXPECT_EQ(divided.NormalAt(index), Vector3::Up);
    }
    // Colours and texture coordinates run across the cut triangles as they ran across the whole.
    const auto middle = std::ranges::find(divided.Vertices, Vector3::Zero);
    ASSERT_NE(middle, divided.Vertices.end());
    const std::size_t centre = middle - divided.Vertices.begin();
    EXPECT_EQ(divided.UvAt(centre), Vector2(0.5f, 0.5f));
    EXPECT_EQ(divided.ColorAt(centre), Color(0.5f, 0.5f, 0.5f));
}

TEST(WorldCurvatureTest, ShortAndBrokenTrianglesStayAsTheyAre) {
    Geometry shape = PrimitiveGeometry(EPrimitive::Cube);
    const std::vector<int> cube = shape.SubMeshes[0];
    EXPECT_EQ(WorldCurvature::Divide(shape, 2).SubMeshes[0], cube);
    // A cut as short as nothing, or a corner that is not there, leaves the triangle whole.
    EXPECT_EQ(WorldCurvature::Divide(shape, 0).SubMeshes[0], cube);
    shape.SubMeshes[0].insert(shape.SubMeshes[0].end(), {0, 1, 99});
    EXPECT_EQ(WorldCurvature::Divide(shape, 0.1f).SubMeshes[0].back(), 99);
}

} // namespace
} // namespace Engine
