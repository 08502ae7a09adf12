/*
 * Drives the one shared resource bar through menu canvases, player items and stepped frames, and
 * reads back what its rows show. The fixture gives three items, and a test shows a spawner, which
 * brings the bar onto that spawner's canvas with the rows its mask asks for. Item changes reach
 * the rows by a direct Refresh or by a PlayerStateChangedEvent and a delay. After a Show, a frame
 * is stepped before rows or sorting order are read. Because there is one bar, a later Show
 * replaces what an earlier spawner set up.
 */
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "framework/signals/Signal.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/campbuilding/BuilderElement.h"
#include "ui/currency/ResourceBar.h"
#include "ui/currency/ResourceBarSpawner.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using Resources = ResourceBarResources;

class ResourceBarTest : public ItemsTest {
protected:
    ResourceBarTest() {
        MenuParts::LoadSharedMenus();
        // The three amounts differ, so a row that showed another item's amount could not pass by
        // chance.
        Coins = Give("Coins", 500);
        Gems = Give("Gems", 120);
        Metal = Give("Metal", 250);
        Bar = ResourceBar::Instance();
    }

    /// A menu's canvas with a spawner of that mask.
    Ref<ResourceBarSpawner> Spawner(Resources mask, int sortingOrder = 1040) {
        // A new canvas for each call lets one test hold two menus with different sorting orders
        // for the same bar. The spawner is returned without being shown, so a test can still add
        // to the menu before it calls Show.
        const Ref<Canvas> menu = Make<Canvas>("Menu");
        menu->SetSortingOrder(sortingOrder);
        const Ref<ResourceBarSpawner> spawner = Make<ResourceBarSpawner>("Spawner", &menu->GetTransform());
        spawner->ResourcesToShow = mask;
        return spawner;
    }

    /// The amounts shown, by row name.
    std::map<std::string, int> Shown() const {
        std::map<std::string, int> shown;
        for (const Ref<ResourceBarCurrencyElement>& row : Bar->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
            // A row without an item has no name to be listed under, so it is passed over. Two rows
            // of one name would share one entry, with the later amount kept.
            if (row->Shown().Item) {
                shown[row->Shown().Item->Config()->GetName()] = row->ShownAmount();
            }
        }
        return shown;
    }

    // Gives the first row whose item has that name, or null when none has. The tests use the
    // result without a check, so they ask only for rows their mask shows.
    Ref<ResourceBarCurrencyElement> Row(std::string_view name) const {
        for (const Ref<ResourceBarCurrencyElement>& row : Bar->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
            if (row->Shown().Item && row->Shown().Item->Config()->GetName() == name) {
                return row;
            }
        }
        return nullptr;
    }

    // These are the player's own items: a SetAmount on them is what the bar shows after its next
    // refresh.
    Shared<InventoryItem> Coins;
    Shared<InventoryItem> Gems;
    Shared<InventoryItem> Metal;
    Ref<ResourceBar> Bar;
};

TEST_F(ResourceBarTest, TheBarIsDrawnOverTheMenuWhoseOrderItTakesThoughThatMenuCameLater) {
    const Ref<ResourceBarSpawner> spawner = Spawner(Resources::All, 1040);
    // A graphic of the menu itself, created after the spawner, gives the walk below something to
    // compare the bar with.
    const Ref<Image> menuBackground = Make<Image>("Background", &spawner->GetTransform().Parent()->GetTransform());
    spawner->Show();
    Step();
    // The orders are equal on purpose: the number alone cannot put the bar on top, so the walk has
    // to show how the tie is settled.
    ASSERT_EQ(Bar->GetCanvas()->SortingOrder(), 1040);
    std::optional<std::size_t> menuAt;
    std::optional<std::size_t> lastOfBar;
    CanvasWalk walk;
    const std::span<const ShownGraphic> shown = walk.CollectAll();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (shown[index].Item == menuBackground.Get()) {
            menuAt = index;
        } else if (shown[index].SortingCanvas == Bar->GetCanvas().Get()) {
            // Overwritten at each match, so it ends as the index of the bar's last graphic.
            lastOfBar = index;
        }
    }
    // Both must have been found before the optionals are read below.
    ASSERT_TRUE(menuAt && lastOfBar);
    EXPECT_GT(*lastOfBar, *menuAt) << "the bar's graphics come after the menu's, in drawing and in taps";
}

