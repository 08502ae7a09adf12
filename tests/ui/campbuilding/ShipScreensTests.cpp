/*
 * Runs the ship's build-phase screens against an opened level: the widget that hangs on a ship
 * part, the item view inside it, the menus that list traps, consumables and modules, and the
 * buttons that follow a part. The fixture opens the level in the trap-placing state and gives the
 * player a small inventory, from which the tests take their items. Widgets are built over several
 * frames, so tests either step until a part is placed or deliberately act before that. Several
 * tests write to shared singletons such as the feature toggles and the parts collection before
 * they create or query what depends on them.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/ship/ShipController.h"
#include "game/building/ship/ShipItem.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "game/level/LevelInstance.h"
#include "game/level/LevelVariation.h"
#include "metagame/items/InventoryItem.h"
#include "support/ActionLevelTest.h"
#include "ui/campbuilding/ShipConsumablesMenu.h"
#include "ui/campbuilding/ShipModulesMenu.h"
#include "ui/campbuilding/ShipPartButton.h"
#include "ui/campbuilding/ShipPartWorldUI.h"
#include "ui/campbuilding/ShipTrapsMenu.h"
#include "ui/campbuilding/ShipUnlockListElement.h"
#include "ui/campbuilding/ShipWorldUIGameItemView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/rewards/RewardsMenu.h"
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
        // The state is chosen before OpenLevel because the level starts in whatever state the mode
        // names at that moment.
        Mode().StartGamestate = EGamestate::TrapPlacing;
        OpenLevel();
        Merge(Json::Object({{"inventoryItems", Json::Array({Item("Workbench", 1), Item("Grinder", 0),
                                                            Item("Barricade", 0), Item("Turret", 0)})}}));
    }

    /// Made and asked to place its widget in the same frame, before its start-up has built the widget.
    static Ref<ShipPartWorldUI> MakePart() {
        const Ref<SceneObject> part = SceneObject::Create("Bench");
        // The object stays inactive until both references are filled in, so that start-up, which
        // comes with activation, does not run on a half-configured part.
        part->SetActive(false);
        part->AddComponent<ShipItem>()->ItemConfigReference =
            Weak("Assets/GameDesign/GameItems/ShipParts/Workbench.asset");
        const Ref<ShipPartWorldUI> widget = part->AddComponent<ShipPartWorldUI>();
        widget->PrefabLink = Weak("Assets/GUI/Camp/ShipPartWidget.prefab");
        part->SetActive(true);
        widget->Create();
        return widget;
    }

    // Steps frames until the widget is in place. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value; after a failure the caller still
    // goes on with the part.
    static Ref<ShipPartWorldUI> PlacedPart() {
        const Ref<ShipPartWorldUI> part = MakePart();
        EXPECT_TRUE(StepUntil([&part] { return part->IsPlaced(); }));
        return part;
    }

    // These three helpers go through Widget(), so they need a part that has been placed.
    // ActiveSelf reads the widget's own flag, whatever the state of its parents.
    static bool IsShown(const ShipPartWorldUI& part) { return part.Widget()->GetSceneObject().ActiveSelf(); }
    static float AlphaOf(const ShipPartWorldUI& part) { return part.Widget()->GetComponent<CanvasGroup>()->Alpha(); }
    static float ScaleOf(const ShipPartWorldUI& part) { return part.Widget()->GetTransform().LocalScale().x; }
};

TEST_F(ShipScreensTest, ACreateBeforeTheWidgetIsBuiltPlacesItOnceItIs) {
    const Ref<ShipPartWorldUI> part = MakePart();
    EXPECT_FALSE(part->IsPlaced());
    // Must be an ASSERT, because IsShown below dereferences the widget.
    ASSERT_TRUE(StepUntil([&part] { return part->IsPlaced(); }));
    EXPECT_TRUE(part->Widget());
    EXPECT_FALSE(IsShown(*part)) << "until it is shown";
    part->Show(false);
    EXPECT_TRUE(IsShown(*part));
}

TEST_F(ShipScreensTest, AHideWithoutCanvasGroupHidesAtOnce) {
    const Ref<ShipPartWorldUI> part = PlacedPart();
    part->Show(false);
    // Destroyed at once rather than at the end of the frame, so that the Hide on the next line
    // already finds no group to fade. No frame is stepped afterwards: although an animated hide is
    // requested, the widget has to be inactive on return.
    DestroyImmediate(part->Widget()->GetComponent<CanvasGroup>());
    part->Hide(true);
    EXPECT_FALSE(IsShown(*part));
}

TEST_F(ShipScreensTest, AShowAfterAnAnimatedHideShowsTheWidgetWhole) {
    const Ref<ShipPartWorldUI> part = PlacedPart();
    part->Show(false);
    part->Hide(true);
    // Half a second outlasts the hide animation, which the ASSERT confirms. The unanimated Show
    // must then restore alpha and scale itself, as no animation runs to bring them back to 1.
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
        // A tenth of a second lands inside the fade, which the test above shows to be over by half
        // a second. The longer wait after Show gives a fade that was not stopped the time to
        // deactivate the widget, so a leftover one would be caught here.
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
    // Inactive children are included because the widget stays hidden until Show is called, which
    // this test never does.
    const Ref<ShipWorldUIGameItemView> view =
        part->Widget()->GetComponentInChildren<ShipWorldUIGameItemView>(EInactive::Include);
    ASSERT_TRUE(view);
    const Shared<InventoryItem> grinder = Owned("Grinder");
    view->SetModel(grinder);
    EXPECT_NE(view->ShownState(), ShipWorldUIGameItemView::EItemState::NeedCollect);
    // The confirmed levels are optional in the profile, so the map has to be created before an
    // entry can be written through the dereference.
    Profile().ConfirmedInventoryItemLevels.emplace();
    (*Profile().ConfirmedInventoryItemLevels)[grinder->ItemId().Id] = 0;
    // The order matters: the confirmed level is written, the item compares itself with the
    // profile, and SetModel is then called again with the same item so that the view works out its
    // state anew.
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
    // One view and one item serve both rounds, so the upgrade check and SetModel are repeated
    // after the toggle changes and before the click.
    for (const bool introductions : {true, false}) {
        GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction = introductions;
        grinder->CheckUnconfirmedUpgrade(&Profile());
        view->SetModel(grinder);
        view->OnCollectItemClicked();
        const auto shown = [] {
            return MenuParts::IsShown<IntroTrapZombieScreen>() || MenuParts::IsShown<RewardsMenu>();
        };
        // Waits for either screen, so that the wrong one appearing fails at the two expectations
        // below instead of running out the wait.
        ASSERT_TRUE(StepUntil(shown)) << introductions;
        EXPECT_EQ(MenuParts::IsShown<IntroTrapZombieScreen>(), introductions);
        EXPECT_EQ(MenuParts::IsShown<RewardsMenu>(), !introductions);
        // Both are closed whichever one opened, and the two seconds let it go away; a screen left
        // over would satisfy the wait of the second round immediately.
        IntroTrapZombieScreen::CloseMenu();
        RewardsMenu::CloseMenu();
        StepSeconds(2);
    }
}

TEST_F(ShipScreensTest, TheTutorialCampsOfferNoPartAtFirstAndThenOnlyTheNamedOne) {
    // The sample's one part stands in for the bridge here.
    ShipPartsCollection::Instance()->Bridge = Weak("Assets/GameDesign/GameItems/ShipParts/Workbench.asset");
    struct Case {
        std::string Mission;
        std::string Variation;
        bool IsOffered;
    };
    // Camp 2 offers the bridge just in the variation ending in 02; with 03 the same part is
    // refused. Camps 1 and 3 refuse it, while a mission that is not a tutorial camp offers it
    // under the same Beach_Open variation.
    const Case cases[] = {
        {"Island_Tutorial_PlayerCamp_1", "Beach_Open", false},
        {"Island_Tutorial_PlayerCamp_2", "Tutorial_Camp_TutorialBuildPart02", true},
        {"Island_Tutorial_PlayerCamp_2", "Tutorial_Camp_TutorialBuildPart03", false},
        {"Island_Tutorial_PlayerCamp_3", "Beach_Open", false},
        {"Mission_Camp_Tide", "Beach_Open", true},
    };
    for (const Case& test : cases) {
        Level.Mission->SetName(test.Mission);
        LevelInstance::Instance()->ActiveVariation->Name = test.Variation;
        // MakePart is used because PlacedPart would report a failure for a part that never gets
        // placed. The mission and variation names are set first, as the part starts up under them.
        const Ref<ShipPartWorldUI> part = MakePart();
        // Taken now, since a refused part is gone after the steps and can no longer lead to its
        // object.
        const Ref<SceneObject> object = &part->GetSceneObject();
        Step(3);
        // A Ref turns false once its component is destroyed. A refused part loses both the widget
        // component and the ShipItem, but its scene object remains and is removed below.
        EXPECT_EQ(static_cast<bool>(part), test.IsOffered) << test.Mission << " " << test.Variation;
        EXPECT_EQ(static_cast<bool>(object->GetComponent<ShipItem>()), test.IsOffered);
        // Destroy takes effect as the frame advances, so a step follows before the next case makes
        // its own part.
        Destroy(object);
        Step();
    }
}

TEST_F(ShipScreensTest, EachShipMenuListsOnlyItsKindWithoutTheBarricadeCabinAndHull) {
    Merge(Json::Object(
        {{"inventoryItems", Json::Array({Item("Workbench", 1), Item("Grinder", 0), Item("Barricade", 0),
                                         Item("Turret", 0), Item("Firebomb", 2), Item("Healthpack", 1)})}}));
    // The emptiness check is needed because all_of is true for an empty range, which would let a
    // menu that lists nothing pass.
    const auto only = [](const std::vector<Shared<InventoryItem>>& items, EItemType type) {
        return !items.empty() &&
               std::ranges::all_of(items, [type](const Shared<InventoryItem>& item) { return item->Type() == type; });
    };
    const std::vector<Shared<InventoryItem>> traps =
        SceneObject::Create("Foundry")->AddComponent<ShipTrapsMenu>()->ListedItems();
    EXPECT_TRUE(only(traps, EItemType::Trap));
    EXPECT_TRUE(std::ranges::none_of(traps, [](const Shared<InventoryItem>& item) {
        return item->ConfigId == IdOf("Barricade");
    })) << "the design names the barricade, which the foundry does not list";
    EXPECT_TRUE(only(SceneObject::Create("Laboratory")->AddComponent<ShipConsumablesMenu>()->ListedItems(),
                     EItemType::Consumable));

    const Ref<ShipModulesMenu> bridge = SceneObject::Create("Bridge")->AddComponent<ShipModulesMenu>();
    EXPECT_TRUE(bridge->ListedItems().empty()) << "while ship parts are switched off";
    // The toggle disables, so false switches ship parts on. The same bridge menu is asked again,
    // which means ListedItems has to read the toggle on every call.
    GlobalFeatureToggleConfig::Instance()->FeatureToggleDisableShipParts = false;
    EXPECT_TRUE(only(bridge->ListedItems(), EItemType::ShipPart));
    // The sample's one part stands in for the cabin and then for the hull.
    const WeakAssetReference workbench = Weak("Assets/GameDesign/GameItems/ShipParts/Workbench.asset");
    // Goes through the two slots by pointer to member. Cabin is emptied again before Hull is
    // filled, so an empty list in the second round is due to Hull and not to a leftover Cabin.
    for (WeakAssetReference ShipPartsCollection::* left : {&ShipPartsCollection::Cabin, &ShipPartsCollection::Hull}) {
        ShipPartsCollection::Instance().Get()->*left = workbench;
        EXPECT_TRUE(bridge->ListedItems().empty());
        ShipPartsCollection::Instance().Get()->*left = WeakAssetReference();
    }
}

TEST_F(ShipScreensTest, OutsideATutorialARowThatWasGreyedOutCanBeTappedAgain) {
    const Ref<SceneObject> object = SceneObject::Create("Row");
    const Ref<UIButton> button = object->AddComponent<UIButton>();
    const Ref<ShipUnlockListElement> row = object->AddComponent<ShipUnlockListElement>();
    // Greyed out first, so that the final check can only pass if SetModelFromList switches the
    // button back on.
    button->SetInteractable(false);
    row->SetModelFromList(Owned("Grinder"));
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ShipScreensTest, AnOwnedPartGetsAHiddenButtonThatFollowsItsPivot) {
    const Ref<ShipController> ship = FindObjectOfType<ShipController>();
    ASSERT_TRUE(ship);
    // Init comes before the lookup in the container and before any button is set up.
    ship->Init();
    const Ref<Transform> bench = ship->ShipObjectsContainer->Find("Workbench");
    ASSERT_TRUE(bench);
    // The bench is a real object here and just the identifier is unknown, so the refusal must come
    // from the inventory lookup.
    ship->SetupShipPartButton(GameItemConfigIdentifier("no such part"), &bench->GetSceneObject(), bench);
    EXPECT_TRUE(ship->ShipPartButtons().empty()) << "not a part that the player owns";

    ship->SetupShipPartButton(IdOf("Workbench"), &bench->GetSceneObject(), bench);
    ASSERT_EQ(ship->ShipPartButtons().size(), 1u);
    const Ref<ShipPartButton> button = ship->ShipPartButtons().front();
    EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
    // The button keeps the pivot for its position and the bench itself as the object it stands
    // for; the two are separate fields and are checked separately.
    EXPECT_EQ(button->targetTr, ship->GetShipPartPivotTransform(bench->GetSceneObject()));
    EXPECT_EQ(button->targetObj, &bench->GetSceneObject());
    EXPECT_EQ(button->controller, ship);
    ASSERT_TRUE(button->Icon);
    EXPECT_TRUE(button->Icon->GetSprite());
    // The button is created inactive, so it has to be switched on before its per-frame update can
    // fill targetPos.
    button->GetSceneObject().SetActive(true);
    Step(2);
    EXPECT_EQ(button->targetPos, bench->Position());
}

// With an edge at 960, a button at -860 has 960 - 860 = 100 units left, and 100 / 200 = 0.5; at
// 910 it has 50 left, giving 0.25. At 0 the quotient would be 4.8 and is capped at 1. The sign of
// the position does not matter. No level is needed, so this uses a plain TEST.
TEST(ShipPartButtonTest, TheButtonFadesOverTheLastTwoHundredUnitsBeforeAnEdge) {
    EXPECT_FLOAT_EQ(ShipPartButton::EdgeFade(-860, 960), 0.5f);
    EXPECT_FLOAT_EQ(ShipPartButton::EdgeFade(0, 960), 1.0f);
    EXPECT_FLOAT_EQ(ShipPartButton::EdgeFade(910, 960), 0.25f);
}

} // namespace
} // namespace Vantreel
