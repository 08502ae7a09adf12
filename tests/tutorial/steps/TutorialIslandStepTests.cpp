/*
 * Checks two guided steps on the island HUD, one for opening a box and one for upgrading a card,
 * by their arrows, their finish flags and the island-state signal they raise. The tests do not tap
 * anything: they merge a changed profile and let the step notice that the box is gone or the card
 * has gained a level. A step must be added and pointed at its item before the script starts.
 * Finishing books the flag and raises the signal once, while the script may go on running.
 */
#include "engine/ui/controls/ScrollView.h"
#include "framework/signals/Signal.h"
#include "metagame/island/IslandState.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialTracker.h"
#include "tutorial/steps/TutorialScript.h"
#include "tutorial/steps/island/TutorialOpenBox.h"
#include "tutorial/steps/island/TutorialUpgradeGachaCard.h"
#include "ui/island/IslandHud.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/shop/boxes/BoxListElement.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/shop/cards/GachaItemCardElement.h"

namespace Vantreel {
namespace {

using enum ETutorialFlags;
using enum TutorialArrowId;

/// The island map's HUD, with a script of island steps that counts the island-state changes it causes.
class TutorialIslandStepTest : public IslandScreensTest {
protected:
    TutorialIslandStepTest() {
        ClearTutorialFlags();
        // Four slots leave room for both boxes of the two-box test.
        GachaGlobalConfig::Instance()->MaxSlots = 4;
        // Subscribed last, so nothing that the setup above may raise is counted.
        Signal<IslandStateChangedSignal>::Event += {this, [this](const IslandStateChangedSignal&) { ++StateChanges; }};
    }

    // Level and spare cards are what the upgrade step is tested with: an upgrade goes from level 1
    // with 100 cards to level 2 with none.
    static Json Card(std::string_view name, int level, int cards) {
        return Item(name, 1, level).Set("cardsAmount", cards);
    }

    // Adds a new step to the script at each call, so it is called once per test and before the
    // start. The step is aimed at boxes of one kind, not at one particular box.
    Ref<TutorialOpenBox> OpenBoxStep() const {
        const auto step = Script.Add<TutorialOpenBox>("Open box");
        AuthoredField<WeakAssetReference>(*step, "_SpecificBoxConfig") = IdOf("WoodenBox").AssetReference;
        AuthoredField<ETutorialFlags>(*step, "_TutorialFinishedFlag") = OpenTutorialBoxFirst;
        return step;
    }

    // Aimed at the Grinder by default; the returned step lets a test point it at another card
    // before the start.
    Ref<TutorialUpgradeGachaCard> UpgradeCardStep() const {
        const auto step = Script.Add<TutorialUpgradeGachaCard>("Upgrade card");
        AuthoredField<WeakAssetReference>(*step, "_SpecificGachaItemConfig") = IdOf("Grinder").AssetReference;
        AuthoredField<ETutorialFlags>(*step, "_TutorialFinishedFlag") = FinishedUpgradeGachaCard;
        return step;
    }

    TutorialScript Script{"Island step"};
    int StateChanges = 0;
};

TEST_F(TutorialIslandStepTest, OpeningTheBoxBooksItsFlagOnceAndMovesTheIslandTutorialOn) {
    MergeProfile(Json::Object({{"gachaBoxItems", Json::Array({Box("box", "WoodenBox")})}}));
    IslandHud::Show();
    SettleMenus();
    // The slots are refreshed by hand, so that they show the merged box before the step looks for
    // one to point at.
    IslandHud::Instance()->UpdateGachaBoxUI();
    OpenBoxStep();
    Script.Start();
    Step(3);
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_OpenBox));
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_SelectBox));
    EXPECT_FALSE(TutorialTracker::IsSet(OpenTutorialBoxFirst));

    // An empty list takes the box out of the profile, which is how the step learns that it was
    // opened.
    MergeProfile(Json::Object({{"gachaBoxItems", Json::Array()}}));
    Step(3);
    EXPECT_TRUE(TutorialTracker::IsSet(OpenTutorialBoxFirst));
    EXPECT_EQ(StateChanges, 1);
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_OpenBox));
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_SelectBox));
    EXPECT_TRUE(Script.IsRunning()) << "the island tutorial replaces the step; it never ends by itself";
    // Five more frames show that the signal is raised once and not again in each frame after the
    // flag is set.
    Step(5);
    EXPECT_EQ(StateChanges, 1);
}