TEST_F(ResourceBarTest, AFrozenAmountStaysUntilItsCurrencyIsReleased) {
    // The lock freezes the amount less its second argument: 120 - 50 = 70. If the second call
    // counted, the result would be 90 from the item or 40 from the frozen amount.
    ResourceBar::LockItemRefresh(Gems->Config(), 50);
    ResourceBar::LockItemRefresh(Gems->Config(), 30);
    int frozen = -1;
    EXPECT_TRUE(ResourceBar::GetLockedItemAmount(Gems->Config().Get(), frozen));
    EXPECT_EQ(frozen, 70) << "a second lock changes nothing";
    Spawner(Resources::AllCurrency)->Show();
    Step();
    // Indexing the map adds 0 for a row that is not there, so a missing row fails the comparison
    // instead of crashing.
    EXPECT_EQ(Shown()["Gems"], 70);
    EXPECT_EQ(Shown()["Coins"], 500);

    ResourceBar::UnlockItemRefresh(Gems->Config());
    EXPECT_FALSE(ResourceBar::GetLockedItemAmount(Gems->Config().Get(), frozen));
    // After a single unlock the test refreshes the bar itself before it reads the row. After
    // UnlockAllItemRefresh below, the rows are read at once.
    Bar->Refresh(false);
    EXPECT_EQ(Shown()["Gems"], 120);

    Gems->SetAmount(20);
    ResourceBar::LockItemRefresh(Gems->Config(), 50);
    ResourceBar::LockItemRefresh(Coins->Config(), 100);
    ResourceBar::UnlockAllItemRefresh();
    EXPECT_EQ(Shown()["Gems"], 20);
    EXPECT_EQ(Shown()["Coins"], 500);
    // 20 - 50 would be -30; the frozen amount stops at 0.
    ResourceBar::LockItemRefresh(Gems->Config(), 50);
    ResourceBar::GetLockedItemAmount(Gems->Config().Get(), frozen);
    EXPECT_EQ(frozen, 0);
}

TEST_F(ResourceBarTest, TheSpawnerMovesTheOneBarOntoItsCanvasWithItsRows) {
    const Ref<ResourceBarSpawner> spawner = Spawner(Resources::All, 1040);
    spawner->Show();
    Step();
    ASSERT_TRUE(Bar->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(Bar->GetCanvas()->SortingOrder(), 1040);
    // Comparing the whole map also shows that no row of another item is there.
    EXPECT_EQ(Shown(), (std::map<std::string, int>{{"Coins", 500}, {"Gems", 120}, {"Metal", 250}}));
    EXPECT_TRUE(Bar->ResourcesList->GetSceneObject().ActiveSelf());

    // The first spawner is still shown when the second takes the bar, so no close is needed
    // between two menus.
    Spawner(Resources::AllCurrency, 1050)->Show();
    Step();
    EXPECT_EQ(Bar->GetCanvas()->SortingOrder(), 1050);
    EXPECT_FALSE(Bar->ResourcesList->GetSceneObject().ActiveSelf()) << "no metal row";

    EXPECT_EQ(Bar->GetCurrencyProductId(ResourceBar::EResource::Gems), "gems_handful");
    EXPECT_EQ(Bar->GetCurrencyProductId(ResourceBar::EResource::Coins), "coins_bag");
    EXPECT_EQ(Bar->GetCurrencyProductId(ResourceBar::EResource::Metal), "");
    // Three entries leave positions 0 to 2, so the lookup at position 3 must give an empty id
    // instead of reading past the end.
    Bar->CurrencyDB.resize(3);
    EXPECT_EQ(Bar->GetCurrencyProductId(ResourceBar::EResource::Gems), "") << "the gems row is read at position 3";

    ResourceBar::CloseMenu();
    EXPECT_FALSE(Bar->GetSceneObject().ActiveSelf());
}

TEST_F(ResourceBarTest, EveryRowOfAFullBarStandsOnTheScreenBesideTheOthers) {
    Give("Builder", 1);
    Spawner(Resources::All)->Show();
    Step();
    std::vector<Ref<SceneObject>> rows;
    // Currency rows and the builder row are different components, so they are gathered in two
    // passes.
    for (const Ref<ResourceBarCurrencyElement>& row : Bar->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
        rows.push_back(&row->GetSceneObject());
    }
    for (const Ref<BuilderElement>& row : Bar->GetComponentsInChildren<BuilderElement>()) {
        rows.push_back(&row->GetSceneObject());
    }
    ASSERT_EQ(rows.size(), 4u) << "metal, builders, coins and gems";
    Canvas::UpdateAll();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Rect rect = RectUtility::ScreenRect(*rows[index]->GetComponent<RectTransform>());
        EXPECT_TRUE(rect.XMin() >= 0 && rect.XMax() <= Screen::Size().x)
            << rows[index]->Name() << " at " << rect.ToString();
        // Running only up to index compares each pair once, six pairs for four rows, and never a
        // row with itself.
        for (std::size_t other = 0; other < index; ++other) {
            EXPECT_FALSE(rect.Overlaps(RectUtility::ScreenRect(*rows[other]->GetComponent<RectTransform>())))
                << rows[index]->Name() << " over " << rows[other]->Name();
        }
    }
}

