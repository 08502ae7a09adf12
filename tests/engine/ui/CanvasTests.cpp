/*
 * Checks where interface elements land on screen, what they add to the draw list and which of them
 * a ray hits. Elements are placed by short layout texts under a shared root canvas, on a screen of
 * 1000 by 600 pixels unless a test resizes it. A test builds the draw list, for the overlay or for
 * one camera, and then reads its vertices, commands or total triangle area. The list holds only
 * the latest build, so the order of building and reading matters.
 */
#include "engine/rendering/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

class CanvasTest : public UiFixture {
protected:
    /// Of all triangles, in square pixels.
    float PaintedArea() {
        // Rebuilds the list, so a caller may read the vertices of this build right afterwards.
        List.BuildOverlay();
        float area = 0;
        for (std::size_t index = 0; index < List.Indices.size(); index += 3) {
            const auto corner = [&](std::size_t offset) {
                return List.Vertices[List.Indices[index + offset]].Position;
            };
            const Vector2 a = corner(1) - corner(0);
            const Vector2 b = corner(2) - corner(0);
            // Half the cross product of two edges. The absolute value ignores winding, and
            // overlapping triangles count in full; clip rectangles are not applied.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    UIDrawList List;
};

TEST_F(CanvasTest, RectanglesFollowTheirParentsAndKeepBothPositionsInStep) {
    const auto bar = Add(Root, "top *x100 margin 50,0");
    const auto badge = Add(bar, "right 40x40 at -10,0");
    // The bar spans x 50 to 950 and y 500 to 600. The badge's right edge sits 10 inside it, at
    // 940, hence x 900.
    EXPECT_EQ(OnScreen(badge), Rect(900, 530, 40, 40));

    Step();
    // The flag must stay clear over a quiet frame, and the resize alone must set it again.
    bar->SetHasChanged(false);
    Step();
    EXPECT_FALSE(bar->HasChanged());
    Screen::SetResolution(800, 600);
    Step();
    EXPECT_TRUE(bar->HasChanged());
    EXPECT_EQ(OnScreen(badge), Rect(700, 530, 40, 40));

    badge->SetPosition({400, 300, 0});
    // Measured from the middle of the bar's right edge, now (750, 550).
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-350, -250));
    // Keeping the world place changes the offset: the root's right middle is (800, 300), so x
    // becomes -400. Keeping the local one below holds that offset and moves the badge instead.
    badge->SetParent(Root->GetTransform(), EKeep::World);
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-400, 0));
    badge->SetParent(bar, EKeep::Local);
    EXPECT_EQ(OnScreen(badge), Rect(310, 530, 40, 40));

    const auto copy = Instantiate(badge, Root->GetTransform());
    EXPECT_EQ(OnScreen(copy), Rect(360, 280, 40, 40));
}

TEST_F(CanvasTest, AScaledCanvasCoversWhatItsCameraSeesInBothProjections) {
    const auto camera = UseCameraAndScaler();
    const auto corner = Add<Image>(Root, "top-right 200x100");
    for (const bool orthographic : {true, false}) {
        camera->Orthographic = orthographic;
        Step();
        EXPECT_EQ(OnScreen(corner), Rect(900, 550, 100, 50));
        // The canvas is drawn at half size, so 50 and 40 pixels from the top right corner are 100
        // and 80 units.
        const auto local = RectUtility::ScreenPointToLocalPoint(corner->GetRectTransform(), {950, 560}, camera);
        EXPECT_LT(Vector2::Distance(local.value(), {-100, -80}), 0.1f);
        List.BuildFor(*camera);
        EXPECT_EQ(List.Vertices.at(0).Position, Vector2(900, 550));
    }
    // A canvas drawn by a camera adds nothing to the overlay.
    EXPECT_EQ(PaintedArea(), 0);

    const auto scaler = Root->GetComponent<CanvasScaler>();
    scaler->SetSettings({.ReferenceResolution = {2000, 1000}, .Match = 1});
    EXPECT_FLOAT_EQ(Root->GetRectTransform().Height(), 1000);
    // Shrink takes the larger of the ratios 1000/2000 and 600/1000.
    scaler->SetSettings({.ReferenceResolution = {2000, 1000}, .MatchMode = EScreenMatchMode::Shrink});
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 0.6f);
}

TEST_F(CanvasTest, ImagesFillInAllThreeWays) {
    const auto image = Add<Image>(Root, "bottom-left 200x100");
    image->ImageType = EImageType::Filled;
    // Amounts outside 0 to 1 are clamped. Radial 0.375 covers one quadrant of 5000 and half the
    // next, so the sweep aims at the corner and not at a true 45 degrees.
    const std::tuple<EFillMethod, float, float> cases[] = {
        {EFillMethod::Horizontal, 0.25f, 5000}, {EFillMethod::Vertical, 7, 20000}, {EFillMethod::Vertical, -1, 0},
        {EFillMethod::Radial, 0.375f, 7500},    {EFillMethod::Radial, 1, 20000},   {EFillMethod::Radial, 0.25f, 5000}};
    for (const auto& [method, amount, area] : cases) {
        image->FillMethod = method;
        image->SetFillAmount(amount);
        EXPECT_NEAR(PaintedArea(), area, 1) << EnumName(method) << " " << amount;
    }
    // Reads the last case's vertices: a quarter sweep ends in the middle of the right edge.
    EXPECT_LT(Vector2::Distance(List.Vertices.back().Position, {200, 50}), 0.01f);
}

