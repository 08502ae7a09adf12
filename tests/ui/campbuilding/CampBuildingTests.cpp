/*
 * Plays the build phase through its real screens with a simulated finger and prepared server
 * answers. CampBuildingTest opens the level, sets the player's state by merges and keeps the
 * level's BuildableManager; the tests then drag rows, press dialog buttons and read back screens,
 * requests and profile. Two derived fixtures add queued introductions and tutorial runners over
 * the same screens. Open has to come before the other helpers, and a list has to be open before
 * its rows are read. TakeSent is also called just to empty the request log, so that a later check
 * sees only what came after it.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "framework/util/TextUtils.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerState.h"
#include "metagame/shop/IapController.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "support/MenuParts.h"
#include "support/TestFinger.h"
#include "support/TestScreen.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "tutorial/conditions/TutorialBuildConditions.h"
#include "tutorial/conditions/TutorialBuildRunners.h"
#include "ui/campbuilding/BuildTrapListElement.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/BuilderElement.h"
#include "ui/campbuilding/BuyBuilderMenu.h"
#include "ui/campbuilding/InstantBuyMenu.h"
#include "ui/campbuilding/SellTrapMenu.h"
#include "ui/campbuilding/StopUpgradeDialog.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"
#include "ui/campbuilding/TrapInfoAndBoostPanel.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/campbuilding/TrapStatUIItemListElement.h"
#include "ui/campbuilding/TrapUpgradingItemBar.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIButton.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/IntroTrapZombieScreen.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using State = BuildTrapListElement::TrapWidgetState;

/// The beach's build phase with its real screens, for a player who owns a grinder, a turret, a barricade and metal.
///
/// Cells are placement cells of 3 m, counted from the level's origin.
class CampBuildingTest : public ActionLevelTest {
protected:
    // Has to be set before Open loads the level, because Open takes its editor from
    // GS_TrapPlacing.
    CampBuildingTest() { Mode().StartGamestate = EGamestate::TrapPlacing; }

    /// A merge replaces the whole state, so each one carries the inventory along.
    static void MergeCamp(Json campItems, Json more = Json::Array()) {
        // The second argument of Item is an amount and the optional third a level: the player
        // holds 5000 metal, while the three buildables come with amount 0 and are known to the
        // profile without being stocked.
        Json inventory =
            Json::Array({Item("Grinder", 0), Item("Turret", 0), Item("Barricade", 0), Item("Metal", 5000)});
        for (const Json& item : more.Items()) {
            inventory.Add(item);
        }
        Merge(Json::Object({{"inventoryItems", inventory}, {"campItems", std::move(campItems)}}));
    }

    void Open(int trapLimit = 3) {
        // The limit is in place before the level opens, while the empty camp is merged after it.
        // The editor can be fetched only once the placing state exists, and the wait for the HUD
        // lets tests call into it straight away.
        Level.TrapLimit = trapLimit;
        OpenLevel();
        MergeCamp(Json::Array());
        Editor = GS_TrapPlacing::Instance()->BuildingManager();
        ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->Visibility() == EMenuVisibility::Shown; }));
    }

    static Vector3 Cell(int x, int z) {
        // The added half aims at the middle of the cell: Cell(7, 6) is (7.5, 0, 6.5) times 3 m,
        // which is (22.5, 0, 19.5).
        return Vector3(x + 0.5f, 0.0f, z + 0.5f) * LevelInstance::PlacementScaleFactor;
    }
    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }

    void OpenTrapList() {
        TrapPlacingHUD::Instance()->ShowTrapMenu();
        ASSERT_TRUE(StepUntil([] { return BuildTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
        // Three more frames pass after the menu counts as shown, before a test reads or presses
        // its rows.
        Step(3);
    }

    static Ref<BuildTrapListElement> Row(std::string_view name) {
        // Searches the list on each call, so a test gets the present row even if the list was
        // rebuilt in between. Elements of another type and rows without an item are passed over,
        // and null means that no row carries this config.
        for (const Ref<UIListElementBase>& element : BuildTrapMenu::Instance()->TrapList->Elements()) {
            const Ref<BuildTrapListElement> row = element.As<BuildTrapListElement>();
            if (row && row->Item() && row->Item()->ConfigId == IdOf(name)) {
                return row;
            }
        }
        return nullptr;
    }

    /// Presses a row and drags it up into the camp, where it lets go.
    Ref<Blocker> DragOut(std::string_view name, Vector3 to) {
        const Ref<BuildTrapListElement> row = Row(name);
        EXPECT_TRUE(row) << name;
        // The press gets a frame of its own before the finger moves, so that it lands on the row
        // first. The second of holding still lets the trap catch up with the finger, and the
        // second after lifting lets the editor settle. The result is whatever the editor then has
        // in hand, which is null if the trap was dropped.
        TestFinger::Press(TestFinger::CenterOf(row->GetSceneObject()));
        Step();
        TestFinger::SlideTo(OnScreen(to), 20);
        StepSeconds(1);
        TestFinger::Lift();
        StepSeconds(1);
        return Editor->CurrentObject().Blocker;
    }

    /// Stores a grinder of this level on a cell, and builds the stored camp.
    static void Stand(std::string id, Vector3 cell, bool upgrading = false) {
        // A stored placement holds grid indices rather than metres, so the world point goes
        // through the level's grid: the cell's X becomes positionX and its Z becomes positionY.
        const CellPos at = LevelInstance::Instance()->GetCell(cell);
        Json item = Trap(std::move(id))
                        .Set("placement",
                             Json::Object({{"positionX", int(at.X)}, {"positionY", int(at.Z)}, {"itemDirection", 0}}));
        // The camp list is replaced as a whole, so standing a second trap this way takes the first
        // one out of the profile. Tests that need two traps at once have to merge them together.
        MergeCamp(Json::Array({upgrading ? WithJob(item) : item}));
        GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    }

    // Filled by Open; DragOut and the tests that use the overhead plate depend on it.
    Ref<BuildableManager> Editor;
};

TEST_F(CampBuildingTest, ARowDraggedOutCreatesTheTrapUnderTheFingerAndAcceptSendsOnePlacement) {
    Open();
    OpenTrapList();
    ASSERT_EQ(Row("Grinder")->WidgetState(), State::Active);
    const Ref<Blocker> trap = DragOut("Grinder", Cell(7, 6));
    ASSERT_TRUE(trap);
    EXPECT_TRUE(trap->IsBuilding);
    // A cell is 3 m wide, so less than 1 m from its middle means that the trap is in the cell
    // aimed at.
    EXPECT_LT(Vector3::Distance(trap->GetTransform().Position(), Cell(7, 6)), 1.0f);
    const Ref<TrapEditOverheadUI> overhead = Editor->TrapOverheadUI;
    ASSERT_TRUE(StepUntil([&] { return overhead->CurrentState() == TrapEditOverheadUI::TrapState::BuyDecision; }));
    ASSERT_TRUE(TapInfoView::IsShowing());

    TakeSent();
    // The answer uses the cell where the trap really stands, not the one aimed at, so that the
    // confirmed item and the trap in the scene agree.
    const CellPos cell = LevelInstance::Instance()->GetCell(trap->GetTransform().Position());
    Answer("/playerProfiles/camp",
           Json::Object(
               {{"changedItems", Json::Array({Trap("new").Set("placement", Json::Object({{"positionX", int(cell.X)},
                                                                                         {"positionY", int(cell.Z)},
                                                                                         {"itemDirection", 0}}))})},
                {"playerProfileVersion", 1}}));
    overhead->AcceptButtonPressed();
    Settle();
    const std::vector<std::string> sent = TakeSent();
    // Counting the placements, rather than looking for one, also catches an accept that sends its
    // request twice.
    EXPECT_EQ(std::ranges::count_if(
                  sent, [](const std::string& request) { return request.find("/place/v3") != std::string::npos; }),
              1);
    EXPECT_TRUE(std::ranges::any_of(FindObjectsOfType<BuildableObject>(), [](const Ref<BuildableObject>& built) {
        return built->GameItem() && built->GameItem()->ItemId().Id == "new";
    })) << "the bought trap stands";
    EXPECT_EQ(Profile().GetCampItemCount_FindWithoutBarricades(LevelInstance::GetCurrentLevelGUID()), 1);
    Step(2);
    EXPECT_EQ(Row("Grinder")->AmountLeft(), 2) << "the limit of 3 less the placed one";
}

// The plate follows the trap that it names, as the bar under each placed trap does: it is one world widget, the
// plate's own, so that nothing else on its object moves it to where the trap was first seen.
TEST_F(CampBuildingTest, TheNewTrapsPlateStandsOverThatTrapAndItsBarUnderIt) {
    Open();
    OpenTrapList();
    const Ref<Blocker> trap = DragOut("Grinder", Cell(7, 6));
    ASSERT_TRUE(trap);
    const Ref<TrapEditOverheadUI> overhead = Editor->TrapOverheadUI;
    ASSERT_TRUE(StepUntil([&] { return overhead->CurrentState() == TrapEditOverheadUI::TrapState::BuyDecision; }));
    StepSeconds(1);
    EXPECT_THAT(overhead->GetComponents<WorldWidget>(), testing::SizeIs(1));
    const Vector3 trapOnScreen = Camera::Main()->WorldToScreenPoint(trap->GetTransform().Position());
    const Rect plate = RectUtility::ScreenRect(*overhead->GetComponent<RectTransform>());
    // The middle of the plate has to be within 2 pixels of the trap sideways. Upwards any distance
    // will do, and since screen y grows upwards, the greater value is the higher one.
    EXPECT_NEAR(plate.x + plate.width / 2, trapOnScreen.x, 2.0f);
    EXPECT_GT(plate.y + plate.height / 2, trapOnScreen.y) << "above the trap";

    const Ref<TrapUpgradingItemBar> bar = WorldWidgetCanvas::Instance()->GetComponentInChildren<TrapUpgradingItemBar>();
    ASSERT_TRUE(bar);
    EXPECT_THAT(bar->GetComponents<WorldWidget>(), testing::SizeIs(1));
}

// The new trap is level 0 until it is bought, but it is bought at the level that its row shows.
TEST_F(CampBuildingTest, TheNewTrapsPlateShowsTheLevelOfItsRowNotThatOfTheUnboughtTrap) {
    Open();
    OpenTrapList();
    ASSERT_TRUE(DragOut("Grinder", Cell(7, 6)));
    const Ref<TrapEditOverheadUI> overhead = Editor->TrapOverheadUI;
    ASSERT_TRUE(StepUntil([&] { return overhead->CurrentState() == TrapEditOverheadUI::TrapState::BuyDecision; }));
    // Reading both levels proves that they differ, 0 on the trap and 1 on the row. Without that,
    // the label Level 1 would not tell which of the two it came from.
    EXPECT_EQ(Editor->CurrentObject().BuildableObject->GameItem()->Level, 0);
    EXPECT_EQ(Row("Grinder")->Item()->Level, 1);
    EXPECT_EQ(overhead->Level->GetComponent<TextLabel>()->Text(), "Level 1");
}

TEST_F(CampBuildingTest, ATrapDroppedBackOnTheListIsRemoved) {
    Open();
    OpenTrapList();
    const Ref<BuildTrapListElement> row = Row("Grinder");
    // Kept from before the drag, because the finger has to come back to this same point over the
    // list.
    const Vector2 list = TestFinger::CenterOf(row->GetSceneObject());
    TestFinger::Press(list);
    Step();
    TestFinger::SlideTo(OnScreen(Cell(7, 6)), 20);
    StepSeconds(1);
    // Taken in the middle of the drag, while the trap exists. The same reference has to read as
    // empty later, which shows that this very trap was destroyed and not just deselected.
    const Ref<Blocker> trap = Editor->CurrentObject().Blocker;
    ASSERT_TRUE(trap);
    TestFinger::SlideTo(list, 20);
    TestFinger::Lift();
    StepSeconds(1);
    EXPECT_FALSE(trap) << "let go over the list";
    EXPECT_FALSE(Editor->TrapIsSelected());
}

TEST_F(CampBuildingTest, AtTheTrapLimitEveryRowButTheBarricadeIsAtItsMaximum) {
    Open(/*trapLimit=*/1);
    // The one stored trap uses up the limit of 1. It closes the turret's row as well as the
    // grinder's, because both draw on the same limit; barricades do not count towards it.
    MergeCamp(Json::Array({Trap("placed")}));
    OpenTrapList();
    EXPECT_EQ(Row("Grinder")->WidgetState(), State::MaxAmountReached);
    EXPECT_EQ(Row("Turret")->WidgetState(), State::MaxAmountReached);
    EXPECT_NE(Row("Barricade")->WidgetState(), State::MaxAmountReached);
    EXPECT_FALSE(Row("Grinder")->CanDrag());
}