TEST_F(TutorialIslandStepTest, WhenOneOfTwoBoxesIsOpenedOnlyTheSlotOfTheOtherKeepsThePointer) {
    MergeProfile(
        Json::Object({{"gachaBoxItems", Json::Array({Box("first", "WoodenBox"), Box("second", "WoodenBox")})}}));
    IslandHud::Show();
    SettleMenus();
    IslandHud::Instance()->UpdateGachaBoxUI();
    OpenBoxStep();
    Script.Start();
    Step(3);
    // Finds the arrow in the first slot that holds such a box. Inactive arrows are included, so
    // one that is switched off is still found, and without a slot the result is empty.
    const auto pointerOfFirstSlot = [] {
        const Ref<BoxListElement> slot = IslandHud::Instance()->FindFirstBoxListElement(IdOf("WoodenBox"));
        return slot ? slot->GetComponentInChildren<TutorialArrow>(EInactive::Include) : Ref<TutorialArrow>();
    };
    // Kept from before the box is opened, because the same lookup will then lead to the other
    // box's slot.
    const Ref<TutorialArrow> opened = pointerOfFirstSlot();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->GetSceneObject().ActiveSelf());

    // Only the first box is gone, so a box of the wanted kind remains and the step must move its
    // pointer instead of finishing.
    MergeProfile(Json::Object({{"gachaBoxItems", Json::Array({Box("second", "WoodenBox")})}}));
    IslandHud::Instance()->UpdateGachaBoxUI();
    Step(3);
    const Ref<TutorialArrow> next = pointerOfFirstSlot();
    ASSERT_TRUE(next);
    ASSERT_NE(next, opened) << "the box left stands in a slot of its own";
    EXPECT_FALSE(opened->GetSceneObject().ActiveSelf()) << "no pointer stays over the opened box's slot";
    EXPECT_TRUE(next->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(TutorialTracker::IsSet(OpenTutorialBoxFirst)) << "a box of its kind is still to be opened";
}

TEST_F(TutorialIslandStepTest, ABoxStepWhoseFlagIsSetOnlyCleansUp) {
    // Set before the start, so the step finds its work already done: it shows no arrow and must
    // not raise the signal again.
    TutorialTracker::Set({OpenTutorialBoxFirst});
    IslandHud::Show();
    SettleMenus();
    OpenBoxStep();
    Script.Start();
    Step(3);
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_OpenBox));
    EXPECT_EQ(StateChanges, 0);
}

TEST_F(TutorialIslandStepTest, UpgradingTheCardBooksItsFlagAndTheCollectionIsLockedToItUntilThen) {
    MenuParts::LoadSharedMenus();
    // Both cards have enough spare cards to look alike, so a blocked Shotgun button further down
    // points to the step's lock and not to a lack of cards.
    MergeProfile(Json::Object({{"inventoryItems", Json::Array({Card("Grinder", 1, 100), Card("Shotgun", 1, 100)})}}));
    Step(2);
    UpgradeCardStep();
    Script.Start();
    Step(3);
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_OpenGachaOverview));
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_LeaveCollectionScreen));

    GachaCardOverview::Show();
    StepSeconds(1);
    const Ref<GachaCardOverview> overview = GachaCardOverview::Instance();
    EXPECT_TRUE(overview->FindFirstGachaItemListElement(IdOf("Grinder"))->Button()->Interactable());
    EXPECT_FALSE(overview->FindFirstGachaItemListElement(IdOf("Shotgun"))->Button()->Interactable());
    EXPECT_FALSE(TutorialTracker::IsSet(FinishedUpgradeGachaCard));

    // The Shotgun is merged unchanged, so its button coming back to life is owed to the Grinder's
    // upgrade alone.
    MergeProfile(Json::Object({{"inventoryItems", Json::Array({Card("Grinder", 2, 0), Card("Shotgun", 1, 100)})}}));
    Step(3);
    EXPECT_TRUE(TutorialTracker::IsSet(FinishedUpgradeGachaCard));
    EXPECT_EQ(StateChanges, 1);
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_OpenGachaOverview));
    EXPECT_TRUE(overview->FindFirstGachaItemListElement(IdOf("Shotgun"))->Button()->Interactable());
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_LeaveCollectionScreen)) << "driven every frame, ended or not";
}

