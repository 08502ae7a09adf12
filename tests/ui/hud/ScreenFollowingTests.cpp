/*
 * Tests interface elements that take their place from something else: a rect, a label's text, a
 * point for an arrow, or the main camera. The followers move during the frame, so a test sets the
 * fields, calls Step and then compares positions, whereas the arrow popup moves at once in
 * SetPosition. The last test covers only the errors reported for links that are not set.
 */
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "support/EngineTest.h"
#include "ui/hud/ArrowPointPopup.h"
#include "ui/hud/FollowElement.h"
#include "ui/hud/TextElement.h"
#include "ui/hud/UIWorldOverlayCamera.h"

namespace Vantreel {
namespace {

using ScreenFollowingTest = EngineTest;

TEST_F(ScreenFollowingTest, AFollowElementTakesTheTargetsLeftEdgeOrItsPosition) {
    const Ref<RectTransform> target = Make<RectTransform>("Target");
    target->SetSizeDelta({100.0f, 20.0f});
    target->GetTransform().SetPosition({7.0f, 8.0f, 9.0f});
    const Ref<FollowElement> follower = Make<FollowElement>("Follower");
    follower->Target = target;
    follower->LeftAlignment = true;
    follower->xOffset = 10.0f;
    Step();
    // Half the target's width to the left plus the offset: -100 / 2 + 10 = -40. The target's own
    // position plays no part in this mode.
    EXPECT_EQ(follower->GetTransform().LocalPosition(), Vector3(-40.0f, 0.0f, 0.0f));

    follower->LeftAlignment = false;
    Step();
    // The offset is still 10 but does not count here: the position is the target's exactly.
    EXPECT_EQ(follower->GetTransform().Position(), Vector3(7.0f, 8.0f, 9.0f));
}

TEST_F(ScreenFollowingTest, AnElementAlignedToALabelSitsAtTheLeftEdgeOfItsCentredText) {
    const Ref<TextLabel> label = Make<TextLabel>("Label");
    label->GetComponent<RectTransform>()->SetSizeDelta({400.0f, 60.0f});
    label->SetText("Ten coins");
    const Ref<AlignToTextElement> icon = Make<AlignToTextElement>("Icon");
    icon->Target = label;
    icon->xOffset = -4.0f;
    Step();
    const float textWidth = label->TextBounds().width;
    // The width depends on the font, so it is measured. A text 120 wide would put the icon at -60
    // - 4 = -64, while the edge of the 400 wide rect would give -204.
    ASSERT_GT(textWidth, 20.0f);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalPosition().x, -textWidth / 2 - 4.0f);
}

TEST_F(ScreenFollowingTest, AnArrowPopupPutsTheTipOfItsOnlyVisibleArrowOnThePoint) {
    const Ref<ArrowPointPopup> popup = Make<ArrowPointPopup>("Popup");
    const auto arrow = [&](std::string name, float x) {
        const Ref<Transform> tip = SceneObject::Create(std::move(name), popup->GetTransform())->GetTransform();
        tip->SetLocalPosition({x, 5.0f, 0.0f});
        return tip;
    };
    popup->LeftArrow = arrow("Left", -30.0f);
    popup->CenterArrow = arrow("Center", 0.0f);
    popup->RightArrow = arrow("Right", 30.0f);

    const Vector3 point{100.0f, 40.0f, 2.0f};
    popup->SetPosition(ArrowPointPopup::EMode::Right, point);
    // The popup moves back by the arrow's own x: 100 - 30 = 70, so the tip lands on 100. Height is
    // not corrected; the tip's y of 5 stays on top of the point's 40.
    EXPECT_EQ(popup->GetTransform().Position(), Vector3(70.0f, 40.0f, 2.0f));
    EXPECT_EQ(popup->RightArrow->Position().x, point.x);
    EXPECT_TRUE(popup->RightArrow->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(popup->LeftArrow->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(popup->CenterArrow->GetSceneObject().ActiveSelf());
}

TEST_F(ScreenFollowingTest, AnOverlayCameraWaitsForTheMainCameraAndThenCopiesItsView) {
    const Ref<Camera> overlay = Make<Camera>("Overlay");
    overlay->GetSceneObject().AddComponent<UIWorldOverlayCamera>();
    Step(2);
    // No camera carries the main tag yet, so two frames must pass without moving the overlay.
    EXPECT_EQ(overlay->GetTransform().Position(), Vector3::Zero);

    const Ref<Camera> main = Make<Camera>("Main");
    main->GetSceneObject().SetTag("MainCamera");
    main->GetTransform().SetPosition({1.0f, 12.0f, -8.0f});
    main->GetTransform().LookAt(Vector3::Zero);
    main->FieldOfView = 35.0f;
    main->NearClipPlane = 0.5f;
    main->FarClipPlane = 300.0f;
    Step();
    EXPECT_EQ(overlay->GetTransform().Position(), main->GetTransform().Position());
    EXPECT_EQ(overlay->GetTransform().Rotation(), main->GetTransform().Rotation());
    EXPECT_EQ(std::tuple(overlay->FieldOfView, overlay->NearClipPlane, overlay->FarClipPlane),
              std::tuple(35.0f, 0.5f, 300.0f));
}

TEST_F(ScreenFollowingTest, ATextElementNamesEachMissingLink) {
    const Ref<TextElement> element = Make<TextElement>("Element");
    // One call reports both links, so the check does not stop at the first one missing.
    element->Verify();
    ExpectError("Missing Text reference.");
    ExpectError("Missing VisualRoot reference.");
}

} // namespace
} // namespace Vantreel