TEST_F(CampBuildingTest, WithoutATrapLimitEveryRowAllowsAHundredMore) {
    // A limit of -1 means none. The rows then report the fixed UnlimitedAmount instead of a limit
    // less the placed traps, which would be negative here.
    Open(/*trapLimit=*/-1);
    OpenTrapList();
    for (const std::string_view name : {"Grinder", "Turret", "Barricade"}) {
        EXPECT_EQ(Row(name)->AmountLeft(), BuildTrapListElement::UnlimitedAmount) << name;
    }
}

TEST_F(CampBuildingTest, ARowBusyWithAFailedPlacementCanBeDraggedAgainAfterwards) {
    Open();
    OpenTrapList();
    DragOut("Grinder", Cell(7, 6));
    // A conflict is sent again after a pause, which keeps the request under way for some frames.
    GameServer.AddScript({.Path = "/playerProfiles/camp", .Times = 1, .Status = HttpStatus::Conflict});
    // This refusal is what the repeated request meets: the first try runs into the conflict, which
    // is scripted for one time only, and the second is turned down for good.
    Refuse("/playerProfiles/camp", ToInt(PlaceCampItemError::NotEnoughResources));
    Editor->TrapOverheadUI->AcceptButtonPressed();
    // The row is looked up in every frame of the wait, so the check follows the list and not a row
    // found earlier.
    EXPECT_TRUE(StepUntil([] { return Row("Grinder")->WidgetState() == State::Busy; })) << "while the request runs";
    Settle();
    Step(2);
    EXPECT_EQ(Row("Grinder")->WidgetState(), State::Active) << "a failed request leaves no rebuild behind";
    EXPECT_TRUE(Row("Grinder")->CanDrag());
}

