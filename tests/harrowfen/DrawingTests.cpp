/*
 * Draws small scenes into a square picture and compares single pixels with the colours worked out
 * for them. The camera shows 20 m on 200 pixels, so a point at (x, y) in metres lies at 100 + 10x,
 * 100 + 10y, with rows counted from the bottom. Tests place blocks, set materials, shader globals
 * or cameras, and then capture the screen. Where a texture is rendered first, the camera gets its
 * screen back and the source block is hidden, so that only the texture can supply the picture.
 */
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Immediate.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/WorldCurvature.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/TestScreen.h"

namespace Engine {
namespace {

constexpr int Side = 200;
constexpr int Middle = Side / 2;

MATCHER_P(IsAbout, expected, "is about " + Color(expected).ToString()) {
    *result_listener << arg.ToString();
    // Measures the distance between the two colours in red, green and blue together; alpha is left
    // out. Both sides are converted, so a byte colour can be compared with a float one.
    return (Color(arg) - Color(expected)).ToVector4().XYZ().Magnitude() < 0.03f;
}

/// A black square screen, and a camera that looks along +z with ten pixels to the metre.
class DrawingTest : public EngineTest {
protected:
    // The display and the camera are members and so already exist when this body runs.
    DrawingTest() { Screen::SetResolution(Side, Side); }

    static Ref<Camera> MakeCamera() {
        const Ref<Camera> camera = Make<Camera>();
        camera->Orthographic = true;
        // This is half the height of the view: 20 m on 200 pixels make ten to the metre.
        camera->OrthographicSize = 10;
        camera->BackgroundColor = Color::Black;
        return camera;
    }

    static Ref<Renderer> MakeBlock(Vector3 position, float side, Color color, std::string_view shader = "Unlit") {
        const Ref<SceneObject> block = CreatePrimitive(EPrimitive::Cube);
        block->GetTransform().SetPosition(position);
        // A block is 1 deep whatever its side, so its front face lies half a metre nearer than its
        // position.
        block->GetTransform().SetLocalScale({side, side, 1});
        const Ref<Renderer> renderer = block->GetComponent<Renderer>();
        renderer->SetMaterial(Material::Create(Shader::Find(shader)));
        renderer->GetMaterial()->SetMainColor(color);
        return renderer;
    }

    template <class T>
    static Ref<T> MakeOnCanvas(Ref<Canvas> canvas, std::string_view placement) {
        const Ref<T> widget = Make<T>("Widget", canvas->GetTransform());
        RectTransformOf(*widget)->SetPlacement(RectPlacement::Parse(placement));
        return widget;
    }

