/*
 * Draws shapes and checks the lines they leave behind: LinesOf hands a test what was added to the
 * shared list of live lines, and the count, end points, tints and timing are compared with
 * geometry worked out here. The Draw and ShapeGizmos calls work through the shared Gizmos::Color
 * and Gizmos::Matrix, so some tests also look at what is left there afterwards.
 */
#include "debug/DbgGizmos.h"

#include "debug/DbgHistoricPath.h"
#include "debug/ShapeGizmos.h"
#include "engine/rendering/DebugLines.h"
#include "framework/audio/AudioEmitters.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using namespace DbgGizmos;

class DbgGizmosTest : public FrameworkTest {
protected:
    // The list may already hold lines, so its size before drawing marks where the new ones begin.
    // This relies on drawing only appending to it.
    static std::vector<DebugLine> LinesOf(const std::function<void()>& draw) {
        const std::size_t before = DebugLines::Live().size();
        draw();
        return {DebugLines::Live().begin() + before, DebugLines::Live().end()};
    }
};

TEST_F(DbgGizmosTest, BothFamiliesDrawEachShapeOnItsSurfaceAboutAnyAxis) {
    const Vector3 start(1, 2, 3);
    // The third axis has length 1 too, as 4 + 1 + 4 = 9. Otherwise the dot product below would not
    // be a distance.
    for (const Vector3 axis : {Vector3::Up, Vector3::Back, Vector3(2, -1, 2) / 3}) {
        const Vector3 end = start + axis * 6;
        // The circle's -1 is a radius no point can have, so a point off its plane fails. The
        // capsule, 6 long with radius 1, clamps to its inner segment from 1 to 5, which gives 0 at
        // a tip and 1 in the middle; abs keeps rounding from putting a negative number under the
        // root.
        const struct {
            std::string Name;
            std::function<void()> Debug;
            std::function<void()> Gizmo;
            std::size_t LineCount;
            /// The distance from the axis at a distance along it.
            float (*RadiusAt)(float);
        } shapes[] = {
            {"circle", [&] { DebugCircle(start, axis, 2); }, [&] { DrawCircle(start, axis, 2); }, 91,
             [](float along) { return std::abs(along) < 0.01f ? 2.0f : -1.0f; }},
            {"cylinder", [&] { DebugCylinder(start, end, 2); }, [&] { DrawCylinder(start, end, 2); }, 3 * 91 + 8,
             [](float) { return 2.0f; }},
            {"cone", [&] { DebugCone(start, axis * 2); }, [&] { DrawCone(start, axis * 2); }, 2 * 91 + 4,
             [](float along) { return along; }},
            {"capsule", [&] { DebugCapsule(start, end); }, [&] { DrawCapsule(start, end); }, 2 * 91 + 4 + 8 * 25,
             [](float along) { return std::sqrt(std::abs(1 - Math::Square(along - Math::Clamp(along, 1, 5)))); }},
            {"arrow", [&] { DebugArrow(start, axis * 6); }, [&] { DrawArrow(start, axis * 6); }, 1 + 2 * 91 + 4,
             [](float along) { return along < 4 ? 0 : (6 - along) * std::tan(15 * Math::Deg2Rad); }},
        };
        for (const auto& [name, debug, gizmo, lineCount, radiusAt] : shapes) {
            for (const std::vector<DebugLine>& lines : {LinesOf(debug), LinesOf(gizmo)}) {
                EXPECT_EQ(lines.size(), lineCount) << name;
                for (const DebugLine& line : lines) {
                    const float along = Vector3::Dot(line.To - start, axis);
                    ASSERT_NEAR(Vector3::Distance(line.To, start + axis * along), radiusAt(along), 0.01f) << name;
                }
            }
        }
    }
}

TEST_F(DbgGizmosTest, SpheresAndBoxesHaveTheirSizeAndCarryTheirTiming) {
    const std::vector<DebugLine> sphere = LinesOf([] { DebugWireSphere(Vector3::Up, Color::Red, 2, 5, false); });
    ASSERT_EQ(sphere.size(), 108u);
    for (const DebugLine& line : sphere) {
        EXPECT_NEAR(Vector3::Distance(line.To, Vector3::Up), 2, 1e-4f);
        EXPECT_TRUE(line.Tint == Color::Red && line.Duration == 5 && !line.TestsDepth);
    }

    const auto length = [](const std::vector<DebugLine>& lines) {
        return std::accumulate(lines.begin(), lines.end(), 0.0f, [](float sum, const DebugLine& line) {
            return sum + Vector3::Distance(line.From, line.To);
        });
    };
    // A box has four edges in each direction: 4 * (1 + 2 + 3) = 24, and 48 once the matrix doubles
    // the sides. The offset changes nothing.
    EXPECT_FLOAT_EQ(length(LinesOf([] { DebugBounds(Bounds({}, {1, 2, 3})); })), 24);
    EXPECT_FLOAT_EQ(length(LinesOf([] { DrawLocalCube(Matrix4x4::Scale({2, 2, 2}), {1, 2, 3}, Vector3::Up); })), 48);
}