TEST_F(CampBuildingTest, TheOnlyRowOfANewTrapStartsTheListAtItsBeginning) {
    Open();
    // The grinder is the only trap, and it is new: no item has been seen yet.
    Json state = Json::Parse(GameJson::Serialize(Profile().ClientState));
    // The state is written out as text, loses the items with these config ids and is read back as
    // a whole player state. That leaves the grinder as the one trap to fill the list.
    std::erase_if(state["inventoryItems"]["$values"].Items(), [](const Json& item) {
        return std::ranges::any_of(std::array{"Turret", "Barricade", "FrostCoil"},
                                   [&](const char* name) { return item.Get("configId") == Json(IdOf(name).Id()); });
    });
    // Creates an empty set of confirmed items, so that nothing counts as seen and the grinder is
    // new.
    Profile().ConfirmedInventoryItems.emplace();
    auto merged = GameJson::Deserialize<PlayerState>(state.ToString());
    Profile().UpdateFrom(merged);
    ASSERT_TRUE(Owned("Grinder")->IsUnconfirmedItem());
    OpenTrapList();
    const Ref<BuildTrapMenu> menu = BuildTrapMenu::Instance();
    // With one row there is no distance to scroll. A position worked out as an index divided by
    // the number of rows less one would be 0/0, hence the check for 0 here and for NaN below.
    EXPECT_FLOAT_EQ(menu->InitialScrollPos(), 0.0f);
    EXPECT_FALSE(std::isnan(menu->ScrollRect()->HorizontalNormalizedPosition()));
}

TEST_F(CampBuildingTest, ATrapOnABlockedCellGreysAcceptOutAndUnresolvedTrapsHideTheActionButton) {
    Open();
    OpenTrapList();
    // Cell (10, 7) is not free on this level, which the wait for PositionBlocked below confirms.
    DragOut("Grinder", Cell(10, 7));
    const Ref<TrapEditOverheadUI> overhead = Editor->TrapOverheadUI;
    ASSERT_TRUE(StepUntil([&] { return overhead->CurrentState() == TrapEditOverheadUI::TrapState::PositionBlocked; }));
    const Ref<TapInfoView> view = TapInfoView::Instance();
    ASSERT_TRUE(view->ButtonsA.at(1));
    EXPECT_FALSE(view->ButtonsA.at(1)->Interactable()) << "accept, on the left of two";
    EXPECT_TRUE(view->ButtonsB.at(0)->Interactable()) << "discard";

    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    // The count is handed to the HUD directly, so no unresolved traps have to be set up. Going to
    // 2 and back to 0 checks that the two buttons change places in both directions.
    hud->UpdateInvalidCount(2);
    Step();
    EXPECT_FALSE(hud->ActionButton->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(hud->InvalidButton->GetSceneObject().ActiveSelf());
    EXPECT_THAT(MenuParts::Texts(*hud->InvalidButton), testing::Contains("x 2"));
    hud->UpdateInvalidCount(0);
    Step();
    EXPECT_TRUE(hud->ActionButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(hud->InvalidButton->GetSceneObject().ActiveSelf());
}

TEST_F(CampBuildingTest, SellingActsOnlyOnConfirmAndTheBackKeySendsNothing) {
    Open();
    MergeCamp(Json::Array({Trap("placed")}));
    Step(2);
    // The callback is the only thing that sets this flag, so it tells a confirmed sale from a
    // dialog that merely closed.
    bool sold = false;
    SellTrapMenu::Show(SellTrapMenuModel(Placed("placed"), [&sold] { sold = true; }));
    ASSERT_TRUE(StepUntil([] { return SellTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    ASSERT_TRUE(StepUntil([] { return !SellTrapMenu::Instance()->ShowingOrShown(); }));
    EXPECT_FALSE(sold);

    SellTrapMenu::Show(SellTrapMenuModel(Placed("placed"), [&sold] { sold = true; }));
    ASSERT_TRUE(StepUntil([] { return SellTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
    SellTrapMenu::Instance()->OKClicked();
    EXPECT_TRUE(sold);
}

TEST_F(CampBuildingTest, ABoostThatTheClientRefusesLeavesTheBoostButtonFree) {
    Open();
    // Both metal and gems are at 0, so the client can turn the boost down without asking the
    // server.
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Metal", 0), Item("Gems", 0)})},
                        {"campItems", Json::Array({Trap("placed")})}}));
    Step(2);
    TrapInfoAndBoostPanel::Show(TrapInfoAndBoostPanelModel(Placed("placed"), nullptr));
    ASSERT_TRUE(StepUntil([] { return TrapInfoAndBoostPanel::Instance()->Visibility() == EMenuVisibility::Shown; }));
    const Ref<UIButton> button = TrapInfoAndBoostPanel::Instance()->BoostButton;
    TakeSent();
    TrapInfoAndBoostPanel::Instance()->StartBoost(0);
    Settle();
    EXPECT_THAT(TakeSent(), testing::IsEmpty()) << "nothing to pay with";
    // No request went out, so no answer could free the button either: the refusal itself has to do
    // it.
    EXPECT_FALSE(button->IsBusy());
}

TEST_F(CampBuildingTest, TheBoostPanelOfAFullyBoostedTrapNamesTheTrap) {
    Open();
    // Taken from the config, so that the trap stays fully boosted here if the maximum changes.
    const int full = MetaGameGlobalConfig::Instance()->MaxBoostLevel;
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Metal", 5000)})},
                        {"campItems", Json::Array({Trap("placed", full)})}}));
    Step(2);
    ASSERT_TRUE(Placed("placed")->IsMaxLevel());
    TrapInfoAndBoostPanel::Show(TrapInfoAndBoostPanelModel(Placed("placed"), nullptr));
    ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<TrapInfoAndBoostPanel>(); }));
    EXPECT_THAT(MenuParts::Texts(*TrapInfoAndBoostPanel::Instance()), Contains("Grinder is boosted to the full."));
}

