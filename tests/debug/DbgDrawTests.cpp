/*
 * Draws debug shapes and texts and checks the vertices that arrive in the immediate drawing layer.
 * A call of DbgDraw only notes a job; the next frame turns the jobs into batches, which the tests
 * read after a step. A job without a duration lasts for one frame, a timed one until its game time
 * has run out or the scene ends. World shapes are seen through the main camera, which the fixture
 * provides.
 */
#include "debug/DbgDraw.h"

#include "debug/DbgDrawImpl.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Immediate.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Texture.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DbgDrawTest : public FrameworkTest {
protected:
    DbgDrawTest() {
        DbgDraw::GameViewEnabled = true;
        // `_Camera` is initialised before this body runs, although it is declared further down.
        // The tag is what makes it the main camera.
        _Camera->GetSceneObject().SetTag("MainCamera");
        _Camera->GetTransform().SetPositionAndRotation({0, 5, -10}, Quaternion::Euler(25, 0, 0));
    }

    /// Plays a frame, and gives the number of vertices in each of its batches.
    static std::vector<std::size_t> DrawnInNextFrame() {
        Step();
        std::vector<std::size_t> sizes;
        for (const ImmediateBatch& batch : Immediate::Batches()) {
            sizes.push_back(batch.Vertices.size());
        }
        return sizes;
    }

    Ref<Camera> _Camera = Make<Camera>();
};

/// Asks for its drawing during the frame's updates, as game code does.
class Sketcher final : public SceneBehaviour {
    REFLECTED(Sketcher, SceneBehaviour);

public:
    std::function<void()> Sketch;

private:
    // Draws once and then switches itself off. Otherwise the shapes would be asked for again in
    // each frame, and the checks for an empty next frame would fail.
    void WhenUpdated() override {
        Sketch();
        SetEnabled(false);
    }
};

REFLECT(Sketcher, type) {}

void InNextFrame(std::function<void()> sketch) {
    // The function has to be set before the next step, since calling an empty std::function
    // throws.
    EngineTest::Make<Sketcher>()->Sketch = std::move(sketch);
}

TEST_F(DbgDrawTest, AFramesShapesReachTheDrawingLayerInBatchOrderThroughTheMainCamerasEyes) {
    // The shapes are asked for in another order than they are drawn in: the text comes first here
    // but ends up in the last batch, and the sphere the other way round.
    InNextFrame([] {
        DbgDraw::WorldText("Hi", {0, 3, 0});
        DbgDraw::Pyramid({-4, 0, 0}, {}, std::sqrt(2.0f), 2, Color::Yellow);
        DbgDraw::CircleSector({4, 0, 0}, {}, 90, std::sqrt(2.0f), Color::White, Color::Blue);
        DbgDraw::Cube({}, {}, {2, 1, 1}, Color::Green);
        DbgDraw::Line({}, {0, 3, 0}, Color::Red);
        DbgDraw::Sphere({0, 0, 5}, 2, Color::Cyan);
    });
    Step();
    const std::span<const ImmediateBatch> batches = Immediate::Batches();
    ASSERT_EQ(batches.size(), 5u);

    EXPECT_EQ(batches[0].Tint, Color::Cyan);
    // The mesh has a radius of 0.5, so the point at its edge must land 2 from the centre, the
    // radius asked for.
    EXPECT_THAT(batches[0].Placement.MultiplyPoint3x4({0.5f, 0, 0}), IsAt(2, 0, 5));

    EXPECT_EQ(batches[1].Kind, EBatchKind::Lines);
    EXPECT_EQ(batches[1].Tint, Color::White);
    EXPECT_EQ(batches[1].ViewProjection, _Camera->ViewProjectionMatrix());
    const ImmediateVertex lineEnd = batches[1].Vertices.at(1);
    EXPECT_EQ(lineEnd.Tint, Color::Red);
    EXPECT_EQ(lineEnd.Uv, Vector2(1, 0));

    const std::vector<ImmediateVertex>& quads = batches[2].Vertices;
    // The cube has 6 faces and the sector is made of 13 quads, each with 4 vertices, which makes
    // 76.
    ASSERT_EQ(quads.size(), 4u * (6 + 13));
    EXPECT_THAT(quads[0].Position, IsAt(-1, -0.5f, -0.5f));
    // The cube's 24 vertices come first, so 27 is the last vertex of the sector's first quad. Half
    // of the 90 degrees lies on each side of the forward axis, and a radius of √2 at 45 degrees
    // gives an offset of 1 in x and in z: (5, 0, 1) here and (3, 0, 1) at the other end.
    EXPECT_THAT(quads[27].Position, IsAt(5, 0, 1));
    EXPECT_EQ(quads[27].Tint, Color::Blue);
    EXPECT_THAT(quads[quads.size() - 2].Position, IsAt(3, 0, 1));

    EXPECT_EQ(batches[3].Kind, EBatchKind::Triangles);
    ASSERT_EQ(batches[3].Vertices.size(), 4u * 6);
    // The base corner lies √2 from the axis, 1 in x and 1 in z. The height of 2 is centred on the
    // position, so the base is at -1 and the tip at 1.
    EXPECT_THAT(batches[3].Vertices[0].Position, IsAt(-3, -1, 1));
    EXPECT_THAT(batches[3].Vertices[1].Position, IsAt(-4, 1, 0));

    EXPECT_TRUE(batches[4].IsOrthographic);
    EXPECT_THAT(DrawnInNextFrame(), IsEmpty());
}

