/*
 * Opens the island HUD over a merged profile and island record and checks its box slots, badges,
 * layout, currency bar and progress tooltip. The fixture shows the HUD before each test body runs,
 * so a test that needs another state at opening closes it and shows it again. Data reaches the HUD
 * by merging records, after which the test calls an update method or fires a signal to have it
 * shown. The box slots live in the preferences as well as in the list, and the helpers read both
 * sides so that they can be compared.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "support/IslandScreensTest.h"
#include "ui/currency/ResourceBar.h"
#include "ui/island/IslandHud.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIList.h"
#include "ui/menus/widgets/NotificationButton.h"
#include "ui/shop/boxes/BoxListElement.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/progress/GameProgressUI.h"
#include "ui/system/progress/IslandProgressUI.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class IslandHudTest : public IslandScreensTest {
protected:
    IslandHudTest() {
        // Set before the HUD opens. StoredSlots counts to the same 4, so the two must change
        // together.
        GachaGlobalConfig::Instance()->MaxSlots = 4;
        IslandHud::Show();
        SettleMenus();
    }

    static Ref<IslandHud> Hud() { return IslandHud::Instance(); }

    // The given list replaces the boxes owned before: leaving out "A" in a later call means that
    // the box was opened.
    static void Own(const std::vector<std::string>& boxes) {
        Json items = Json::Array();
        for (const std::string& id : boxes) {
            items.Add(Box(id, "WoodenBox"));
        }
        MergeProfile(Json::Object({{"gachaBoxItems", items}}));
    }

    // Reads what the list shows, slot by slot, with "-" for a slot without a box, so that a gap
    // keeps its place in the comparison.
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        for (const Ref<UIListElementBase>& element : Hud()->BoxList->Elements()) {
            const Shared<BoxItem>& box = element.As<BoxListElement>()->GetModel().Box;
            slots.push_back(box ? box->ItemId().ToString() : "-");
        }
        return slots;
    }

    // Reads the stored slots through the HUD's static methods, in the same form as Slots, and does
    // not touch the list.
    static std::vector<std::string> StoredSlots() {
        std::vector<std::string> stored;
        for (int slot = 0; slot < 4; ++slot) {
            stored.push_back(IslandHud::IsGachaBoxSlotEmpty(slot) ? "-" : IslandHud::GetGachaBoxSlotIdAtIndex(slot));
        }
        return stored;
    }

    static int Badge(std::string_view name) { return Part(*Hud(), name).GetComponent<NotificationButton>()->Amount(); }
};

TEST_F(IslandHudTest, BoxesKeepTheirSlotsAndNewBoxesFillTheFreeOnesInOrder) {
    // A and C already have slots 0 and 2. B and D have none, so they take the free slots 1 and 3
    // in the order owned, which makes 3 the slot filled last.
    Preferences::SetString("GachaBoxSlotID_0", "A");
    Preferences::SetString("GachaBoxSlotID_2", "C");
    Own({"A", "B", "C", "D"});
    Hud()->UpdateGachaBoxUI();
    EXPECT_THAT(Slots(), ElementsAre("A", "B", "C", "D"));
    EXPECT_THAT(StoredSlots(), ElementsAre("A", "B", "C", "D"));
    EXPECT_EQ(Hud()->LastFilledGachaBoxSlotId(), 3);

    // Without A, slot 0 is free. E comes before F among the boxes in no slot and takes it; F finds
    // all four slots full and is not shown.
    Own({"B", "C", "D", "E", "F"});
    Hud()->UpdateGachaBoxUI();
    EXPECT_THAT(Slots(), ElementsAre("E", "B", "C", "D")) << "the opened box's slot takes the first box in no slot";
    EXPECT_EQ(Hud()->LastFilledGachaBoxSlotId(), 0);

    Preferences::Reload();
    EXPECT_THAT(StoredSlots(), ElementsAre("E", "B", "C", "D")) << "the slots survive a restart";
    // The order owned does not move boxes that have a slot: B and D stay in 1 and 3. E and C are
    // gone, so F takes slot 0, the lower of the two free ones, and slot 2 stays empty.
    Own({"D", "F", "B"});
    Hud()->UpdateGachaBoxUI();
    EXPECT_THAT(Slots(), ElementsAre("F", "B", "-", "D"));
}

TEST_F(IslandHudTest, TheFlyTargetIsTheSlotFilledLastAndNoneForABoxNotOwned) {
    Own({"A"});
    EXPECT_FALSE(Hud()->GetFlyTargetForBox(GameItemIdentifier("A"))) << "no slot has been filled yet, nor shown";
    Hud()->UpdateGachaBoxUI();
    // A keeps slot 0, while B and C fill 1 and 2. The target for A is therefore element 2, the
    // slot filled last, and not the slot that A lies in; the box asked for need only be owned.
    Own({"A", "B", "C"});
    Hud()->UpdateGachaBoxUI();
    const auto elements = Hud()->BoxList->Elements();
    EXPECT_EQ(Hud()->GetFlyTargetForBox(GameItemIdentifier("A")), elements[2]);
    EXPECT_FALSE(Hud()->GetFlyTargetForBox(GameItemIdentifier("Z")));
    // All three boxes are of the same kind, so the first element wins. An identifier that names no
    // kind finds nothing.
    EXPECT_EQ(Hud()->FindFirstBoxListElement(IdOf("WoodenBox")), elements[0]);
    EXPECT_FALSE(Hud()->FindFirstBoxListElement(GameItemConfigIdentifier()));
}

TEST_F(IslandHudTest, TheGroupBadgeSumsFriendsAchievementsAndEventsWhileTheirButtonsExist) {
    // The two sources arrive by different ways, a signal and a direct call, and both must renew
    // the sum: 3 + 2 = 5, with nothing from friends.
    Signal<>::Fire(UncollectedAchievementsEvent{3});
    Hud()->UpdateNewEventsNotification(2);
    EXPECT_EQ(Badge("Achievements"), 3);
    EXPECT_EQ(Badge("Expand"), 5);
    // The 2 events were never taken back, yet they must drop out with their button. The next
    // signal renews the sum, which is then 1 and not 3.
    Destroy(Part(*Hud(), "Events"));
    Step(1);
    Signal<>::Fire(UncollectedAchievementsEvent{1});
    EXPECT_EQ(Badge("Expand"), 1);
}

TEST_F(IslandHudTest, TheLayoutShowsOnlyTheCurrencyBarWhileAskedAndIslandLeftWithoutAnIsland) {
    EXPECT_EQ(Hud()->HUDState(), IslandHud::IslandHUDState::IslandLeft);
    Hud()->SetShowOnlyCurrencyBar(true);
    EXPECT_EQ(Hud()->HUDState(), IslandHud::IslandHUDState::OnlyCurrency);
    EXPECT_FALSE(Part(*Hud(), "Bottom").ActiveSelf());
    // Lifting the request must bring back the layout that the island calls for, here again the one
    // without an island.
    Hud()->SetShowOnlyCurrencyBar(false);
    EXPECT_EQ(Hud()->HUDState(), IslandHud::IslandHUDState::IslandLeft);
    EXPECT_TRUE(Part(*Hud(), "Bottom").ActiveSelf());
}

// The build phase shows the camp's metal in the one bar; back on the map, the HUD shows the coins and gems.
TEST_F(IslandHudTest, TheMapShowsTheCurrencyBarWithCoinsAndGemsWhateverTheScreenBeforeShowed) {
    const Ref<ResourceBar> bar = ResourceBar::Instance();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->ShowMode(), ResourceBarResources::AllCurrency);
    IslandHud::CloseMenu();
    SettleMenus();
    // All differs from AllCurrency, so the last check can pass only if showing the HUD sets the
    // bar's mode again.
    bar->Show(ResourceBarResources::All);
    IslandHud::Show();
    SettleMenus();
    EXPECT_EQ(bar->ShowMode(), ResourceBarResources::AllCurrency);
    EXPECT_TRUE(bar->GetSceneObject().ActiveInHierarchy());
}

TEST_F(IslandHudTest, TheCountOfFinishedIslandsShowsOnASharedIslandButNotOnTheTutorialIsland) {
    const Ref<IslandVisual> shown = Make<IslandVisual>("Island");
    ArchipelagoView::SetCurrentIsland(shown);
    // Sets the player's island and the island shown on the map to the same one. The currency bar
    // was not asked for, so the call with false serves to make the HUD work out its layout anew.
    const auto islandsBarIn = [&](std::string_view island) {
        MergeIsland(IslandRecord(Json::Object(), island));
        shown->SetupConfig(ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", island)),
                           nullptr);
        Hud()->SetShowOnlyCurrencyBar(false);
        return Part(*Hud(), "Islands").ActiveSelf();
    };
    EXPECT_FALSE(islandsBarIn("TutorialIsland"));
    EXPECT_EQ(Hud()->HUDState(), IslandHud::IslandHUDState::OnTutorialIsland);
    EXPECT_TRUE(Part(*Hud(), "Progress").ActiveSelf()) << "the survivors are counted there too";
    EXPECT_TRUE(islandsBarIn("Gullhaven"));
    EXPECT_EQ(Hud()->HUDState(), IslandHud::IslandHUDState::IslandJoined);
}

// The survivors' bar and count and the count of finished islands share one panel.
TEST_F(IslandHudTest, TheSurvivorsTakeTheWholePanelWhereTheCountOfFinishedIslandsDoesNotShow) {
    const Ref<IslandVisual> shown = Make<IslandVisual>("Island");
    ArchipelagoView::SetCurrentIsland(shown);
    // Inactive parts are included because the count of finished islands is hidden on the tutorial
    // island, and both parts are looked up before either island is shown.
    const Ref<IslandProgressUI> survivors = Hud()->GetComponentInChildren<IslandProgressUI>(EInactive::Include);
    const Ref<GameProgressUI> islands = Hud()->GetComponentInChildren<GameProgressUI>(EInactive::Include);
    ASSERT_TRUE(survivors && islands);
    const auto rectOf = [](const Component& part) {
        return RectUtility::ScreenRect(*part.GetComponent<RectTransform>());
    };
    // The frames run after the layout has changed and before a rect is read, so the rects belong
    // to the island just shown.
    const auto showOn = [&](std::string_view island) {
        MergeIsland(IslandRecord(Json::Object(), island));
        shown->SetupConfig(ContentManager::Load<IslandConfig>(Format("Assets/GameDesign/Islands/{0}.asset", island)),
                           nullptr);
        Hud()->SetShowOnlyCurrencyBar(false);
        Step(2);
    };

    showOn("TutorialIsland");
    // Measured once and used for both islands, so the second half relies on the panel keeping its
    // place and width.
    const Rect panel = RectUtility::ScreenRect(*Part(*Hud(), "Progress").GetComponent<RectTransform>());
    const Rect bar = rectOf(*survivors);
    const Rect count = rectOf(*survivors->RescuedSurvivors);
    // The limits are shares of the panel: in one 300 wide, the count ends less than 15 from the
    // right edge and the bar is wider than 200. On Gullhaven, where the islands take their part,
    // more than 100 is enough for the bar.
    EXPECT_LT(panel.XMax() - count.XMax(), panel.width * 0.05f) << "the count ends at the panel's edge";
    EXPECT_GT(bar.width, panel.width * 2 / 3) << bar.ToString() << " in " << panel.ToString();
    EXPECT_LT(bar.XMax(), count.XMin());

    showOn("Gullhaven");
    ASSERT_TRUE(islands->GetSceneObject().ActiveInHierarchy());
    const Rect finished = rectOf(*islands);
    EXPECT_LT(rectOf(*survivors->RescuedSurvivors).XMax(), finished.XMin())
        << "the survivors keep clear of the islands";
    EXPECT_LT(rectOf(*survivors).XMax(), rectOf(*survivors->RescuedSurvivors).XMin());
    EXPECT_LE(finished.XMax(), panel.XMax());
    EXPECT_GT(rectOf(*survivors).width, panel.width / 3);
}

// The tutorial finishes on its island and the player goes on to Gullhaven under the same HUD.
TEST_F(IslandHudTest, TheTutorialHoldsBackShopAndCampOnlyUntilThePlayerLeavesItsIsland) {
    const auto shownButtons = [] {
        std::vector<std::string> shown;
        for (const std::string_view name : {"Shop", "Camp"}) {
            if (Part(*Hud(), name).ActiveSelf()) {
                shown.emplace_back(name);
            }
        }
        return shown;
    };
    // The fixture opened the HUD on no island. It is closed first so that it opens with the
    // tutorial island already merged.
    IslandHud::CloseMenu();
    SettleMenus();
    MergeIsland(IslandRecord(Json::Object(), "TutorialIsland"));
    IslandHud::Show();
    SettleMenus();
    EXPECT_THAT(shownButtons(), testing::IsEmpty());

    MergeIsland(IslandRecord(Json::Object(), "Gullhaven"));
    // The HUD stays open here, so the buttons must appear without another Show.
    Signal<>::Fire(IslandStatusChangedSignal{});
    EXPECT_THAT(shownButtons(), ElementsAre("Shop", "Camp"));
    IslandHud::CloseMenu();
    SettleMenus();
    IslandHud::Show();
    SettleMenus();
    EXPECT_THAT(shownButtons(), ElementsAre("Shop", "Camp")) << "as for a returning player";
}

TEST_F(IslandHudTest, TheProgressBarsTooltipCountsThePlayersSurvivorsAndIsSetAnewInPlace) {
    GlobalFeatureToggleConfig::Instance()->UseCampLevels = false;
    // These 4 survivors are the number expected in the tooltip's line for the player's own camp.
    MergeProfile(Json::Object({{"inventoryItems", Json::Array({Item("Survivors", 4)})}}));
    Answer("/playerProfiles/ann", Json::Object({{"name", "Ann"}}));
    MergeIsland(IslandRecord(Json::Object({{"playerCamps", Json::Array({Camp("Dunes", "ann")})}})));
    Hud()->ShowProgressTooltip();
    SettleMenus();

    const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance();
    ASSERT_TRUE(tooltip->ShowingOrShown());
    EXPECT_EQ(tooltip->Title.front()->GetComponent<TextLabel>()->Text(), "Rescued survivors");
    // The line breaks pin the whole line: a blank line before it, and nothing after the 4, so that
    // 40 would not match.
    EXPECT_THAT(tooltip->Description.front()->GetComponent<TextLabel>()->Text(), HasSubstr("\n\nYour camp: 4\n"));

    // The profile now comes from the cache: the open tooltip is set anew in place, its place too.
    const Vector3 shownAt = tooltip->Anchor->Position();
    const Ref<Transform> button = Hud()->GetTransform().Find("Progress/Tooltip");
    ASSERT_TRUE(button);
    // The button is moved so that the second call has a visible effect: a tooltip that kept its
    // old place would still stand at shownAt. A single frame is run, which leaves no time for
    // settling a close and a new opening.
    button->SetPosition(button->Position() + Vector3(1, 1, 0));
    Hud()->ShowProgressTooltip();
    Step(1);
    EXPECT_TRUE(tooltip->ShowingOrShown());
    EXPECT_NE(tooltip->Anchor->Position(), shownAt);
}

} // namespace
} // namespace Vantreel