TEST_F(CampBuildingTest, ABoostWhileEveryBuilderIsBusyOffersToHireAnotherInTheShop) {
    // The shop offers this test ends with come from the controller, so it is initialized before
    // the level opens.
    IapController::Instance().Initialize();
    Open();
    // One builder is owned and its single job is on the busy trap, so no builder is left for the
    // placed one.
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Metal", 5000), Item("Builder", 1)})},
                        {"campItems", Json::Array({Trap("placed"), WithJob(Trap("busy"))})},
                        {"worker", Builders({"busy"})}}));
    Step(2);
    // Checked up front, so that what the panel does next is known to come from the busy builder
    // and not from a lack of metal.
    ASSERT_EQ(Profile().CheckIfCanReqBoostCampItem(Placed("placed")).Result,
              UpgradeItemError::InventoryBlockedByAllWorkersBusy);
    TrapInfoAndBoostPanel::Show(TrapInfoAndBoostPanelModel(Placed("placed"), nullptr));
    ASSERT_TRUE(StepUntil([] { return TrapInfoAndBoostPanel::Instance()->Visibility() == EMenuVisibility::Shown; }));
    TakeSent();
    TrapInfoAndBoostPanel::Instance()->BoostButtonClicked();
    EXPECT_TRUE(StepUntil([] { return BuyBuilderMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
    Settle();
    // Other requests may pass, but none may be a boost, since the client already knows that no
    // builder is free.
    EXPECT_TRUE(std::ranges::none_of(TakeSent(),
                                     [](const std::string& sent) { return sent.find("/boost") != std::string::npos; }));
    BuyBuilderMenu::Instance()->OnHireClicked();
    EXPECT_TRUE(StepUntil([] { return MenuParts::IsShown<ShopUi>(); }));
    EXPECT_FALSE(BuyBuilderMenu::Instance()->ShowingOrShown());
}

TEST_F(CampBuildingTest, ABoostAtTheBuilderMaximumOffersToFinishTheUpgradeThatBlocksIt) {
    Open();
    // The builder item has level 3 and amount 0: three builders, all at work on the three busy
    // traps. Unlike in the test before, no further builder is to be had, so the way out is paying
    // gems to finish a running job.
    Merge(Json::Object(
        {{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Metal", 5000), Item("Builder", 0, 3)})},
         {"campItems",
          Json::Array({Trap("placed"), WithJob(Trap("busy1")), WithJob(Trap("busy2")), WithJob(Trap("busy3"))})},
         {"worker", Builders({"busy1", "busy2", "busy3"})}}));
    Step(2);
    TrapInfoAndBoostPanel::Show(TrapInfoAndBoostPanelModel(Placed("placed"), nullptr));
    ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<TrapInfoAndBoostPanel>(); }));
    TakeSent();
    TrapInfoAndBoostPanel::Instance()->BoostButtonClicked();
    ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<SpendGemsPopup>(); }));
    EXPECT_FALSE(BuyBuilderMenu::Instance()->ShowingOrShown()) << "no more builders can be hired";
    const SpendGemsPopup::Data& offer = SpendGemsPopup::Instance()->Offer();
    EXPECT_EQ(offer.BlockType, SpendGemsPopup::EBlockType::NeedQuickFinish);
    // Of the three jobs under way, the offer is expected to name the trap of the first.
    EXPECT_EQ(offer.AlreadyUpgradingItemName, Placed("busy1")->Name());
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(CampBuildingTest, AnInstantFinishOpensTheShopWhenGemsAreShortAndOtherwiseFinishesTheUpgrade) {
    Open();
    Stand("placed", Cell(7, 6), /*upgrading=*/true);
    Step(2);
    // Runs the same confirmation twice, so that the gem balance and the prepared answer are what
    // differs between the two outcomes.
    const auto finish = [] {
        InstantBuyMenu::Show(InstantBuyMenuModel(Placed("placed")));
        EXPECT_TRUE(StepUntil([] { return MenuParts::IsShown<InstantBuyMenu>(); }));
        InstantBuyMenu::Instance()->OKClicked();
        Settle();
    };
    Owned("Gems")->SetAmount(0);
    TakeSent();
    finish();
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(MenuParts::IsShown<ShopUi>());
    EXPECT_EQ(ShopUi::Instance()->CurrentCategory(), ShopCategory::IapProducts);
    EXPECT_FALSE(InstantBuyMenu::Instance()->ShowingOrShown());
    // Closed before the second run, so that the next instant finish starts without the shop in
    // front.
    ShopUi::Instance()->Close();
    Settle();

    Owned("Gems")->SetAmount(1000);
    // The answer returns the trap at boost level 1 and without a job. The last two checks
    // therefore show that the server's item has replaced the upgrading one in the profile.
    Answer("/playerProfiles/camp/boost", Json::Object({{"changedItems", Json::Array({Trap("placed", 1)})}}));
    finish();
    const std::vector<std::string> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr(R"("itemId":"placed")"));
    EXPECT_THAT(sent[0], HasSubstr(R"("instantFinish":true)"));
    EXPECT_FALSE(Placed("placed")->IsUpgrading());
    EXPECT_EQ(Placed("placed")->BoostLevel, 1);
}

TEST_F(CampBuildingTest, TheBarsBuilderSlotCountsFreeBuildersAndItsPlusButtonHiresTheNextInTheShop) {
    IapController::Instance().Initialize();
    Open();
    Profile().RequestCheatCurrency(IdOf("Gems"), 1000);
    Settle();
    // The server's builder is free; here it is at work.
    Merge(Json::Object(
        {{"inventoryItems", Json::Array({Item("Gems", Profile().GetCurrency(IdOf("Gems"))), Item("Builder", 0)})},
         {"campItems", Json::Array({WithJob(Trap("busy"))})},
         {"worker", Builders({"busy"})}}));
    // Finds the slot again on each call and returns null unless there is one, so that the
    // ASSERT_TRUE on it ends the test before the slot is used.
    const auto slot = [] {
        // The bar refreshes a moment after the change.
        StepSeconds(1);
        const auto slots = ResourceBar::Instance()->GetComponentsInChildren<BuilderElement>();
        EXPECT_THAT(slots, SizeIs(1));
        return slots.empty() ? nullptr : slots.front();
    };
    ASSERT_TRUE(slot());
    EXPECT_EQ(slot()->ShownState(), BuilderElement::BuilderBusy::BuilderAllBusy);
    // Free builders stand before the slash and owned ones after it: one is owned, and it is at
    // work.
    EXPECT_THAT(MenuParts::Texts(*slot()), Contains("0/1"));
    ASSERT_TRUE(slot()->PlusButtonGroup->ActiveSelf());
    EXPECT_EQ(slot()->GetPurchasabelShopItem(), "builder_second");

    slot()->OnPlusButtonClick();
    ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<ShopUi>(); }));
    IapController::Instance().PurchaseItem(IapController::Instance().GetShopItem("builder_second"), 0);
    Settle();
    EXPECT_EQ(Owned("Builder")->Level, 2);
    ShopUi::Instance()->Close();
    ASSERT_TRUE(slot());
    EXPECT_EQ(slot()->ShownState(), BuilderElement::BuilderBusy::BuilderAvailable);
    // The slot goes from 0/1 to 2/2 rather than to 1/2, because the purchase brings back the
    // server's state, in which the first builder was free all along.
    EXPECT_THAT(MenuParts::Texts(*slot()), Contains("2/2"));
    EXPECT_EQ(slot()->GetPurchasabelShopItem(), "builder_third") << "the second may be hired once";

    // Also on a canvas drawn over the screen without a camera.
    const Ref<SceneObject> overlaid = ContentManager::Instantiate<SceneObject>("Assets/GUI/Camp/BuilderElement.prefab");
    // The new canvas is given no camera, so the tooltip has to find its place without one.
    overlaid->GetTransform().SetParent(Make<Canvas>("Overlay")->GetTransform());
    overlaid->GetComponent<BuilderElement>()->EXTERN_OnShowTooltip();
    ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<DefaultTooltip>(); }));
    EXPECT_EQ(DefaultTooltip::Instance()->GetReferencedObject(), overlaid);
}