TEST_F(DbgGizmosTest, OnlySomeShapesReplaceAClearColourOrAZeroAxis) {
    const std::vector<DebugLine> cone = LinesOf([] { DebugCone(Vector3::Zero, Color::Clear); });
    EXPECT_EQ(cone.front().Tint, Color::Clear);
    EXPECT_EQ(cone.back().Tint, Color::White);
    EXPECT_EQ(LinesOf([] { DebugPoint({}, Color::Clear); }).at(0).Tint, Color::White);
    EXPECT_EQ(LinesOf([] { DrawPoint({}, Color::Clear); }).at(0).Tint, Color::Clear);

    // A zero axis collapses the Debug circle onto its centre, while the Draw circle falls back on
    // a usable axis and keeps its radius of 1.
    EXPECT_THAT(LinesOf([] { DebugCircle({}, Vector3::Zero); }).at(9).To, IsAt(0, 0, 0));
    EXPECT_NEAR(LinesOf([] { DrawCircle({}, Vector3::Zero); }).at(9).To.Magnitude(), 1, 1e-4f);
}

TEST_F(DbgGizmosTest, TheGizmoColourAndMatrixAreRestored) {
    const Matrix4x4 outer = Matrix4x4::Translate({0, 10, 0});
    Gizmos::Color = Color::Cyan;
    Gizmos::Matrix = outer;
    DrawCapsule({}, Vector3::One, Color::Red);
    // The 120 degrees are the whole opening and 2 is the length of a side, so an edge reaches 2 *
    // cos 60° = 1 forward and 2 * sin 60° = √3 sideways. The turn makes forward +x, and the outer
    // matrix adds 10 to y.
    const auto cone = LinesOf([] { ShapeGizmos::DrawWireCone({1, 0, 0}, Quaternion::Euler(0, 90, 0), 2, 120); });
    EXPECT_EQ(Gizmos::Color, Color::Cyan);
    EXPECT_EQ(Gizmos::Matrix, outer);
    ASSERT_EQ(cone.size(), 36u);
    EXPECT_THAT(cone[0].From, IsAt(1, 10, 0));
    EXPECT_THAT(cone[0].To, IsAt(2, 10, std::sqrt(3.0f)));

    // Unlike the shapes above, this one does not put the cyan back.
    EXPECT_THAT(LinesOf([] { ShapeGizmos::DrawQuaternion({}, {}); }).at(2).To, IsAt(0, 10, 0.25f));
    EXPECT_EQ(Gizmos::Color, Color::Blue);
}

TEST_F(DbgGizmosTest, AHistoricPathKeepsItsNewestPositionsAndFadesWithAge) {
    // Room for three of the five positions leaves 3, 4 and 5, joined by two lines. A negative size
    // is accepted and draws nothing.
    DbgHistoricPath path(3);
    DbgHistoricPath none(-1);
    for (const float x : {1, 2, 3, 4, 5}) {
        path.Add({x, 0, 0});
        none.Add({x, 0, 0});
    }
    const std::vector<DebugLine> lines = LinesOf([&] {
        path.DrawGizmos(Color::Black, Color::Red);
        none.DrawGizmos(Color::Black, Color::Red);
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].From, IsAt(3, 0, 0));
    EXPECT_THAT(lines[1].To, IsAt(5, 0, 0));
    // Age moves the tint from the first colour to the second: one third for the newest line, two
    // thirds for the one before.
    EXPECT_FLOAT_EQ(lines[0].Tint.r, 2 / 3.0f);
    EXPECT_FLOAT_EQ(lines[1].Tint.r, 1 / 3.0f);
    EXPECT_EQ(Gizmos::Color, Color::White);
}

TEST_F(DbgGizmosTest, TheMethodListingNamesTheRegisteredHandlers) {
    EXPECT_THAT(MethodsOfObject(*Make<AudioPointEmitter>()), testing::EndsWith("Play\nStop\n"));
    EXPECT_THAT(MethodsOfType(AudioPointEmitter::StaticType(), true), testing::EndsWith("void Stop()\n"));
}

} // namespace
} // namespace Vantreel
