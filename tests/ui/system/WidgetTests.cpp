/*
 * Builds widgets from inline JSON on a menu canvas, drives them through their own methods or a
 * tap, and reads the outcome from rectangles, labels, icon states and active flags. Where an
 * outcome depends on layout or animation, Step or Settle runs between the change and the
 * expectation.
 */
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "framework/signals/Signal.h"
#include "support/MenuParts.h"
#include "support/MenuTest.h"
#include "ui/menus/widgets/UINonStyledButton.h"
#include "ui/system/widgets/LayoutComponents.h"
#include "ui/system/widgets/RatingWidget.h"
#include "ui/system/widgets/SimpleProgressBar.h"
#include "ui/system/widgets/TabViewController.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

class SystemWidgetTest : public MenuTest, public Trackable {
protected:
    template <class Widget>
    static Ref<Widget> OnCanvas(const std::string& json) {
        // The text is spliced in as it is, so json has to be one complete object that brings the
        // requested component, directly or through its prefab.
        return Author(R"({"$extends": "./Menu.prefab", "/Widget": )" + json + "}")->GetComponentInChildren<Widget>();
    }
};

TEST_F(SystemWidgetTest, AProgressBarIsClampedAndEmptyWithoutAMaximum) {
    const auto bar = OnCanvas<SimpleProgressBar>(R"({"$extends": "../System/Widgets/SimpleProgressBar.prefab"})");
    // The result pairs the fill's right anchor with the label: 1000 of 4000 gives 0.25, while 12.7
    // of 10 stops at 1 and "10 / 10".
    const auto shown = [&](float progress, int maximum) {
        bar->MaxValue = maximum;
        bar->SetProgress(progress);
        return Format("{0}: {1}", RectTransformOf(Part(bar->GetSceneObject(), "Fill"))->AnchorMax().x,
                      MenuParts::Texts(*bar).at(0));
    };
    EXPECT_EQ(shown(12.7f, 10), "1: 10 / 10");
    EXPECT_EQ(shown(3, 0), "0: 0 / 0");
    EXPECT_EQ(shown(1000, 4000), "0.25: 1,000 / 4,000");
}

TEST_F(SystemWidgetTest, StarsFollowThirdsOfTheRangeAndReportTheirFilling) {
    std::vector<RateIcon::UiState> filled;
    Signal<RateIcon::AnimationDoneEvent>::Event += {this, [&](const auto& event) { filled.push_back(event.NewState); }};
    const auto rating = OnCanvas<RatingWidget>(R"({"$extends": "../System/Widgets/RatingWidget.prefab"})");
    const auto stars = [&](float progress) {
        rating->SetProgress(progress);
        Settle();
        std::string states;
        for (const Ref<RateIcon>& icon : rating->GetComponentsInChildren<RateIcon>()) {
            states += EnumName(icon->State()).front();
        }
        return states;
    };
    rating->Initialize(0, 0, 10);
    // Three stars share a range of 10, about 3.33 each. 4.6 fills one and leaves 1.27, enough for
    // a half; 4.4 leaves 1.07, which is not.
    EXPECT_EQ(stars(4.6f), "FHE");
    EXPECT_EQ(stars(4.4f), "FEE");
    EXPECT_EQ(stars(0), "EEE");
    EXPECT_EQ(stars(3), "FEE");
    // The first star becomes full at 4.6 and again at 3, after the 0 emptied it. Half and emptied
    // stars add no entry.
    EXPECT_THAT(filled, ElementsAre(RateIcon::UiState::Fulfilled, RateIcon::UiState::Fulfilled))
        << "animated, then not";

    // With a maximum below the number of stars they stay empty, even though the progress equals
    // that maximum.
    rating->MaxRateValue = 2;
    EXPECT_EQ(stars(2), "EEE");
}

TEST_F(SystemWidgetTest, ATabShowsItsContentAndAnIdOutsideTheTabsSelectsTheNearest) {
    const auto tabs = OnCanvas<TabViewController>(R"({
        "RectTransform": "stretch", "TabViewController": {"Content": ["Spare"], "ActiveTab": 9},
        "/TabA": {"RectTransform": "left 200x100", "Image": {}, "UINonStyledButton": {}},
        "/TabB": {"RectTransform": "right 200x100", "Image": {}, "UINonStyledButton": {}},
        "/A": {}, "/B": {}, "/Spare": {}})");
    SceneObject& root = tabs->GetSceneObject();
    tabs->AddTab(Part(root, "TabA"), Part(root, "A"));
    tabs->AddTab(Part(root, "TabB"), Part(root, "B"));
    // The authored index 9 is past both tabs, so it falls back to the last one, 1.
    Step();
    EXPECT_EQ(tabs->ActiveTab, 1);

    MenuParts::Tap(*tabs, "TabA");
    EXPECT_TRUE(Part(root, "A").ActiveSelf());
    EXPECT_FALSE(Part(root, "B").ActiveSelf());
    tabs->SelectTab(-3);
    EXPECT_EQ(tabs->ActiveTab, 0);
    // The selected tab's button is locked while the other stays open to taps.
    EXPECT_FALSE(tabs->Tabs[0].TabButton->Interactable());
    EXPECT_TRUE(tabs->Tabs[1].TabButton->Interactable());
}

TEST_F(SystemWidgetTest, AnInsetGrowsTheCanvasOnceAndOnlyOnDevicesThatNeedIt) {
    const auto inset = OnCanvas<InsetLayout>(R"({"RectTransform": "stretch", "InsetLayout": {"rectTransform": "."}})");
    const Ref<CanvasScaler> scaler = inset->GetComponentInParent<CanvasScaler>();
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1920, 1080));

    Device::Facts().Platform = ERuntimePlatform::Android;
    Device::Facts().Model = "samsung SM-G950F";
    inset->ToggleInset(true, false);
    // The repeated call must not add up: the height is 1080 + 25 = 1105, not 1130.
    inset->ToggleInset(true, false);
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1920, 1105));
    EXPECT_EQ(inset->rectTransform->SizeDelta(), Vector2(-25, -25));
    inset->ToggleInset(false, false);
    EXPECT_EQ(scaler->ReferenceResolution(), Vector2(1920, 1080));
}

TEST_F(SystemWidgetTest, ARectangleFollowsItsChildExceptWhereItIsLocked) {
    const auto fitter = OnCanvas<SetSizeToChildSize>(R"({
        "RectTransform": "center 5x7", "SetSizeToChildSize": {"ExtraSize": [20, 10], "lockHeight": true},
        "/Child": {"RectTransform": "center 100x40"}})");
    Step();
    // The width is 100 + 20 = 120. The locked height keeps its authored 7 instead of becoming 40 +
    // 10 = 50.
    EXPECT_EQ(RectTransformOf(*fitter)->Size(), Vector2(120, 7));
}

} // namespace
} // namespace Vantreel
