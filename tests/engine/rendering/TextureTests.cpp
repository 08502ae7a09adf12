/*
 * Paints small textures and reads single pixels back, then checks the limits on writing and the
 * pool of temporary render textures. The pool test depends on its order, since each request takes
 * from what earlier releases left behind.
 */
#include "engine/rendering/Texture.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextureTest = EngineTest;

TEST_F(TextureTest, FiguresCoverWhatTheyDescribe) {
    struct Case {
        const char* Name;
        Figure Shape;
        Vector2 Inside;
        Vector2 Outside;
    };
    // The points are chosen to expose near misses. The box covers y from 2 up to 8, so row 8 is
    // just outside. The polygon's notch reaches down to y = 8 at x = 16, so (16, 20) is empty
    // though it lies within the hull. The line's (16, 16) would be covered if the path were
    // closed.
    const Case cases[] = {
        {"rounded panel", {.Radius = 10}, {0, 16}, {1, 1}},
        {"box", {.Box = Vector4(4, 2, 10, 6)}, {13, 2}, {13, 8}},
        {"ring", {.Disc = Vector3(16, 16, 12), .Stroke = Color::White, .Width = 4}, {16, 6}, {16, 16}},
        {"ellipse", {.Ellipse = Vector4(16, 16, 14, 4)}, {27, 16}, {16, 22}},
        {"concave polygon", {.Polygon = {{0, 0}, {32, 0}, {32, 32}, {16, 8}, {0, 32}}}, {29, 20}, {16, 20}},
        {"line", {.Line = {{4, 4}, {28, 4}, {28, 28}}, .Width = 4}, {28, 20}, {16, 16}},
    };
    for (const Case& test : cases) {
        const Ref<Texture2D> texture = Texture2D::Paint({32, 32}, {test.Shape});
        // Figures count y from the top and GetPixel from the bottom, so row 0 of a figure is row
        // 31 of the texture.
        const auto alphaAt = [&](Vector2 point) { return texture->GetPixel(point.x, 31 - point.y).a; };
        EXPECT_EQ(alphaAt(test.Inside), 255) << test.Name;
        EXPECT_EQ(alphaAt(test.Outside), 0) << test.Name;
    }
}

TEST_F(TextureTest, AnEdgeIsPartlyCoveredButKeepsItsColour) {
    // Figures apply in order: the second erases columns 0 and 1 of what the first painted.
    const Ref<Texture2D> texture = Texture2D::Paint(
        {8, 8}, {{.Box = Vector4(0, 0, 4.5f, 8), .Fill = Color::Red}, {.Box = Vector4(0, 0, 2, 8), .Erase = true}});
    EXPECT_EQ(texture->GetPixel(1, 4).a, 0);
    EXPECT_EQ(texture->GetPixel(3, 4), Color32(255, 0, 0, 255));
    // The box ends at x = 4.5 and covers half of column 4. Only alpha is halved; the red stays
    // full.
    EXPECT_EQ(texture->GetPixel(4, 4), Color32(255, 0, 0, 128));
}

TEST_F(TextureTest, WrittenPixelsAreChecked) {
    const Ref<Texture2D> texture = Texture2D::Create(2, 3);
    texture->SetPixel(1, 2, {1, 2, 3, 4});
    // In a texture 2 wide and 3 high, (1, 2) is the last pixel, at index 2 * 2 + 1 = 5.
    EXPECT_EQ(texture->Pixels().back(), Color32(1, 2, 3, 4));
    EXPECT_THROW(texture->SetPixel(2, 0, {}), OutOfRangeError);
    EXPECT_THROW(texture->SetPixels(std::vector<Color32>(5)), ArgumentError);
}

TEST_F(TextureTest, TemporariesAreHandedOutOnceAndExpireInThePool) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(64, 64);
    RenderTexture::ReleaseTemporary(first);
    // A second release must not enter the texture into the pool twice, or the two equal requests
    // below would share it.
    RenderTexture::ReleaseTemporary(first);
    // A request that differs in its third argument does not match the pooled texture.
    EXPECT_NE(RenderTexture::GetTemporary(64, 64, 16), first);
    EXPECT_EQ(RenderTexture::GetTemporary(64, 64), first);
    const Ref<RenderTexture> second = RenderTexture::GetTemporary(64, 64);
    EXPECT_NE(second, first);

    RenderTexture::ReleaseTemporary(second);
    StepSeconds(1);
    // The first was handed out again and is still in use, so waiting does not expire it.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

} // namespace
} // namespace Engine