TEST_F(TutorialIslandStepTest, TheCollectionScrollsOnceToACardBelowTheFoldWithItsArrow) {
    MenuParts::LoadSharedMenus();
    MergeProfile(Json::Object(
        {{"inventoryItems", Json::Array({Card("Grinder", 1, 0), Card("Turret", 1, 0), Card("FrostCoil", 1, 0),
                                         Card("Tarvo", 1, 0), Card("Shotgun", 1, 100), Card("Healthpack", 1, 0)})}}));
    Step(2);
    // Points the step at the Shotgun, which the collection lists too far down to be seen without
    // scrolling.
    AuthoredField<WeakAssetReference>(*UpgradeCardStep(), "_SpecificGachaItemConfig") = IdOf("Shotgun").AssetReference;
    Script.Start();
    Step(2);
    GachaCardOverview::Show();
    StepSeconds(1);
    const Ref<GachaCardOverview> overview = GachaCardOverview::Instance();
    // A reference to the live control, so the position read at the end is the current one and not
    // a value from before the scrolling.
    const ScrollView& scroll = *overview->_ScrollRect;
    // Without a viewport of its own, the scroll view's own rectangle is what bounds the visible
    // part.
    const RectTransform& view = scroll.Viewport ? *scroll.Viewport : scroll.GetRectTransform();
    // Carries the top and bottom edge of an element through world space into the viewport's space
    // and allows one unit of overhang. With a viewport from -300 to 0, an edge at 0.5 still passes
    // and one at 2 does not. Left and right are not looked at.
    const auto isInView = [&view](const SceneObject& shown) {
        const RectTransform& rect = *shown.GetComponent<RectTransform>();
        const Rect box = rect.GetRect();
        for (const float y : {box.YMin(), box.YMax()}) {
            const float inView = view.InverseTransformPoint(rect.TransformPoint({box.x, y, 0})).y;
            if (inView < view.GetRect().YMin() - 1 || inView > view.GetRect().YMax() + 1) {
                return false;
            }
        }
        return true;
    };
    const Ref<GachaItemCardElement> card = overview->FindFirstGachaItemListElement(IdOf("Shotgun"));
    const Ref<TutorialArrow> arrow = card->GetComponentInChildren<TutorialArrow>(EInactive::Include);
    ASSERT_TRUE(arrow);
    // A position of 1 is the top of the list, so anything clearly below it means that the list was
    // scrolled down.
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.999f) << "the weapons lie below the traps and heroes";
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_SelectGachaCard));
    EXPECT_TRUE(isInView(card->GetSceneObject()));
    EXPECT_TRUE(isInView(arrow->GetSceneObject()));

    // Goes back to the top as a player might; three frames later the step must not have pulled the
    // list down again.
    overview->_ScrollRect->SetVerticalNormalizedPosition(1);
    Step(3);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1) << "the player may scroll away again";
}

TEST_F(TutorialIslandStepTest, ACardAlreadyAtItsLevelEndsTheGuidanceAtOnce) {
    // The card starts at level 2, the level that ended the upgrade test above, so the step has
    // nothing to wait for. It still books its flag and raises the signal once.
    MergeProfile(Json::Object({{"inventoryItems", Json::Array({Card("Grinder", 2, 0)})}}));
    Step(2);
    UpgradeCardStep();
    Script.Start();
    Step(2);
    EXPECT_TRUE(TutorialTracker::IsSet(FinishedUpgradeGachaCard));
    EXPECT_EQ(StateChanges, 1);
}

} // namespace
} // namespace Vantreel