    TestScreen Display;
    Ref<Camera> Eye = MakeCamera();
};

TEST_F(DrawingTest, NearThingsHideFarOnesAndGlassTintsThem) {
    MakeBlock({2, 2, 5}, 4, Color::Red);
    MakeBlock({0, 0, 9}, 12, Color::Green);
    MakeBlock({-3, 3, 2}, 2, Color::Blue.WithAlpha(0.5f), "Unlit/Transparent");
    MakeBlock({-3, -3, 2}, 2, Color::White)->SetEnabled(false);

    const Host::Picture picture = Display.Capture();
    EXPECT_THAT(picture.At(120, 120), IsAbout(Color::Red));
    // Green passes through two faces of the cube: (0, 1, 0) becomes (0, 0.5, 0.5) and then (0,
    // 0.25, 0.75).
    EXPECT_THAT(picture.At(70, 70), IsAbout(Color::Green));
    // Both sides of the glass block cover half of what lies behind them.
    EXPECT_THAT(picture.At(70, 130), IsAbout(Color(0, 0.25f, 0.75f)));
    EXPECT_THAT(picture.At(10, 10), IsAbout(Color::Black));
}

TEST_F(DrawingTest, EdgesAreSmoothed) {
    // Half of 4.1 m is 20.5 pixels, so the edge runs through the middle of pixel 120 and white
    // covers half of it.
    MakeBlock({0, 0, 5}, 4.1f, Color::White);
    EXPECT_THAT(Display.Capture().At(Middle + 20, Middle), IsAbout(Color::Gray));
}

TEST_F(DrawingTest, ALaterCameraDrawsOnlyItsLayersOverTheEarlierOne) {
    MakeBlock({0, 0, 2}, 8, Color::Red);
    // Green is behind red, so it can appear only if the later camera clears the depth that the
    // first one left.
    MakeBlock({0, 0, 9}, 4, Color::Green)->GetSceneObject().SetLayer(8);
    const Ref<Camera> later = MakeCamera();
    Eye->Depth = -1;
    later->CullingMask = LayerMask::Of(8);
    later->ClearMode = EClearMode::Depth;

    const Host::Picture picture = Display.Capture();
    EXPECT_THAT(picture.At(Middle, Middle), IsAbout(Color::Green));
    // This pixel is in the red block but outside the green one. It stays red because the later
    // camera does not clear the colours.
    EXPECT_THAT(picture.At(130, Middle), IsAbout(Color::Red));
}

TEST_F(DrawingTest, TheSunThrowsAShadowAwayFromItselfUnlessTheQualityForbids) {
    MakeBlock({0, 0, 10}, 20, Color::Gray, "Lit");
    MakeBlock({0, 0, 5}, 2, Color::Gray, "Lit");
    // The light moves as far along +x as along +z. From the block at 5 to the front of the wall at
    // 9.5 that is 4.5 m, so the shadow falls 45 pixels to the right, and the mirrored pixel on the
    // left stays lit.
    Make<Light>()->GetTransform().SetForward({1, 0, 1});
    const auto shadowDepth = [this] {
        const Host::Picture picture = Display.Capture();
        return picture.At(Middle - 45, Middle).r - picture.At(Middle + 45, Middle).r;
    };

    EXPECT_GT(shadowDepth(), 40);
    QualitySettings::Level = 0;
    // Without the shadow the two mirrored pixels must be exactly equal, not merely close.
    EXPECT_EQ(shadowDepth(), 0);
}

TEST_F(DrawingTest, TheGamesTintGradingAndOutlineShow) {
    const Ref<Material> material = MakeBlock({0, 0, 5}, 4, Color::White, "Lit")->GetMaterial();
    material->SetColor("_Scripting_Tint", Color::Red);
    // The tint was set under the other shader and has to survive the change of shader.
    material->SetShader(Shader::Find("Hidden/Outline/Vantreel/Bumped Specular (Wrap)"));
    material->SetColor("_OutlineColor", Color::Green);
    const Host::Picture tinted = Display.Capture();
    EXPECT_GT(tinted.At(Middle, Middle).r, 150);
    EXPECT_EQ(tinted.At(Middle, Middle).g, 0);
    // The block ends at column 120, so this pixel is the first one outside it and can be green
    // only through the outline.
    EXPECT_THAT(tinted.At(Middle + 20, Middle), IsAbout(Color::Green));
    material->SetColor("_OutlineColor", Color::Green.WithAlpha(0));
    const Color32 clear = Display.Capture().At(Middle + 20, Middle);
    material->SetShader(Shader::Find("Vantreel/Bumped Specular (Wrap)"));
    // The plain shader gives the reference for the same pixel. The outline shader is put back
    // afterwards for the grading check.
    EXPECT_EQ(clear, Display.Capture().At(Middle + 20, Middle)) << "a clear outline colour draws no outline";
    material->SetShader(Shader::Find("Hidden/Outline/Vantreel/Bumped Specular (Wrap)"));

    ShaderGlobals::SetVector("_VT_ColorGradingParams0", {1, 0.5f, 0, 0});
    const Color32 drained = Display.Capture().At(Middle, Middle);
    // The tint had left no green at all, so equal red and green show that the grading has drained
    // the colour; the check for more than zero rules out plain black.
    EXPECT_EQ(drained.r, drained.g);
    EXPECT_GT(drained.r, 0);
}

TEST_F(DrawingTest, ARenderedTextureIsBlittedAndShownUpright) {
    const Ref<Renderer> block = MakeBlock({5, 5, 5}, 10, Color::Red);
    Eye->TargetTexture = RenderTexture::Create(64, 64);
    Eye->Render();
    // Gives the camera its screen back and keeps the texture in one step. Otherwise the capture
    // below would not show this camera's view.
    const Ref<Texture> rendered = std::exchange(Eye->TargetTexture, nullptr);
    block->SetEnabled(false);

    const Ref<Material> grayscale = Material::Create(Shader::Find("Hidden/Vantreel/Image Effects/Grayscale"));
    grayscale->SetFloat("_Amount", 1);
    const Ref<RenderTexture> gray = RenderTexture::GetTemporary(32, 32);
    Graphics::Blit(rendered, gray, grayscale);
    MakeOnCanvas<RawImage>(Make<Canvas>(), "stretch")->SetTexture(gray);
    Step();

    const Host::Picture picture = Display.Capture();
    // Pure red becomes 0.3 grey, the weight of red in brightness. The block filled only the upper
    // right quarter, so the two black corners show that the texture was turned neither upside down
    // nor left to right.
    EXPECT_THAT(picture.At(150, 150), IsAbout(Color(0.3f, 0.3f, 0.3f)));
    EXPECT_THAT(picture.At(150, 50), IsAbout(Color::Black));
    EXPECT_THAT(picture.At(50, 150), IsAbout(Color::Black));
}

TEST_F(DrawingTest, AMaskTextureKeepsOnlyTheRedOfWhatWasDrawnIntoIt) {
    const Ref<Renderer> block = MakeBlock({5, 5, 5}, 10, Color(0.5f, 1, 1));
    Eye->TargetTexture = RenderTexture::Create(64, 64, 0, ERenderTextureFormat::R8);
    Eye->Render();
    const Ref<Texture> mask = std::exchange(Eye->TargetTexture, nullptr);
    block->SetEnabled(false);
    MakeOnCanvas<RawImage>(Make<Canvas>(), "stretch")->SetTexture(mask);
    Step();

    const Host::Picture picture = Display.Capture();
    // Green and blue were both full in the block, but the R8 texture has room for red alone.
    EXPECT_THAT(picture.At(150, 150), IsAbout(Color(0.5f, 0, 0)));
    EXPECT_THAT(picture.At(50, 50), IsAbout(Color::Black));
}

TEST_F(DrawingTest, ABlurredPictureServesAsTheSky) {
    const Ref<Texture> leftHalf = Texture2D::Paint({64, 64}, {{.Box = Vector4(0, 0, 32, 64)}});
    const Ref<Material> blur = Material::Create(Shader::Find("Hidden/Vantreel/Image Effects/Gaussian Blur"));
    blur->SetFloat("_Weight0", 0.75f);
    blur->SetFloat("_Weight6", 0.25f);
    // Each pixel becomes 0.75 of itself and 0.25 of the one a quarter of the width to its left. At
    // 0.375 both samples are white, at 0.625 only the shifted one is, which gives 0.25, and at
    // 0.875 neither is.
    blur->SetVector("_Offset6", {-0.25f, 0, 0, 0});
    const Ref<RenderTexture> blurred = RenderTexture::Create(64, 64);
    Graphics::Blit(leftHalf, blurred, blur);

    const Ref<Skybox> sky = Eye->GetSceneObject().AddComponent<Skybox>();
    sky->Material = Material::Create(Shader::Find("Vantreel/Skybox/Fullscreen Texture"));
    sky->Material->SetMainTexture(blurred);
    const Host::Picture picture = Display.Capture();
    EXPECT_THAT(picture.At(75, Middle), IsAbout(Color::White));
    EXPECT_THAT(picture.At(125, Middle), IsAbout(Color(0.25f, 0.25f, 0.25f)));
    EXPECT_THAT(picture.At(175, Middle), IsAbout(Color::Black));
}

TEST_F(DrawingTest, ACamerasCanvasLiesAtItsPlaneAndIsMasked) {
    const Ref<Canvas> canvas = Make<Canvas>();
    canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(Eye);
    canvas->SetPlaneDistance(10);
    // The margin of 50 ends the mask at column 150. The image is 400 wide and would cover the
    // whole screen without it, which is why column 160 must be black.
    const Ref<RectMask> mask = MakeOnCanvas<RectMask>(canvas, "stretch margin 0,0,50,0");
    const Ref<Image> image = Make<Image>("Image", mask->GetTransform());
    RectTransformOf(*image)->SetSize({400, 400});
    image->SetColor(Color::Blue);
    // The blocks stand on either side of the canvas plane at 10: the one at 5 covers the blue
    // image, and the one at 15 is hidden by it.
    MakeBlock({0, 5, 5}, 2, Color::Red);
    MakeBlock({0, -5, 15}, 2, Color::Red);
    Step();

    const Host::Picture picture = Display.Capture();
    EXPECT_THAT(picture.At(Middle, 150), IsAbout(Color::Red));
    EXPECT_THAT(picture.At(Middle, 50), IsAbout(Color::Blue));
    EXPECT_THAT(picture.At(160, 50), IsAbout(Color::Black));
}

TEST_F(DrawingTest, ImmediateDrawingLiesOverTheScene) {
    MakeBlock({0, 0, 1}, 20, Color::Red);
    // The rectangle is counted from the bottom left like the picture, so it fills the upper right
    // corner.
    Eye->PostRender += [] { Immediate::DrawTexture({150, 150, 50, 50}, Texture2D::PlainWhite()); };

    const Host::Picture picture = Display.Capture();
    EXPECT_THAT(picture.At(175, 175), IsAbout(Color::White));
    EXPECT_THAT(picture.At(175, 125), IsAbout(Color::Red));
}

TEST_F(DrawingTest, TheCellGridFillsMarkedCellsAndFollowsChanges) {
    const Ref<Texture2D> cells = Texture2D::Create(2, 1);
    // Point filtering keeps the two cells apart; blending would carry the marked cell's value into
    // its neighbour.
    cells->Filter = ETextureFilter::Point;
    cells->SetPixel(0, 0, {191, 0, 255, 0});
    MakeBlock({0, 0, 5}, 20, Color::Green, "Vantreel/Cell Grid")->GetMaterial()->SetTexture("_GridTexLinear", cells);
    // The far plane cuts through the middle of the cube, so its front face at 4.5 is drawn and its
    // back face at 5.5 is not.
    Eye->FarClipPlane = 5;

    const Host::Picture picture = Display.Capture();
    EXPECT_GT(picture.At(50, Middle).g, 0);
    EXPECT_THAT(picture.At(97, Middle), IsAbout(Color::Green));
    // The right half of the block belongs to the second cell, which was never marked.
    EXPECT_THAT(picture.At(150, Middle), IsAbout(Color::Black));

    // The texture has already been drawn by now, so this checks that a change reaches the next
    // picture and not just the first.
    cells->SetPixel(0, 0, {64, 0, 0, 0});
    cells->Apply();
    EXPECT_THAT(Display.Capture().At(50, Middle), IsAbout(Color::Black));
}

/// The middle, in rows, of the red drawn in `column`; -1 when there is none.
float MiddleOfRed(const Host::Picture& picture, int column) {
    int lowest = -1;
    int highest = -1;
    for (int row = 0; row < picture.Height; ++row) {
        if (picture.At(column, row).r > 128) {
            lowest = lowest < 0 ? row : lowest;
            highest = row;
        }
    }
    // The mean of the lowest and highest red row is the middle only if there is a single red block
    // in the column.
    return lowest < 0 ? -1 : static_cast<float>(lowest + highest) / 2;
}

TEST_F(DrawingTest, WhileTheWorldIsCurvedItIsDrawnBentAboutTheEyeButFlatMaterialsAreNot) {
    struct Case {
        Vector2 Factors;
        Vector3 Block;
        Vector3 Eye;
    };
    // Along the view, sideways, and both about an eye away from the origin, one rising and one falling.
    for (const Case& test : {Case{{-0.005f, 0}, {0, 3, 20}, {}}, Case{{0, -0.05f}, {6, 3, 20}, {}},
                             Case{{-0.002f, 0.03f}, {-5, -2, 15}, {1, 0, 5}}}) {
        SCOPED_TRACE(test.Factors.ToString());
        Eye->GetTransform().SetPosition(test.Eye);
        const Ref<Renderer> block = MakeBlock(test.Block, 1, Color::Red);
        // Column and row are both measured from the eye: in the last case -5 - 1 = -6 m gives
        // column 40, and a height of -2 gives row 80.
        const int column = Middle + Math::RoundToInt((test.Block.x - test.Eye.x) * 10);
        const auto drawnAt = [&](float height) { return static_cast<float>(Middle) + (height - test.Eye.y) * 10; };
        // The factors are set while the keyword is still off, so the first picture shows that they
        // bend nothing by themselves.
        ShaderGlobals::SetVector("_VT_Curvature", {test.Factors.x, test.Factors.y, 0, 0});
        EXPECT_NEAR(MiddleOfRed(Display.Capture(), column), drawnAt(test.Block.y), 1.5) << "flat while it is off";

        ShaderGlobals::EnableKeyword("VANT_ENABLE_CURVATURE");
        const Vector3 bent = WorldCurvature::Bend(test.Block, test.Eye, test.Factors);
        // Half a metre is five pixels, more than the tolerance of 1.5, so a bent block cannot pass
        // for a flat one.
        ASSERT_GT(std::abs(bent.y - test.Block.y), 0.5f);
        EXPECT_NEAR(MiddleOfRed(Display.Capture(), column), drawnAt(bent.y), 1.5);
        block->GetMaterial()->EnableKeyword("VANT_IGNORE_CURVATURE");
        EXPECT_NEAR(MiddleOfRed(Display.Capture(), column), drawnAt(test.Block.y), 1.5);

        ShaderGlobals::DisableKeyword("VANT_ENABLE_CURVATURE");
        // The next case looks for red in a column of its own and must find neither this block nor
        // a bent world.
        block->SetEnabled(false);
    }
}

TEST_F(DrawingTest, WhatTheBendBringsIntoViewIsDrawnWhenTheCameraCullsWithAWiderView) {
    // Just above the picture of a camera with a view of 60 degrees, until the bend lowers it by 2 m.
    Eye->Orthographic = false;
    // At a distance of 20 the view reaches up to 20 * tan(30) = 11.5 m, and the lower edge of the
    // block is at 12.1.
    const Vector3 above{0, 12.6f, 20};
    MakeBlock(above, 1, Color::Red);
    ShaderGlobals::SetVector("_VT_Curvature", {-0.005f, 0, 0, 0});
    ShaderGlobals::EnableKeyword("VANT_ENABLE_CURVATURE");
    const auto drawnRows = [this] { return MiddleOfRed(Display.Capture(), Middle); };
    EXPECT_EQ(drawnRows(), -1) << "culled by the view it draws";

    // Culling sees 72 degrees, which reach 14.5 m at that distance and so keep the block. The 60
    // degrees must be back before drawing, or the picture would shrink and the row would not fit.
    Eye->PreCull += [this] { Eye->FieldOfView = 72; };
    Eye->PreRender += [this] { Eye->FieldOfView = 60; };
    const float bentHeight = WorldCurvature::Bend(above, Vector3::Zero, {-0.005f, 0}).y;
    // The block is bent down to about 10.6 m, and 10.6 / 11.5 of the upper half puts it near row
    // 192.
    const float expectedRow = Middle + Middle * bentHeight / (above.z * std::tan(Math::Deg2Rad * 30));
    EXPECT_NEAR(drawnRows(), expectedRow, 3);
}

} // namespace
} // namespace Engine
