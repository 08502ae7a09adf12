/*
 * Tests the pop-up that offers one, two or three buttons over an object in the world: which button
 * group a show picks, which taps hide it and when, and what becomes of it once its target or the
 * level is gone. The fixture supplies two targets and slots that count their clicks. The static
 * calls act on one shared instance, which can be replaced during a test, so it is mostly fetched
 * afresh through View.
 */
#include "ui/hud/TapInfoView.h"

#include "support/HeroTest.h"
#include "ui/hud/WorldWidget.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {
namespace {

using Settings = TapInfoView::UIButtonSettings;

class TapInfoViewTest : public HeroTest, public Trackable {
protected:
    TapInfoViewTest() {
        OpenArena();
        Crate = SceneObject::Create("Crate")->GetTransform();
        Barrel = SceneObject::Create("Barrel")->GetTransform();
        Crate->SetPosition(Centre);
        Barrel->SetPosition(Ahead(3.0f));
    }

    // The callback holds the counter by reference, so the counter must live as long as the button
    // can be clicked. With the two leading fields null, the button takes the view's DefaultStyle.
    Settings Slot(int& clicks, bool busy = false) {
        return {nullptr, nullptr, {this, [&clicks] { ++clicks; }}, busy, true};
    }

    static Ref<TapInfoView> View() { return TapInfoView::Instance(); }

    static void TapOn(Ref<Transform> object) { Feed({.InputObject = object, .InputGesture = EInputGestures::Tap}); }

    Ref<Transform> Crate;
    Ref<Transform> Barrel;
    int ClicksA = 0;
    int ClicksB = 0;
};

TEST_F(TapInfoViewTest, TheCallbackCountPicksTheGroupAndTheButtonsRunTheirSlots) {
    EXPECT_FALSE(TapInfoView::IsShowing()) << "made hidden";
    TapInfoView::Show2(Crate, true, Slot(ClicksA), Slot(ClicksB));
    ASSERT_TRUE(TapInfoView::IsShowing());
    EXPECT_TRUE(TapInfoView::IsTarget(Crate));
    EXPECT_EQ(View()->GetComponent<WorldWidget>()->AttachedTransform(), Crate);
    EXPECT_FALSE(View()->Buttons1->ActiveSelf());
    EXPECT_TRUE(View()->Buttons2->ActiveSelf());
    EXPECT_FALSE(View()->Buttons3->ActiveSelf());
    EXPECT_EQ(View()->ButtonsB[0]->ButtonStyle, View()->DefaultStyle);

    View()->EXTERNAL_OnClickB();
    // Only the clicked button's slot runs, so A is still at 0.
    EXPECT_EQ(std::pair(ClicksA, ClicksB), std::pair(0, 1));

    int clicksC = 0;
    TapInfoView::Show3(Barrel, true, Slot(ClicksA), Slot(ClicksB), Slot(clicksC));
    EXPECT_TRUE(View()->Buttons3->ActiveSelf());
    EXPECT_FALSE(View()->Buttons2->ActiveSelf());
    View()->EXTERNAL_OnClickC();
    EXPECT_EQ(clicksC, 1);

    TapInfoView::Show1(Crate, true, {});
    EXPECT_FALSE(TapInfoView::IsShowing()) << "no callback: the old showing is hidden and nothing is shown";
    EXPECT_FALSE(TapInfoView::Target());
    // A has not been clicked before, so a count of 0 here shows that the hidden pop-up no longer
    // runs the slot of an earlier showing.
    View()->EXTERNAL_OnClickA();
    EXPECT_EQ(ClicksA, 0);
}

TEST_F(TapInfoViewTest, ATapElsewhereHidesOneFrameLaterButNotInTheFramesOfTheShow) {
    TapInfoView::Show1(Crate, true, Slot(ClicksA));
    TapOn(Barrel);
    Step();
    EXPECT_TRUE(TapInfoView::IsShowing()) << "the tap that opened it";

    TapOn(Crate);
    Step();
    EXPECT_TRUE(TapInfoView::IsShowing()) << "a tap on the target";
    TapOn(Barrel);
    // Still showing straight after the tap: the hide is carried out by the next frame.
    EXPECT_TRUE(TapInfoView::IsShowing());
    Step();
    EXPECT_FALSE(TapInfoView::IsShowing());

    TapInfoView::Show1(Crate, true, Slot(ClicksA));
    // Gets past the frames in which a tap is ignored; otherwise there would be no pending hide for
    // the second show to cancel.
    Step(2);
    Feed({.InputGesture = EInputGestures::UITap});
    TapInfoView::Show1(Crate, true, Slot(ClicksA));
    Step();
    EXPECT_TRUE(TapInfoView::IsShowing()) << "a show for the same target cancels the hide";

    TapInfoView::Show1(Barrel, false, Slot(ClicksA));
    Step(2);
    // Goes through the other kinds of tap: on another object, on nothing at all and, below, on the
    // interface.
    for (const Ref<Transform>& tapped : {Crate, Ref<Transform>()}) {
        TapOn(tapped);
    }
    Feed({.InputGesture = EInputGestures::UITap}, 2);
    EXPECT_TRUE(TapInfoView::IsShowing()) << "without hide on tap";
}

TEST_F(TapInfoViewTest, ABusyOnlyRefreshChangesNothingUntilABusyStateDiffers) {
    TapInfoView::Show2(Crate, true, Slot(ClicksA), Slot(ClicksB));
    Step();
    // In the two-button group A is found at index 1 but B at index 0.
    const Ref<UIButton> buttonA = View()->ButtonsA[1];
    // Serves as a marker: applying the settings again would make the button interactable, so it
    // shows whether a refresh did anything.
    TapInfoView::SetInteractable(false);
    EXPECT_FALSE(buttonA->Interactable());

    TapInfoView::Show2(Crate, true, Slot(ClicksA), Slot(ClicksB), nullptr, true);
    EXPECT_FALSE(buttonA->Interactable()) << "nothing re-applied";
    // A's busy state now differs, which is enough to apply B's settings again as well.
    TapInfoView::Show2(Crate, true, Slot(ClicksA, true), Slot(ClicksB), nullptr, true);
    EXPECT_TRUE(buttonA->IsBusy());
    EXPECT_TRUE(View()->ButtonsB[0]->Interactable()) << "every setting applied again";
}

TEST_F(TapInfoViewTest, ThePopupGoesWithItsTargetAndWithTheLevel) {
    TapInfoView::Show1(Crate, true, Slot(ClicksA));
    const Ref<TapInfoView> first = View();
    Destroy(Crate->GetSceneObject());
    Step(2);
    EXPECT_FALSE(first);

    EXPECT_FALSE(TapInfoView::IsShowing()) << "a new one, hidden";
    // Switched off so that the pop-up stays when its target is destroyed, and has to hide instead.
    View()->GetComponent<WorldWidget>()->DestroyWhenAttackedObjDestroyed = false;
    TapInfoView::Show1(Barrel, true, Slot(ClicksA));
    Step(2);
    Destroy(Barrel->GetSceneObject());
    Step(3);
    EXPECT_FALSE(TapInfoView::IsShowing()) << "a pop-up that outlives its target hides";
    EXPECT_TRUE(View());

    TapInfoView::Show1(SceneObject::Create("Cart")->GetTransform(), true, Slot(ClicksA));
    ChangeLevel();
    EXPECT_FALSE(TapInfoView::IsShowing());
    EXPECT_NE(View(), first);
}

} // namespace
} // namespace Vantreel
