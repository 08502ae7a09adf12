/*
 * Joins six tweens on one image, its group, its rectangle and a material in a single sequence,
 * then checks each value halfway. Several of them share an object, so a tween that wrote back a
 * whole color or position would undo its neighbours or the parts it does not own.
 */
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/UiTweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using UiTweensTest = EngineTest;

TEST_F(UiTweensTest, JoinedTweensOfOneElementEachChangeOnlyTheirOwnValue) {
    const auto image = Make<Image>();
    const auto group = image->GetSceneObject().AddComponent<CanvasGroup>();
    const auto rect = image->GetComponent<RectTransform>();
    const auto material = DataAsset::Create<Material>();
    // No tween moves the depth of 7, so it must survive the anchored move.
    rect->SetAnchoredPosition3D({0, 0, 7});
    rect->SetSizeDelta({10, 10});
    image->SetColor(Color::Red);
    material->SetColor("_Glow", Color::Black);

    const Tween sequence = Tweens::Sequence();
    for (const Tween& part : {Tweens::Fade(group, 0, 1), Tweens::Fade(image, 0.5f, 1), Tweens::Fill(image, 0.2f, 1),
                              Tweens::MoveAnchored(rect, {8, 4}, 1), Tweens::Resize(rect, {20, 30}, 1),
                              Tweens::Tint(material, "_Glow", Color::White, 1)}) {
        sequence.Join(part.SetEase(EEase::Linear));
    }
    // Two frames of 0.25 s reach the middle of every part: alpha 1 to 0.5 gives 0.75, fill 1 to
    // 0.2 gives 0.6, width 10 to 20 gives 15.
    Step(2, 0.25f);

    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(image->GetColor(), Color::Red.WithAlpha(0.75f));
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.6f);
    EXPECT_EQ(rect->AnchoredPosition3D(), Vector3(4, 2, 7));
    EXPECT_EQ(rect->SizeDelta(), Vector2(15, 20));
    EXPECT_EQ(material->GetColor("_Glow"), Color::Gray);
}

} // namespace
} // namespace Engine