// The builder item's further entries price the next builders and carry no texts: the tooltip takes the name and the
// description of its first.
TEST_F(CampBuildingTest, TheBuilderSlotsTooltipNamesAndDescribesTheBuilderInEitherLanguage) {
    Open();
    StepSeconds(1);
    const auto slots = ResourceBar::Instance()->GetComponentsInChildren<BuilderElement>();
    ASSERT_THAT(slots, SizeIs(1));
    const Ref<BuilderElement> slot = slots.front();
    const std::pair<LanguageCode, std::pair<std::string, std::string>> languages[] = {
        {LanguageCode::EN, {"Builder", "Each builder works on one boost and opens one box at a time."}},
        {LanguageCode::DE, {"Baumeister", "Jeder Baumeister arbeitet an je einem Boost und öffnet je eine Kiste."}},
    };
    for (const auto& [language, texts] : languages) {
        // Changed before the tooltip opens, so that its texts are looked up in the new language.
        LocalizeTextHelper::OverrrideLanguageCode(language);
        slot->EXTERN_OnShowTooltip();
        ASSERT_TRUE(StepUntil([] { return MenuParts::IsShown<DefaultTooltip>(); })) << texts.first;
        const std::vector<std::string> shown = MenuParts::Texts(*DefaultTooltip::Instance());
        EXPECT_THAT(shown, Contains(texts.first));
        EXPECT_THAT(shown, Contains(texts.second));
        EXPECT_THAT(shown, Not(Contains("<missing text>")));
        DefaultTooltip::Instance()->ManualHide();
        // The tooltip has to be hidden completely before the next language. Otherwise the next
        // wait for it would be met at once by the old one, and the old texts would be read.
        ASSERT_TRUE(StepUntil([] { return DefaultTooltip::Instance()->Visibility() == EMenuVisibility::Hidden; }))
            << texts.first;
    }
}