TEST_F(ResourceBarTest, SpendingPlaysTheEffectOnceAfterTheDelayedRefresh) {
    Spawner(Resources::AllCurrency)->Show();
    // The bar starts hidden, and a hidden bar holds its refresh back, so it is revealed before any
    // spending.
    Bar->SetGlobalHidden(false);
    Step();
    ASSERT_FALSE(Row("Coins")->IsSpendEffectPlaying());

    Coins->SetAmount(490);
    // Two events in one frame stand for a burst of changes; one refresh must answer both and leave
    // nothing pending.
    Signal<>::Fire(PlayerStateChangedEvent{});
    Signal<>::Fire(PlayerStateChangedEvent{});
    StepSeconds(0.3f);
    EXPECT_EQ(Shown()["Coins"], 500) << "the refresh waits half a second";
    // 0.3 + 0.3 = 0.6 seconds, just past the half second, while the first check at 0.3 was still
    // before it.
    StepSeconds(0.3f);
    EXPECT_EQ(Shown()["Coins"], 490);
    EXPECT_TRUE(Row("Coins")->IsSpendEffectPlaying());
    EXPECT_FALSE(Row("Gems")->IsSpendEffectPlaying());
    EXPECT_FALSE(Bar->IsRefreshing());
    int seen = 0;
    // This is the amount the bar last took note of, which the next refresh has to compare with to
    // notice spending.
    ResourceBar::GetItemAmount(Coins->Config().Get(), seen);
    EXPECT_EQ(seen, 490);

    // A mask change redraws without the effect; a bar that does not react forgets what it saw.
    Gems->SetAmount(100);
    Bar->Show(Resources::All);
    Step();
    EXPECT_EQ(Shown()["Gems"], 100);
    EXPECT_FALSE(Row("Gems")->IsSpendEffectPlaying());
    Bar->SetInteractable(false);
    Step();
    ResourceBar::GetItemAmount(Gems->Config().Get(), seen);
    // The variable still held 490, so -1 was written by the call and means that no amount is
    // remembered.
    EXPECT_EQ(seen, -1);
}

TEST_F(ResourceBarTest, AHiddenBarIsTransparentAndWaitsWithItsRefresh) {
    Spawner(Resources::AllCurrency)->Show();
    Step();
    EXPECT_FALSE(Bar->IsActive()) << "created hidden";
    Coins->SetAmount(400);
    Signal<>::Fire(PlayerStateChangedEvent{});
    // Two seconds are four times the refresh delay, so only the hiding can still hold the refresh
    // back.
    StepSeconds(2);
    EXPECT_EQ(Shown()["Coins"], 500);
    EXPECT_TRUE(Bar->IsRefreshing());
    Bar->SetGlobalHidden(false);
    EXPECT_TRUE(Bar->IsActive());
    // 0.2 seconds are less than the half-second delay: the delay does not start afresh when the
    // bar is revealed.
    StepSeconds(0.2f);
    EXPECT_EQ(Shown()["Coins"], 400);
}

} // namespace
} // namespace Vantreel