TEST_F(CanvasTest, ASlicedImageKeepsItsCornersUntilTheyNoLongerFit) {
    const auto sprite = DataAsset::Create<Sprite>();
    sprite->Border = {16, 8, 32, 24};
    const auto image = Add<Image>(Root, "bottom-left 200x100");
    image->SetSprite(sprite);
    image->ImageType = EImageType::Sliced;
    // The top right patch is drawn last, and its first vertex is the inner corner. It is read from
    // the latest build, so PaintedArea has to run first.
    const auto topRightCorner = [&] { return List.Vertices.at(List.Vertices.size() - 4); };

    EXPECT_EQ(PaintedArea(), 200 * 100);
    // The right border is 32 and the top one 24: 200 - 32 and 100 - 24.
    EXPECT_EQ(topRightCorner().Position, Vector2(168, 76));
    EXPECT_EQ(topRightCorner().Uv, Vector2(0.5f, 0.625f));

    // The side borders need 16 + 32 = 48, twice the new width, so all borders are halved: x is 8,
    // and the top border of 12 gives y 88.
    image->GetRectTransform().SetLength(0, 24);
    EXPECT_EQ(PaintedArea(), 24 * 100);
    EXPECT_EQ(topRightCorner().Position, Vector2(8, 88));
}

TEST_F(CanvasTest, AWorldCanvasIsSeenAndHitOnlyInFrontOfTheCamera) {
    const auto camera = Make<Camera>();
    camera->GetSceneObject().SetTag("MainCamera");
    camera->FieldOfView = 90;
    Root->SetRenderMode(ERenderMode::WorldSpace);
    Add<Image>(Root, "center 2x2");
    std::vector<UIRaycastHit> hits;

    // At distance 10 with a 90 degree view, 300 pixels cover 10 units. The center lands at 500 + 5
    // * 30 = 650, and the image's corner 30 pixels from it.
    Root->GetTransform().SetPosition({5, 0, 10});
    List.BuildFor(*camera);
    EXPECT_LT(Vector2::Distance(List.Vertices.at(0).Position, {620, 270}), 0.01f);
    EventSystem::Current()->RaycastAll({650, 300}, hits);
    EXPECT_EQ(hits.size(), 1u);

    // Mirrored through the camera, this point would project to the same pixel, so only its depth
    // rules it out. The old hit must also be gone from the reused list.
    Root->GetTransform().SetPosition({-5, 0, -10});
    EventSystem::Current()->RaycastAll({650, 300}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(CanvasTest, GroupsMasksAndShadowsReachTheDrawList) {
    const auto group = Add<CanvasGroup, RectMask>(Root, "bottom-left 100x100");
    const auto image = Add<Image, Shadow>(group, "bottom-left 300x50");
    // Lies wholly outside the 100 wide mask, so it must add no triangles.
    Add<Image>(group, "bottom-left 50x50 at 200,0");
    group->SetAlpha(0.5f);
    image->SetColor(Color::Red);

    // The image and its shadow count at full size, since the mask cuts through the command's clip
    // and not the geometry.
    EXPECT_EQ(PaintedArea(), 2 * 300 * 50);
    ASSERT_EQ(List.Commands.size(), 1u);
    EXPECT_EQ(List.Commands[0].Clip, Rect(0, 0, 100, 100));
    EXPECT_EQ(List.Vertices.front().Position, Vector2(1, -1));
    // The shadow comes first, so that the image covers it, and the group's alpha of 0.5 is
    // multiplied into both.
    EXPECT_EQ(List.Vertices.front().Tint, Color(0, 0, 0, 0.25f));
    EXPECT_EQ(List.Vertices.back().Tint, Color(1, 0, 0, 0.5f));

    Root->SetEnabled(false);
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(CanvasTest, GlyphsLandOnWholePixelsAtOneTexelEach) {
    // This reference size gives a fractional scale, and the label's offset is fractional too, so
    // whole pixels cannot come about by chance.
    Root->GetSceneObject().AddComponent<CanvasScaler>()->SetSettings({.ReferenceResolution = {1920, 1080}});
    Add<TextLabel>(Root, "center 300x80 at 0.3,0.7")->SetText("Wave 7");
    List.BuildOverlay();

    // Four vertices for each of the five visible characters; the space has none.
    ASSERT_EQ(List.Vertices.size(), 5u * 4);
    EXPECT_TRUE(List.Commands.at(0).UsesGlyphAtlas);
    for (const UIVertex& vertex : List.Vertices) {
        EXPECT_NEAR(vertex.Position.x, std::round(vertex.Position.x), 0.01f);
        EXPECT_NEAR(vertex.Position.y, std::round(vertex.Position.y), 0.01f);
    }
    // Corners 0 and 2 lie on opposite sides. Equal widths in texels and pixels mean that the glyph
    // is not stretched.
    const float texels = (List.Vertices[2].Uv.x - List.Vertices[0].Uv.x) * GlyphAtlas::Size;
    EXPECT_NEAR(List.Vertices[2].Position.x - List.Vertices[0].Position.x, texels, 0.01f);
}

} // namespace
} // namespace Engine
