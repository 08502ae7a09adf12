#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/ship/ShipController.h"
#include "game/building/ship/ShipItem.h"
#include "metagame/items/InventoryItem.h"
#include "support/ActionLevelTest.h"
#include "ui/campbuilding/ShipPartButton.h"
#include "ui/campbuilding/ShipPartWorldUI.h"
#include "ui/campbuilding/ShipTrapsMenu.h"
#include "ui/campbuilding/ShipUnlockListElement.h"
#include "ui/campbuilding/ShipWorldUIGameItemView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/RewardsMenu.h"
#include "ui/system/IntroTrapZombieScreen.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

WeakAssetReference Weak(const std::string& path) {
    return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
}

/// The beach's build phase, with a ship part made here: the workbench with its widget.
class ShipScreensTest : public ActionLevelTest {
protected:
    ShipScreensTest() {
        Mode().StartGamestate = EGamestate::TrapPlacing;
        OpenLevel();
        Merge(Json::Object({{"inventoryItems", Json::Array({Item("Workbench", 1), Item("Grinder", 0),
                                                            Item("Barricade", 0), Item("Turret", 0)})}}));
    }

    /// Made and asked to place its widget in the same frame, before its start-up has built the widget.
    static Ref<ShipPartWorldUI> MakePart() {
        const Ref<SceneObject> part = SceneObject::Create("Bench");
        part->SetActive(false);
        part->AddComponent<ShipItem>()->ItemConfigReference =
            Weak("Assets/GameDesign/GameItems/ShipParts/Workbench.asset");
        const Ref<ShipPartWorldUI> widget = part->AddComponent<ShipPartWorldUI>();
        widget->PrefabLink = Weak("Assets/GUI/Camp/ShipPartWidget.prefab");
        part->SetActive(true);
        widget->Create();
        return widget;
    }

    static Ref<ShipPartWorldUI> PlacedPart() {
        const Ref<ShipPartWorldUI> part = MakePart();
        EXPECT_TRUE(StepUntil([&part] { return part->IsPlaced(); }));
        return part;
    }

    static bool IsShown(const ShipPartWorldUI& part) { return part.Widget()->GetSceneObject().ActiveSelf(); }
    static float AlphaOf(const ShipPartWorldUI& part) { return part.Widget()->GetComponent<CanvasGroup>()->Alpha(); }
    static float ScaleOf(const ShipPartWorldUI& part) { return part.Widget()->GetTransform().LocalScale().x; }
};

TEST_F(ShipScreensTest, ACreateBeforeTheWidgetIsBuiltPlacesItOnceItIs) {
    const Ref<ShipPartWorldUI> part = MakePart();
    EXPECT_FALSE(part->IsPlaced());
    ASSERT_TRUE(StepUntil([&part] { return part->IsPlaced(); }));
    EXPECT_TRUE(part->Widget());
    EXPECT_FALSE(IsShown(*part)) << "until it is shown";
    part->Show(false);
    EXPECT_TRUE(IsShown(*part));
}

TEST_F(ShipScreensTest, AHideWithoutCanvasGroupHidesAtOnce) {
    const Ref<ShipPartWorldUI> part = PlacedPart();
    part->Show(false);
    DestroyImmediate(part->Widget()->GetComponent<CanvasGroup>());
    part->Hide(true);
    EXPECT_FALSE(IsShown(*part));
}

TEST_F(ShipScreensTest, AShowAfterAnAnimatedHideShowsTheWidgetWhole) {
    const Ref<ShipPartWorldUI> part = PlacedPart();
    part->Show(false);
    part->Hide(true);
    StepSeconds(0.5f);
    ASSERT_FALSE(IsShown(*part));
    part->Show(false);
    EXPECT_TRUE(IsShown(*part));
    EXPECT_FLOAT_EQ(AlphaOf(*part), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(*part), 1.0f);
}

TEST_F(ShipScreensTest, AShowDuringTheHideFadeStopsItAndKeepsTheWidgetShown) {
    for (const bool animated : {true, false}) {
        const Ref<ShipPartWorldUI> part = PlacedPart();
        part->Show(false);
        part->Hide(true);
        StepSeconds(0.1f);
        part->Show(animated);
        StepSeconds(0.5f);
        EXPECT_TRUE(IsShown(*part)) << animated;
        EXPECT_FLOAT_EQ(AlphaOf(*part), 1.0f) << animated;
        EXPECT_FLOAT_EQ(ScaleOf(*part), 1.0f) << animated;
    }
}