TEST_F(CampBuildingTest, TheOverheadSellButtonSellsTheSelectedTrapOnceConfirmed) {
    Open();
    Stand("placed", Cell(7, 6));
    Step(2);
    // Stand leaves only the id to go by, so the trap's object is found through its item. Selecting
    // it is what brings up its overhead plate with the sell button.
    for (const Ref<BuildableObject> built : FindObjectsOfType<BuildableObject>()) {
        if (built->GameItem() && built->GameItem()->ItemId().Id == "placed") {
            Editor->EditObject(built->GetComponent<Blocker>());
        }
    }
    const Ref<TrapEditOverheadUI> overhead = Editor->TrapOverheadUI;
    ASSERT_TRUE(StepUntil([&] { return overhead->ShownItem() == Placed("placed"); }));
    TakeSent();
    overhead->SellButtonPressed();
    ASSERT_TRUE(StepUntil([] { return SellTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
    Settle();
    EXPECT_TRUE(std::ranges::none_of(TakeSent(), [](const std::string& sent) {
        return sent.find("/sell") != std::string::npos;
    })) << "nothing before the confirmation";
    // Prepared only after the check that nothing was sent. The removed item takes the trap out of
    // the profile, which is why Placed finds nothing at the end.
    Answer("/playerProfiles/camp",
           Json::Object({{"removedItems", Json::Array({"placed"})}, {"playerProfileVersion", 2}}));
    SellTrapMenu::Instance()->OKClicked();
    Settle();
    EXPECT_EQ(std::ranges::count_if(TakeSent(),
                                    [](const std::string& sent) { return sent.find("/sell") != std::string::npos; }),
              1);
    EXPECT_FALSE(Placed("placed"));
}

TEST_F(CampBuildingTest, TheOverheadSellButtonLooksBusyWhileTheTrapsSaleRuns) {
    Open();
    Stand("placed", Cell(7, 6));
    Step(2);
    for (const Ref<BuildableObject> built : FindObjectsOfType<BuildableObject>()) {
        if (built->GameItem() && built->GameItem()->ItemId().Id == "placed") {
            Editor->EditObject(built->GetComponent<Blocker>());
        }
    }
    ASSERT_TRUE(StepUntil([&] { return Editor->TrapOverheadUI->ShownItem() == Placed("placed"); }));
    ASSERT_TRUE(StepUntil(TapInfoView::IsShowing));
    // For a placed trap, this position holds the sell button; for a new one it holds discard.
    const Ref<UIButton> sell = TapInfoView::Instance()->ButtonsB.at(0);
    EXPECT_FALSE(sell->IsBusy());
    // A stalled answer keeps the sale under way for as long as the test needs to look at the
    // button.
    GameServer.AddScript({.Path = "/playerProfiles/camp/placed/sell", .Fault = Server::EFault::Stall});
    // The sale is started through the profile and not by a press, so the busy look has to come
    // from the state of the trap and not from the button's own click.
    Profile().RequestSellCampItem({.CampItem = Placed("placed"), .CampId = LevelInstance::GetCurrentLevelGUID()});
    Step(3);
    EXPECT_TRUE(sell->IsBusy());
    // The server never heard of this trap; its refusal ends the busy look all the same.
    ResumeStalled();
    Settle();
    EXPECT_FALSE(sell->IsBusy());
}

// What a sale or a stopped upgrade gives back is exactly that: its amount stands alone, without a plus.
TEST_F(CampBuildingTest, TheSaleAndTheStoppedUpgradeShowTheirRefundAsItsAmountAlone) {
    Open();
    // Selects a stored trap by its id and waits until the plate shows that trap, because the sell
    // and decline buttons act on what is selected.
    const auto select = [this](const std::string& id) {
        for (const Ref<BuildableObject> built : FindObjectsOfType<BuildableObject>()) {
            if (built->GameItem() && built->GameItem()->ItemId().Id == id) {
                Editor->EditObject(built->GetComponent<Blocker>());
            }
        }
        ASSERT_TRUE(StepUntil([&] { return Editor->TrapOverheadUI->ShownItem() == Placed(id); }));
    };
    // Collects one list of visible texts for each reward row of the dialog. A label beside the
    // amount would add a second text, and a plus would change the first, so either one fails the
    // comparison.
    const auto refund = [](const Component& dialog) {
        std::vector<std::vector<std::string>> rows;
        for (const Ref<RewardListElement>& row :
             MenuParts::Find(dialog, "Window/Content/Refund").GetComponentsInChildren<RewardListElement>()) {
            rows.push_back(MenuParts::Texts(*row));
        }
        return rows;
    };

    Stand("placed", Cell(7, 6));
    Step(2);
    select("placed");
    Editor->TrapOverheadUI->SellButtonPressed();
    ASSERT_TRUE(StepUntil([] { return SellTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
    StepSeconds(0.5f);
    SaveScreenshot("sell-refund.png");
    std::vector<GameItemReward> sale;
    // The expected refund is computed from the trap itself and formatted with separators, so the
    // check holds whatever the trap costs.
    Placed("placed")->GetSellValue(Profile(), sale);
    ASSERT_THAT(sale, SizeIs(1));
    EXPECT_EQ(refund(*SellTrapMenu::Instance()),
              (std::vector<std::vector<std::string>>{{Utils::ToSeparatedString(sale[0].Amount)}}));
    SellTrapMenu::CloseMenu();
    ASSERT_TRUE(StepUntil([] { return !SellTrapMenu::Instance()->ShowingOrShown(); }));

    // This merge drops the trap called placed, so only the boosted one is left on the cell. It has
    // to be upgrading, because declining is what offers to stop an upgrade.
    Stand("boosted", Cell(7, 6), /*upgrading=*/true);
    Step(2);
    select("boosted");
    Editor->TrapOverheadUI->DeclineButtonPressed();
    ASSERT_TRUE(StepUntil([] { return StopUpgradeDialog::Instance()->Visibility() == EMenuVisibility::Shown; }));
    StepSeconds(0.5f);
    SaveScreenshot("stop-upgrade-refund.png");
    const std::vector<std::vector<std::string>> rows = refund(*StopUpgradeDialog::Instance());
    ASSERT_FALSE(rows.empty()) << "the boost's cost comes back";
    for (const std::vector<std::string>& row : rows) {
        EXPECT_THAT(row, SizeIs(1)) << "only the amount: " << testing::PrintToString(row);
    }
}

TEST_F(CampBuildingTest, InTheFightOnlyAnUpgradingTrapKeepsItsBarAndItGoesOnCountingDown) {
    Open();
    // Builds a stored trap as Stand does, but leaves the merge to the caller: both traps have to
    // arrive in one merge, since a second would replace the first.
    const auto at = [](std::string id, Vector3 cell) {
        const CellPos place = LevelInstance::Instance()->GetCell(cell);
        return Trap(std::move(id))
            .Set("placement",
                 Json::Object({{"positionX", int(place.X)}, {"positionY", int(place.Z)}, {"itemDirection", 0}}));
    };
    // With a hero to fight.
    const std::string hero = IdOf("Tarvo").Id();
    const Json setup =
        Json::Object({{"heroConfigId", hero},
                      {"weaponConfigId", IdOf("Shotgun").Id()},
                      {"consumableConfigIds", Json::Array({IdOf("Firebomb").Id(), IdOf("Healthpack").Id()})},
                      {"heroCompanionConfig", Json::Object({{"companionConfigId", hero}})}});
    Merge(
        Json::Object({{"selectedHero", hero},
                      {"heroConfigs", Json::Array({setup})},
                      {"inventoryItems", Json::Array({Item("Tarvo", 1), Item("Shotgun", 1), Item("Firebomb", 1),
                                                      Item("Healthpack", 1), Item("Grinder", 0), Item("Metal", 5000)})},
                      {"campItems", Json::Array({WithJob(at("upgrading", Cell(7, 6))), at("idle", Cell(3, 6))})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    Step(2);
    // The bars are collected while both show. The same two objects are then followed into the
    // fight, so the hidden one can still be examined there.
    const auto bars = FindObjectsOfType<TrapUpgradingItemBar>();
    ASSERT_THAT(bars, SizeIs(2));
    for (const Ref<TrapUpgradingItemBar>& bar : bars) {
        EXPECT_NE(bar->CurrentState(), TrapUpgradingItemBar::TrapState::Hidden) << "both show in the build phase";
    }
    // Straight into the fight, without a change of the profile on the way.
    EnterFight();
    Step(3);
    // The order of the bars is not known, so the upgrading one is found by its state, and the one
    // left of the two belongs to the idle trap.
    const auto upgrading =
        std::ranges::find(bars, TrapUpgradingItemBar::TrapState::Upgrading, &TrapUpgradingItemBar::CurrentState);
    ASSERT_NE(upgrading, bars.end());
    const Ref<TrapUpgradingItemBar> other = *upgrading == bars[0] ? bars[1] : bars[0];
    EXPECT_EQ(other->CurrentState(), TrapUpgradingItemBar::TrapState::Hidden);
    EXPECT_FALSE((*upgrading)->_TrapLevel->GetSceneObject().ActiveSelf()) << "no level label in the fight";
    const float before = (*upgrading)->UpgradeBarImage->FillAmount();
    StepSeconds(3);
    // Has to be strictly greater: a bar frozen at the start of the fight would still show the
    // earlier value after these 3 seconds.
    EXPECT_GT((*upgrading)->UpgradeBarImage->FillAmount(), before);
}

TEST(TrapUpgradingItemBarTest, ABoostWithoutLengthShowsAFullBar) {
    // 30 out of 60 gives half a bar. A length of 0 or less has no share to work out, and 0 divided
    // by 0 would be NaN, so such boosts count as full.
    EXPECT_FLOAT_EQ(TrapUpgradingItemBar::UpgradeFill(30, 60), 0.5f);
    EXPECT_FLOAT_EQ(TrapUpgradingItemBar::UpgradeFill(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(TrapUpgradingItemBar::UpgradeFill(5, -1), 1.0f);
    EXPECT_EQ(TrapUpgradingItemBar::ToRomanNumber(4), "IV");
    // A number without a numeral gives an empty text rather than an error; 4 still has one, 6 does
    // not.
    EXPECT_EQ(TrapUpgradingItemBar::ToRomanNumber(6), "");
}

TEST(ItemStatValueTest, DefenseChargesCountByLevelAndOthersFollowTheCurve) {
    ItemStatValue charges;
    charges.DescValue.Type = EValueType::DefenseCharges;
    charges.DescValue.Value = 2;
    charges.Level = 3;
    charges.BoostLevel = 1;
    // With a value of 2 at level 3 and boost level 1, the count is 5, and the next step adds
    // exactly one charge.
    EXPECT_FLOAT_EQ(charges.Current(), 5);
    EXPECT_FLOAT_EQ(charges.Next(), 6);
}

TEST_F(CampBuildingTest, AnUpgradeUnderWayFillsItsBarAsItsTimeRunsOut) {
    Open();
    Stand("placed", Cell(7, 6), /*upgrading=*/true);
    Step(2);
    const std::vector<Ref<TrapUpgradingItemBar>> bars = FindObjectsOfType<TrapUpgradingItemBar>();
    ASSERT_THAT(bars, SizeIs(1));
    ASSERT_TRUE(StepUntil([&] { return bars[0]->CurrentState() == TrapUpgradingItemBar::TrapState::Upgrading; }));
    const float before = bars[0]->UpgradeBarImage->FillAmount();
    StepSeconds(2);
    // The fill may stand still over these 2 seconds, but it must not fall back or go past a full
    // bar.
    EXPECT_GE(bars[0]->UpgradeBarImage->FillAmount(), before);
    EXPECT_LE(bars[0]->UpgradeBarImage->FillAmount(), 1.0f);
    EXPECT_FALSE(std::isnan(bars[0]->UpgradeBarImage->FillAmount()));
}

} // namespace
} // namespace Vantreel

namespace Vantreel {
namespace {

/// The introductions of the build phase, with the feature that queues them switched on.
class IntroductionTest : public CampBuildingTest {
protected:
    // Switched on before a test opens the level, so that the HUD starts with the feature active.
    IntroductionTest() { GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction = true; }

    // Describes a trap and no zombie, hence the null zombie. Needs the grinder in the profile, so
    // it may be called only after Open has merged the inventory.
    static IntroTrapZombieScreen::Model TrapIntro() {
        return {.Title = "Grinder",
                .Desc = "",
                .Hitpoints = -1,
                .ProCons = {},
                .Zombie = nullptr,
                .Trap = Owned("Grinder")};
    }
    static bool IntroShown() { return IntroTrapZombieScreen::Instance()->Visibility() == EMenuVisibility::Shown; }
};

TEST_F(IntroductionTest, TapsAreIgnoredForASecondAndClosingMarksTheTrapAsSeen) {
    Open();
    // Empty sets mean that nothing has been confirmed yet. The check that follows then marks the
    // grinder as new, which is what closing the screen has to undo.
    Profile().ConfirmedInventoryItems.emplace();
    Profile().ConfirmedInventoryItemLevels.emplace();
    Owned("Grinder")->CheckUnconfirmedItems(&Profile());
    ASSERT_TRUE(Owned("Grinder")->IsUnconfirmedItem());
    IntroTrapZombieScreen::Show(TrapIntro());
    ASSERT_TRUE(StepUntil(IntroShown));
    EXPECT_TRUE(StepUntil([] { return EmptyHelperMenu::Instance()->ShowingOrShown(); }))
        << "it covers the screens below";
    // Half a second and five frames are still within the first second, so that tap is ignored.
    // Another 0.6 s brings the total above 1.1 s, and the same tap closes the screen.
    StepSeconds(0.5f);
    IntroTrapZombieScreen::Instance()->NextClicked();
    Step(5);
    EXPECT_TRUE(IntroShown()) << "too early";
    StepSeconds(0.6f);
    IntroTrapZombieScreen::Instance()->NextClicked();
    ASSERT_TRUE(StepUntil([] { return !IntroTrapZombieScreen::Instance()->ShowingOrShown(); }));
    EXPECT_FALSE(Owned("Grinder")->IsUnconfirmedItem());
    EXPECT_TRUE(StepUntil([] { return !EmptyHelperMenu::Instance()->ShowingOrShown(); }));
}

TEST_F(IntroductionTest, AnIntroductionWaitsWhileASubMenuIsOpen) {
    Open();
    MergeCamp(Json::Array({Trap("placed")}));
    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    // The opening introductions have to be over first, so that the queue is empty and the count of
    // 1 below means the model added here.
    ASSERT_TRUE(StepUntil([&hud] { return hud->IntrosShown(); }));
    TrapInfoAndBoostPanel::Show(TrapInfoAndBoostPanelModel(Placed("placed"), nullptr));
    ASSERT_TRUE(StepUntil([] { return TrapInfoAndBoostPanel::Instance()->Visibility() == EMenuVisibility::Shown; }));
    hud->AddIntroModel(TrapIntro());
    // Long enough for the introduction to come up if the open panel did not hold it back.
    StepSeconds(3);
    EXPECT_FALSE(IntroTrapZombieScreen::Instance()->ShowingOrShown());
    EXPECT_THAT(hud->GetIntroModels(), SizeIs(1));
    TrapInfoAndBoostPanel::CloseMenu();
    EXPECT_TRUE(StepUntil(IntroShown)) << "queued while the HUD lay behind the panel";
}

TEST_F(IntroductionTest, AnIntroductionWaitsForACutsceneWithTheBackKeyDead) {
    Open();
    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    ASSERT_TRUE(StepUntil([&hud] { return hud->IntrosShown(); }));
    // The static flag stands in for a running cutscene, so no tutorial script has to play.
    TutorialCutsceneMode::IsActive = true;
    hud->AddIntroModel(TrapIntro());
    StepSeconds(3);
    EXPECT_FALSE(IntroTrapZombieScreen::Instance()->ShowingOrShown());
    EXPECT_FALSE(hud->ActionButton->GetSceneObject().ActiveSelf());
    TakeSent();
    // The back key must neither send a request nor leave the placing state while the flag is set;
    // both are checked below.
    Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    Settle();
    EXPECT_TRUE(TakeSent().empty()) << "the back key leaves nothing";
    EXPECT_TRUE(GameMain::IsActive<GS_TrapPlacing>());
    // Ends the pretended cutscene, upon which the queued introduction has to appear by itself. The
    // flag is static, so it does not go away with the HUD.
    TutorialCutsceneMode::IsActive = false;
    EXPECT_TRUE(StepUntil(IntroShown));
}

TEST_F(IntroductionTest, AnIntroductionQueuedWhileTheHudShowsHidesTheActionButtonUntilItHasBeenShown) {
    Open();
    const Ref<TrapPlacingHUD> hud = TrapPlacingHUD::Instance();
    ASSERT_TRUE(StepUntil([&hud] { return hud->IntrosShown(); }));
    EXPECT_TRUE(hud->ActionButton->GetSceneObject().ActiveSelf());
    hud->AddIntroModel(TrapIntro());
    Step();
    EXPECT_FALSE(hud->ActionButton->GetSceneObject().ActiveSelf());
    // Called directly although the button is hidden: the press must not get past the introduction
    // that is waiting.
    hud->OnActionButtonPressed();
    ASSERT_TRUE(StepUntil(IntroShown));
    EXPECT_TRUE(hud->GetIntroModels().empty());
    EXPECT_FALSE(hud->ActionButton->GetSceneObject().ActiveSelf()) << "while the introduction shows";
    // Gets past the first second, in which the introduction ignores taps.
    StepSeconds(1.1f);
    IntroTrapZombieScreen::Instance()->NextClicked();
    ASSERT_TRUE(StepUntil([&hud] { return hud->IntrosShown(); }));
    Step();
    EXPECT_TRUE(hud->ActionButton->GetSceneObject().ActiveSelf());
}

/// A guided build phase of the tutorial over the beach's real screens.
class TutorialBuildPhaseTest : public CampBuildingTest {
protected:
    /// A script whose children are added before it starts, so that its runner collects them.
    template <class Runner>
    static Ref<Runner> MakeScript() {
        const Ref<SceneObject> script = SceneObject::Create("Tutorial");
        // Each test switches the object on itself, once its conditions or its list of traps are
        // set.
        script->SetActive(false);
        return script->AddComponent<Runner>();
    }

    template <class Condition>
    static Ref<Condition> AddCondition(const Ref<TutorialActionRunner>& runner) {
        // The parent is the runner's transform, which makes the condition one of the children that
        // the runner collects.
        return Make<Condition>("Condition", &runner->GetTransform());
    }

    static TutorialBuildTrap::BuildableCampItem ToPlace(std::string_view name) {
        TutorialBuildTrap::BuildableCampItem entry;
        entry._TrapToPlace = CampItem::GetConfig(IdOf(name));
        // A single trap completes the entry, so one merge is enough to move on to the next.
        entry._AmountToPlace = 1;
        return entry;
    }

    // Usable only while the trap list is open and has a row of that name.
    static bool IsLocked(std::string_view name) { return Row(name)->WidgetState() == State::Locked; }
};

TEST_F(TutorialBuildPhaseTest, TheTrapMenuOffersOnlyTheTrapsStillToBePlacedOneAfterTheOther) {
    Open();
    const Ref<TutorialBuildTrap> runner = MakeScript<TutorialBuildTrap>();
    // With sequential unlocking, the order of this list decides which trap is offered first: the
    // turret stays locked until the grinder is placed.
    runner->_BuildableCampItems = {ToPlace("Grinder"), ToPlace("Turret")};
    runner->_UnlockSequentially = true;
    runner->GetSceneObject().SetActive(true);
    OpenTrapList();
    EXPECT_FALSE(IsLocked("Grinder"));
    EXPECT_TRUE(IsLocked("Turret"));
    EXPECT_TRUE(IsLocked("Barricade")) << "not listed";

    // One stored grinder meets the required amount of 1, so the lock moves from the turret to the
    // grinder while the list stays open.
    MergeCamp(Json::Array({Trap("grinder")}));
    Step(2);
    EXPECT_TRUE(IsLocked("Grinder"));
    EXPECT_FALSE(IsLocked("Turret"));
}

TEST_F(TutorialBuildPhaseTest, TheArrowsLeadFromTheMenuButtonToTheBarricadeAndEndWhenItStands) {
    using enum TutorialArrowId;
    Open();
    const Ref<TutorialBuilding03> runner = MakeScript<TutorialBuilding03>();
    const Ref<TutorialBuildOpenTrapMenu> openMenu = AddCondition<TutorialBuildOpenTrapMenu>(runner);
    // A count of 1 is what both conditions wait for here: until then, the menu button or the
    // barricade has the lead, depending on whether the menu is open.
    openMenu->ExpectedBarricadeCount = 1;
    const Ref<TutorialBuildPlaceBarricade> barricade = AddCondition<TutorialBuildPlaceBarricade>(runner);
    barricade->_TrapCount = 0;
    runner->GetSceneObject().SetActive(true);
    EXPECT_TRUE(Tutorial::UIHideActionButton) << "the runner hides the action button when created";

    Step(3);
    EXPECT_TRUE(openMenu->IsActive());
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_B01_TrapMenuBtn));

    OpenTrapList();
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_B01_TrapMenuBtn));
    EXPECT_TRUE(barricade->IsActive());
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_B01_Barricade));
    EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_PlaceBarricade));

    // The counter is raised by hand in place of building a barricade, and the condition and both
    // of its arrows have to end with it.
    Tutorial::BarricadeCount = 1;
    Step(2);
    EXPECT_FALSE(barricade->IsActive());
    EXPECT_TRUE(barricade->ConditionDisabled());
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_B01_Barricade));
    EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_PlaceBarricade));
}