TEST_F(DbgDrawTest, WireShapesAreMadeOfLines) {
    // The second value counts lines. A circle gets more of them as its radius grows: 11 at 0, 16
    // at 2.5 and 21 at 9.
    const std::pair<std::function<void()>, std::size_t> cases[] = {
        {[] { DbgDraw::WireCircle({}, {}, 0, Color::Red); }, 11},
        {[] { DbgDraw::WireCircle({}, {}, 2.5f, Color::Red); }, 16},
        {[] { DbgDraw::WireCircle({}, {}, 9, Color::Red); }, 21},
        {[] { DbgDraw::WireQuad({}, {}, Vector3::One, Color::Red); }, 4},
        {[] { DbgDraw::WireCube({}, {}, Vector3::One, Color::Red); }, 12},
        {[] { DbgDraw::Matrix(Matrix4x4::Scale({2, 2, 2})); }, 3}};
    for (const auto& [sketch, lines] : cases) {
        InNextFrame(sketch);
        // Each line has two vertices of its own, so the 12 edges of a cube give 24.
        ASSERT_THAT(DrawnInNextFrame(), ElementsAre(2 * lines));
    }
    // Still the frame of the last case: the axis ends at 1 although the matrix scales by 2.
    EXPECT_THAT(Immediate::Batches()[0].Vertices.back().Position, IsAt(1, 0, 0));
}

TEST_F(DbgDrawTest, TimedJobsExpireOnGameTimeWhetherDrawnOrNotAndEndWithTheScene) {
    DbgDraw::Line({}, Vector3::One, Color::Red, 1);
    DbgDraw::Cube({}, {}, Vector3::One, Color::Red, 3);
    // While the game's time stands still, two seconds of stepping use up nothing, so even the line
    // with its one second is still drawn.
    Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_THAT(DrawnInNextFrame(), ElementsAre(2, 24));

    Time::SetTimeScale(1);
    DbgDraw::GameViewEnabled = false;
    InNextFrame([] { DbgDraw::Quad({}, {}, Vector3::One, Color::Red); });
    // These 1.1 seconds end the line but leave the cube almost two of its three. Jobs age while
    // drawing is off, and the quad's single frame passes unseen, so only the cube's 24 vertices
    // return.
    StepSeconds(1.1f);
    EXPECT_THAT(DrawnInNextFrame(), IsEmpty());
    DbgDraw::GameViewEnabled = true;
    EXPECT_THAT(DrawnInNextFrame(), ElementsAre(24));
    EXPECT_THAT(DrawnInNextFrame(), ElementsAre(24));

    ChangeLevel();
    EXPECT_FALSE(DbgDrawImpl::HasInstance());
    DbgDraw::Line({}, Vector3::One, Color::Red, 1);
    // Only the new line is drawn, made by an instance created on demand. The cube still had time
    // left but went with its scene.
    EXPECT_THAT(DrawnInNextFrame(), ElementsAre(2));
}

TEST_F(DbgDrawTest, TextIsLaidOutInCellsOfTheAtlas) {
    // With a scale of 2, a desktop's cell is 20 pixels: a tenth of this screen.
    Screen::SetResolution(200, 200);
    // A, ö and B each give a quad, while the tab, the space and the € give none. The empty text
    // after it adds nothing either.
    DbgDraw::ScreenText("A\tö\n€ B", {0.5f, 0.5f}, {2, 2}, Color::White, {1, 1}, 1);
    DbgDraw::ScreenText("", {}, 1);
    ASSERT_THAT(DrawnInNextFrame(), ElementsAre(3 * 4));
    const ImmediateBatch& text = Immediate::Batches()[0];
    const Texture2D& atlas = *text.Image.As<Texture2D>();

    // A cell is 0.1 wide and high. Both lines end at x 0.5 and hang below y 0.5: in the first, A
    // starts at 0.1, the tab fills two cells and ö starts at 0.4. In the second, B starts at 0.4
    // too.
    const struct {
        Vector2 BottomLeft;
        int Column;
        int Row;
    } glyphs[] = {{{0.1f, 0.4f}, 0, 0}, {{0.4f, 0.4f}, 4, 4}, {{0.4f, 0.3f}, 1, 0}};
    for (std::size_t first = 0; const auto& [corner, column, row] : glyphs) {
        // Glyphs of 20 pixels stand 24 apart, after a margin of 4, and rows count from the top. B
        // in column 1 thus spans x 28 to 48.
        const int left = 4 + 24 * column;
        const int bottom = atlas.Height() - 24 * (row + 1);
        EXPECT_THAT(text.Vertices[first].Position, IsAt(corner.x, corner.y, 0));
        EXPECT_THAT(text.Vertices[first + 2].Position, IsAt(corner.x + 0.1f, corner.y + 0.1f, 0));
        EXPECT_EQ(Vector2::Scale(text.Vertices[first].Uv, atlas.Size()), Vector2(left, bottom));
        EXPECT_EQ(Vector2::Scale(text.Vertices[first + 2].Uv, atlas.Size()), Vector2(left + 20, bottom + 20));

        // Strokes sit differently in each glyph, so one inked pixel among four neighbours near the
        // middle is enough to show that the cell is not blank.
        const auto isInked = [&](int offset) { return atlas.GetPixel(left + offset, bottom + 8).a > 0; };
        EXPECT_TRUE(std::ranges::any_of(std::array{6, 7, 8, 9}, isInked));
        first += 4;
    }
    EXPECT_EQ(atlas.GetPixel(atlas.Width() - 1, 0), Color32(255, 255, 255));
}

} // namespace
} // namespace Vantreel