TEST_F(ShipScreensTest, TheItemViewShowsAFinishedUnseenUpgradeAsWaitingForCollection) {
    const Ref<ShipPartWorldUI> part = PlacedPart();
    const Ref<ShipWorldUIGameItemView> view =
        part->Widget()->GetComponentInChildren<ShipWorldUIGameItemView>(EInactive::Include);
    ASSERT_TRUE(view);
    const Shared<InventoryItem> grinder = Owned("Grinder");
    view->SetModel(grinder);
    EXPECT_NE(view->ShownState(), ShipWorldUIGameItemView::EItemState::NeedCollect);
    Profile().ConfirmedInventoryItemLevels.emplace();
    (*Profile().ConfirmedInventoryItemLevels)[grinder->ItemId().Id] = 0;
    grinder->CheckUnconfirmedUpgrade(&Profile());
    view->SetModel(grinder);
    EXPECT_EQ(view->ShownState(), ShipWorldUIGameItemView::EItemState::NeedCollect);
    view->SetModel(nullptr);
    EXPECT_EQ(view->ShownState(), ShipWorldUIGameItemView::EItemState::NoItem);
}

TEST_F(ShipScreensTest, CollectingANewTrapIntroducesItWhenIntroductionsAreOnAndOtherwiseShowsItsRewards) {
    const Ref<ShipPartWorldUI> part = PlacedPart();
    const Ref<ShipWorldUIGameItemView> view =
        part->Widget()->GetComponentInChildren<ShipWorldUIGameItemView>(EInactive::Include);
    ASSERT_TRUE(view);
    const Shared<InventoryItem> grinder = Owned("Grinder");
    Profile().ConfirmedInventoryItemLevels.emplace();
    (*Profile().ConfirmedInventoryItemLevels)[grinder->ItemId().Id] = 0;
    for (const bool introductions : {true, false}) {
        GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction = introductions;
        grinder->CheckUnconfirmedUpgrade(&Profile());
        view->SetModel(grinder);
        view->OnCollectItemClicked();
        const auto shown = [] {
            return MenuParts::IsShown<IntroTrapZombieScreen>() || MenuParts::IsShown<RewardsMenu>();
        };
        ASSERT_TRUE(StepUntil(shown)) << introductions;
        EXPECT_EQ(MenuParts::IsShown<IntroTrapZombieScreen>(), introductions);
        EXPECT_EQ(MenuParts::IsShown<RewardsMenu>(), !introductions);
        IntroTrapZombieScreen::CloseMenu();
        RewardsMenu::CloseMenu();
        StepSeconds(2);
    }
}

TEST_F(ShipScreensTest, TheFoundryListsTrapsWithoutTheBarricadeThatTheDesignNames) {
    const Ref<ShipTrapsMenu> menu = SceneObject::Create("Foundry")->AddComponent<ShipTrapsMenu>();
    const std::vector<Shared<InventoryItem>> items = menu->ListedItems();

    EXPECT_FALSE(items.empty());
    EXPECT_TRUE(std::ranges::none_of(items, [](const Shared<InventoryItem>& item) {
        return item->ConfigId == IdOf("Barricade") || item->Type() != EItemType::Trap;
    }));
}

TEST_F(ShipScreensTest, OutsideATutorialARowThatWasGreyedOutCanBeTappedAgain) {
    const Ref<SceneObject> object = SceneObject::Create("Row");
    const Ref<UIButton> button = object->AddComponent<UIButton>();
    const Ref<ShipUnlockListElement> row = object->AddComponent<ShipUnlockListElement>();
    button->SetInteractable(false);
    row->SetModelFromList(Owned("Grinder"));
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ShipScreensTest, AnOwnedPartGetsAHiddenButtonThatFollowsItsPivot) {
    const Ref<ShipController> ship = FindObjectOfType<ShipController>();
    ASSERT_TRUE(ship);
    ship->Init();
    const Ref<Transform> bench = ship->ShipObjectsContainer->Find("Workbench");
    ASSERT_TRUE(bench);
    ship->SetupShipPartButton(GameItemConfigIdentifier("no such part"), &bench->GetSceneObject(), bench);
    EXPECT_TRUE(ship->ShipPartButtons().empty()) << "not a part that the player owns";

    ship->SetupShipPartButton(IdOf("Workbench"), &bench->GetSceneObject(), bench);
    ASSERT_EQ(ship->ShipPartButtons().size(), 1u);
    const Ref<ShipPartButton> button = ship->ShipPartButtons().front();
    EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
    EXPECT_EQ(button->targetTr, ship->GetShipPartPivotTransform(bench->GetSceneObject()));
    EXPECT_EQ(button->targetObj, &bench->GetSceneObject());
    EXPECT_EQ(button->controller, ship);
    ASSERT_TRUE(button->Icon);
    EXPECT_TRUE(button->Icon->GetSprite());
    button->GetSceneObject().SetActive(true);
    Step(2);
    EXPECT_EQ(button->targetPos, bench->Position());
}

TEST(ShipPartButtonTest, TheButtonFadesOverTheLastTwoHundredUnitsBeforeAnEdge) {
    EXPECT_FLOAT_EQ(ShipPartButton::EdgeFade(-860, 960), 0.5f);
    EXPECT_FLOAT_EQ(ShipPartButton::EdgeFade(0, 960), 1.0f);
    EXPECT_FLOAT_EQ(ShipPartButton::EdgeFade(910, 960), 0.25f);
}

} // namespace
} // namespace Vantreel