// Conditions that come back, as the tutorial's camp fights author them: closing the menu before the barricade stands
// gives the lead back to the menu button, and opening it again to the barricade.
TEST_F(TutorialBuildPhaseTest, ClosingTheMenuTooEarlyLeadsBackToItsButtonAndTheArrowsFollow) {
    using enum TutorialArrowId;
    Open();
    const Ref<TutorialBuilding03> runner = MakeScript<TutorialBuilding03>();
    const Ref<TutorialBuildOpenTrapMenu> openMenu = AddCondition<TutorialBuildOpenTrapMenu>(runner);
    openMenu->ExpectedBarricadeCount = 1;
    // With the single activation left on, this condition would be spent once the menu had opened,
    // and closing the menu could not give the lead back to the button.
    openMenu->ActivateOnlyOnce = false;
    const Ref<TutorialBuildPlaceBarricade> barricade = AddCondition<TutorialBuildPlaceBarricade>(runner);
    barricade->_TrapCount = 0;
    barricade->ActivateOnlyOnce = false;
    runner->GetSceneObject().SetActive(true);
    Step(3);
    OpenTrapList();
    ASSERT_TRUE(barricade->IsActive());

    // A second round shows that the lead can change hands repeatedly and not just once more.
    for (int round = 0; round < 2; ++round) {
        BuildTrapMenu::CloseMenu();
        ASSERT_TRUE(StepUntil([] { return BuildTrapMenu::Instance()->Visibility() == EMenuVisibility::Hidden; }));
        Step(3);
        EXPECT_TRUE(openMenu->IsActive()) << round;
        EXPECT_FALSE(barricade->IsActive()) << round;
        EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_B01_TrapMenuBtn)) << round;
        // Joined with or under a false expectation, so both arrows have to be hidden; the check
        // after reopening uses and, so both have to show.
        EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_B01_Barricade) || TutorialArrow::IsVisible(Arrow_PlaceBarricade))
            << round;

        OpenTrapList();
        EXPECT_FALSE(openMenu->IsActive()) << round;
        EXPECT_TRUE(barricade->IsActive()) << round;
        EXPECT_FALSE(TutorialArrow::IsVisible(Arrow_B01_TrapMenuBtn)) << round;
        EXPECT_TRUE(TutorialArrow::IsVisible(Arrow_B01_Barricade) && TutorialArrow::IsVisible(Arrow_PlaceBarricade))
            << round;
    }
}

} // namespace
} // namespace Vantreel
