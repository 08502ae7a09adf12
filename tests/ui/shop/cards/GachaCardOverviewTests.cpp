/*
 * Checks the card collection screen: which cards it lists, how sorting moves them, and what the
 * banner, tooltips and tutorial lock do. A test writes an inventory into the profile with Hold or
 * HoldAll, opens the screen, and reads the lists back as card names through Shown or as elements
 * through Cards and CardOf. Sorting has two phases: the existing elements first travel to their
 * new places, then the lists are drawn again in the new order. Many checks therefore depend on
 * whether they run before, during or after the moves.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIList.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/shop/cards/GachaItemCardElement.h"
#include "ui/shop/cards/GachaItemInfoScreen.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using ESortingOption = GachaCardOverview::ESortingOption;
using ECardListType = GachaCardOverview::ECardListType;

/// A collection of every sample card: the traps Grinder (common), Turret (rare, not owned yet) and FrostCoil (epic),
/// the hero, the shotgun and the two consumables. The workbench lies in no box, so it is never listed.
class GachaCardOverviewTest : public ProfileTest {
protected:
    // Shown searches these names to turn a config id back into text. The workbench is left out on
    // purpose: if it were listed, it would appear as "?".
    static constexpr std::array<std::string_view, 7> CardNames{"Grinder", "Turret",   "FrostCoil", "Tarvo",
                                                               "Shotgun", "Firebomb", "Healthpack"};

    GachaCardOverviewTest() {
        LoadSharedMenus();
        Overview = GachaCardOverview::Instance();
    }

    // The amount is 1 even for a card that is not owned yet. What marks such a card is level 0
    // with no cards, as HoldAll does for the turret.
    static Json Card(std::string_view name, int level, int cards) {
        return Item(name, 1, level).Set("cardsAmount", cards);
    }

    // Writes the items into the profile and gives the game two steps to take them in. Cards on an
    // open screen are not relied on to follow: the tests close and reopen it after a change.
    void Hold(Json items) {
        Merge(Json::Object({{"inventoryItems", std::move(items)}}));
        Step(2);
    }

    // The shotgun's card count is the one thing that varies. At level 1 it needs 2 cards, so 0 or
    // 1 cannot be upgraded and 2 can.
    void HoldAll(int shotgunCards = 0) {
        Hold(Json::Array({Card("Grinder", 3, 1), Card("Turret", 0, 0), Card("FrostCoil", 1, 0), Card("Tarvo", 1, 0),
                          Card("Shotgun", 1, shotgunCards), Card("Firebomb", 2, 0), Card("Healthpack", 1, 0),
                          Card("Workbench", 1, 0)}));
    }

    void Open() {
        GachaCardOverview::Show();
        StepSeconds(1);
    }

    // The elements come in list order, and position 0 is the first slot. During a sort that order
    // is still the old one, because the list is drawn again after the moves.
    std::vector<Ref<GachaItemCardElement>> Cards(ECardListType type) const {
        std::vector<Ref<GachaItemCardElement>> cards;
        for (const Ref<UIListElementBase>& element : Overview->GetCardUIListByType(type)->Elements()) {
            cards.push_back(element.Cast<GachaItemCardElement>());
        }
        return cards;
    }

    /// The file names of the shown cards of a list, in order.
    std::vector<std::string> Shown(ECardListType type) const {
        std::vector<std::string> names;
        for (const Ref<GachaItemCardElement>& card : Cards(type)) {
            // The search turns each known name into its id and compares that with the card's id,
            // since the card itself does not carry the sample name.
            const auto name =
                std::ranges::find(CardNames, card->ItemConfigId(), [](std::string_view each) { return IdOf(each); });
            names.emplace_back(name != CardNames.end() ? *name : "?");
        }
        return names;
    }

    // Gives an empty reference when no listed card has the id, as the tutorial test checks with
    // the invalid id.
    Ref<GachaItemCardElement> CardOf(std::string_view name) const {
        return Overview->FindFirstGachaItemListElement(IdOf(name));
    }

    std::string Text(std::string_view path) const { return Find(*Overview, path).GetComponent<TextLabel>()->Text(); }

    Ref<GachaCardOverview> Overview;
};

TEST_F(GachaCardOverviewTest, ListsEachKindOfCardWithItsCountsAndTheLockedCardsIsland) {
    HoldAll();
    Open();
    ASSERT_TRUE(IsShown<GachaCardOverview>());
    EXPECT_EQ(Shown(ECardListType::Traps).size(), 3U) << "the workbench lies in no box";
    EXPECT_EQ(Shown(ECardListType::Heroes).size(), 1U);
    EXPECT_EQ(Shown(ECardListType::Weapons).size(), 1U);
    EXPECT_EQ(Shown(ECardListType::Consumables).size(), 2U);
    EXPECT_EQ(Text("Traps/Title/Count"), "2/3") << "the locked card counts below the line only";
    // The seven listed cards minus the locked turret. The workbench counts on neither side.
    EXPECT_EQ(Text("Found"), "6 of 7 cards found");

    const Ref<GachaItemCardElement> locked = CardOf("Turret");
    EXPECT_EQ(locked->ShownState(), GachaItemCardElement::CardStates::Locked);
    EXPECT_EQ(locked->Shown().CardUnlockLevel, 1) << "pool 0 is island 1";
    EXPECT_EQ(Find(*locked, "Locked/Island").GetComponent<TextLabel>()->Text(), "Island 1");
    // The grinder is at level 3 with one card, and the next level takes 10.
    EXPECT_EQ(Find(*CardOf("Grinder"), "Found/Bar/Ratio").GetComponent<TextLabel>()->Text(), "1/10");
}

TEST_F(GachaCardOverviewTest, TheThreeOrdersCycleAndTheCardsMoveBeforeTheListsAreDrawnAgain) {
    HoldAll();
    Open();
    // By level: owned first, then level, rarity and island, downwards.
    EXPECT_THAT(Shown(ECardListType::Traps), testing::ElementsAre("Grinder", "FrostCoil", "Turret"));
    // The place of the first slot, held by the grinder for now. It is compared three times: at the
    // start, halfway through the moves and after the redraw.
    const Vector3 grinderPlace = Cards(ECardListType::Traps)[0]->GetTransform().Position();

    // Going back from the level order leads to rarity, then island, then level again.
    Overview->SortCardsPrevious();
    EXPECT_EQ(Overview->Sorting(), ESortingOption::SortByRarity);
    EXPECT_EQ(Find(*Overview, "Sorting/Name").GetComponent<TextLabel>()->Text(), "By rarity");
    EXPECT_TRUE(Overview->IsSortingAnimationRunning());
    EXPECT_FALSE(Overview->_ScrollRect->Enabled()) << "the view cannot be dragged while cards move";
    Overview->SortCardsPrevious();
    EXPECT_EQ(Overview->Sorting(), ESortingOption::SortByRarity) << "a tap during the moves does nothing";
    // Short enough to catch the cards in flight. Element 0 is still the grinder's, now travelling
    // from the first slot to the second.
    StepSeconds(0.15f);
    const Vector3 halfway = Cards(ECardListType::Traps)[0]->GetTransform().Position();
    EXPECT_NE(halfway, grinderPlace) << "the grinder is on its way to its new place";
    StepSeconds(0.5f);
    EXPECT_FALSE(Overview->IsSortingAnimationRunning());
    EXPECT_EQ(Overview->SortingMovesRunning(), 0);
    EXPECT_TRUE(Overview->_ScrollRect->Enabled());
    // Ownership still goes before rarity: the rare turret is locked, so it stands behind the
    // common grinder.
    EXPECT_THAT(Shown(ECardListType::Traps), testing::ElementsAre("FrostCoil", "Grinder", "Turret"));
    EXPECT_EQ(Cards(ECardListType::Traps)[0]->GetTransform().Position(), grinderPlace)
        << "the elements are back in place, showing their new models";

    // By island the locked rare turret comes before the owned common grinder of the same island, and the frost coil,
    // which is first found on the second island, after both.
    Overview->SortCardsPrevious();
    StepSeconds(1);
    EXPECT_EQ(Overview->Sorting(), ESortingOption::SortByIsland);
    EXPECT_THAT(Shown(ECardListType::Traps), testing::ElementsAre("Turret", "Grinder", "FrostCoil"));
    Overview->SortCardsPrevious();
    StepSeconds(1);
    EXPECT_EQ(Overview->Sorting(), ESortingOption::SortByLevel);
    // Going forward from level gives island, the reverse of the backward cycle.
    Overview->SortCardsNext();
    StepSeconds(1);
    EXPECT_EQ(Overview->Sorting(), ESortingOption::SortByIsland);
}

TEST_F(GachaCardOverviewTest, ShowingAgainDuringAReSortStopsTheMovesAndLetsTheViewScroll) {
    HoldAll();
    Open();
    const Vector3 firstPlace = Cards(ECardListType::Traps)[0]->GetTransform().Position();
    // The screen is closed with no step in between, so the moves are still running when it starts
    // to hide.
    Overview->SortCardsPrevious();
    Overview->Close();
    ASSERT_TRUE(StepUntil([this] { return Overview->Visibility() == EMenuVisibility::Hidden; }));
    // No step follows, so the next check sees the state left by the interrupted sort. The cleanup
    // is expected by the time the screen is fully shown.
    GachaCardOverview::Show();
    ASSERT_TRUE(Overview->IsSortingAnimationRunning()) << "the cards are still on their way";
    ASSERT_TRUE(StepUntil([] { return IsShown<GachaCardOverview>(); }));
    EXPECT_FALSE(Overview->IsSortingAnimationRunning());
    EXPECT_TRUE(Overview->_ScrollRect->Enabled());
    EXPECT_EQ(Overview->SortingMovesRunning(), 0);
    // Gives a cancelled move time to report its end. If it did, the counter would drop below 0.
    StepSeconds(1);
    EXPECT_EQ(Overview->SortingMovesRunning(), 0) << "no cancelled move counts down afterwards";
    EXPECT_EQ(Cards(ECardListType::Traps)[0]->GetTransform().Position(), firstPlace) << "the cards are back in place";
    // The interrupted sort still counts: the lists are drawn by rarity, the order that was chosen
    // before closing.
    EXPECT_THAT(Shown(ECardListType::Traps), testing::ElementsAre("FrostCoil", "Grinder", "Turret"))
        << "in the new order";
    Overview->SortCardsNext();
    EXPECT_TRUE(Overview->IsSortingAnimationRunning()) << "the sort buttons work again";
    StepSeconds(1);
    EXPECT_FALSE(Overview->IsSortingAnimationRunning());
}

TEST_F(GachaCardOverviewTest, WithoutCardsASortChangesOnlyTheLabelAndEndsAtOnce) {
    HoldAll();
    Open();
    // Destroys the card elements while the screen stays open, so the next sort has nothing to
    // move.
    GachaCardOverview::Clean();
    Overview->SortCardsNext();
    // Checked without a step: with no move to wait for, the sort has to end within the call
    // itself, or the view would stay locked.
    EXPECT_FALSE(Overview->IsSortingAnimationRunning());
    EXPECT_TRUE(Overview->_ScrollRect->Enabled());
    EXPECT_EQ(Find(*Overview, "Sorting/Name").GetComponent<TextLabel>()->Text(), "By island");
}

TEST_F(GachaCardOverviewTest, TheBannerPointsDownOnlyToUpgradableCardsBelowTheTraps) {
    struct Case {
        const char* Name;
        int GrinderCards;
        int ShotgunCards;
        bool Banner;
    };
    // The grinder at level 3 needs 10 cards and the shotgun at level 1 needs 2. The second case is
    // a possible upgrade among the traps, which does not raise the banner. The third lies in a
    // list further down and does.
    for (const Case& test :
         {Case{"nothing to upgrade", 1, 0, false}, Case{"only a trap", 10, 0, false}, Case{"a weapon", 1, 2, true}}) {
        Hold(Json::Array({Card("Grinder", 3, test.GrinderCards), Card("Shotgun", 1, test.ShotgunCards)}));
        Open();
        EXPECT_EQ(Overview->_MoreUpgradesAvailableBanner->ActiveSelf(), test.Banner) << test.Name;
        // Closing between cases makes the next Open a fresh showing that takes in the new
        // inventory.
        Overview->Close();
        StepSeconds(1);
    }
    // The inventory of the last case is still in place, so this showing starts with the banner up.
    Open();
    // 1 is the top of the list and 0 the bottom. The handler is called by hand after each change,
    // so the test does not depend on the scroll view raising the event.
    Overview->_ScrollRect->SetVerticalNormalizedPosition(0.5f);
    Overview->OnScrollBarValueChanged();
    EXPECT_FALSE(Overview->_MoreUpgradesAvailableBanner->ActiveSelf());
    EXPECT_TRUE(Overview->_ScrollViewFadeOut->ActiveSelf());
    // Back at the top the fade-out goes away again, but the banner does not return. The fade-out
    // follows the position, while the banner remembers that the player has scrolled.
    Overview->_ScrollRect->SetVerticalNormalizedPosition(1.0f);
    Overview->OnScrollBarValueChanged();
    EXPECT_FALSE(Overview->_MoreUpgradesAvailableBanner->ActiveSelf()) << "once dismissed it stays hidden";
    EXPECT_FALSE(Overview->_ScrollViewFadeOut->ActiveSelf());
}

TEST_F(GachaCardOverviewTest, ACardShowsItsBarGlintAndArrowForWhatItHoldsAndAFullBarAtTheTop) {
    HoldAll(/*shotgunCards=*/2);
    Open();
    const Ref<GachaItemCardElement> shotgun = CardOf("Shotgun");
    EXPECT_TRUE(shotgun->isUpgradePossible());
    EXPECT_TRUE(shotgun->UpgradeArrow->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(shotgun->GlintAnimation->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(shotgun->UpgradeBar->FillAmount(), 1.0f);
    // The hop is compared with the anchored position of TweenTargetArrow, read before the step.
    // The check then needs the arrow to be above that height 0.2 seconds later.
    const Vector2 rest = shotgun->TweenTargetArrow->AnchoredPosition();
    StepSeconds(0.2f);
    EXPECT_GT(shotgun->UpgradeArrow->GetComponent<RectTransform>()->AnchoredPosition().y, rest.y) << "the arrow hops";

    const int top = Owned("Shotgun")->MaxLevel();
    // One card of the two needed gives the half-full bar below. The element from the first showing
    // is checked again after reopening, so this also proves that it drops its old arrow and glint.
    HoldAll(/*shotgunCards=*/1);
    Overview->Close();
    StepSeconds(1);
    Open();
    EXPECT_FALSE(shotgun->UpgradeArrow->GetSceneObject().ActiveSelf()) << "fewer cards hide the arrow again";
    EXPECT_FALSE(shotgun->GlintAnimation->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(shotgun->UpgradeBar->FillAmount(), 0.5f);

    // A card that needs nothing more has a full bar, whatever it holds.
    shotgun->SetModelFromList(GachaItemCardModel(shotgun->Shown().ItemConfig, 2, false, 3, 0, 0, false));
    // With 0 cards needed, held over needed has no value, so this case has to be treated as full
    // and not computed.
    EXPECT_FLOAT_EQ(shotgun->UpgradeBar->FillAmount(), 1.0f);

    // The item is now at its highest level with no cards at all, which must not look like an empty
    // bar.
    Hold(Json::Array({Card("Shotgun", top, 0)}));
    Overview->Close();
    StepSeconds(1);
    Open();
    const Ref<GachaItemCardElement> maxed = CardOf("Shotgun");
    EXPECT_FLOAT_EQ(maxed->UpgradeBar->FillAmount(), 1.0f) << "nothing is needed at the top, which is a full bar";
    EXPECT_EQ(maxed->UpgradeBar->GetColor(), GlobalUIConfig::Instance()->GachaFillColorMaxed);
    EXPECT_EQ(Find(*maxed, "Found/Bar/Ratio").GetComponent<TextLabel>()->Text(),
              Localize(GlobalLocalizationConfigs::Instance()->GachaItemMaxLevel));
}

TEST_F(GachaCardOverviewTest, TheTutorialLocksEveryCardButOneAndTheSortButtons) {
    HoldAll();
    Open();
    // The invalid id has to be refused as a whole. Taken as a card that matches nothing, it would
    // lock the entire collection.
    Overview->LockAllCardsExcept(GameItemConfigIdentifier::Invalid);
    EXPECT_TRUE(Overview->_SortButtonLeft->Interactable()) << "an invalid card locks nothing";
    Overview->LockAllCardsExcept(IdOf("Shotgun"));
    // The weapons are left out because the shotgun, the one card that stays usable, is the
    // sample's single weapon.
    for (const ECardListType type : {ECardListType::Traps, ECardListType::Heroes, ECardListType::Consumables}) {
        for (const Ref<GachaItemCardElement>& card : Cards(type)) {
            EXPECT_FALSE(card->Button()->Interactable());
        }
    }
    EXPECT_TRUE(CardOf("Shotgun")->Button()->Interactable());
    EXPECT_FALSE(Overview->_SortButtonLeft->Interactable());
    EXPECT_FALSE(Overview->_SortButtonRight->Interactable());
    // Checks a card and a sort button that were both locked above, so the unlock has to reach both
    // kinds.
    Overview->UnlockAllCards();
    EXPECT_TRUE(CardOf("Grinder")->Button()->Interactable());
    EXPECT_TRUE(Overview->_SortButtonRight->Interactable());
    EXPECT_FALSE(Overview->FindFirstGachaItemListElement(GameItemConfigIdentifier::Invalid));
}

TEST_F(GachaCardOverviewTest, ALockedCardExplainsWhereItIsFoundInsideTheScreenAndAnOwnedOneOpensItsScreen) {
    HoldAll();
    Open();
    // The owned card goes first, while no tooltip is open. After the turret's tooltip this check
    // could not tell a new one from the old.
    CardOf("Grinder")->EXTERN_OnTriggerTooltip();
    StepSeconds(0.5f);
    EXPECT_FALSE(DefaultTooltip::Instance()->ShowingOrShown()) << "an owned card has no tooltip";

    CardOf("Turret")->EXTERN_OnTriggerTooltip();
    StepSeconds(0.5f);
    ASSERT_TRUE(IsShown<DefaultTooltip>());
    const TooltipData& tooltip = ModelOf(*DefaultTooltip::Instance());
    EXPECT_EQ(tooltip.Desc, "Found in boxes from island 1 on");
    EXPECT_EQ(tooltip.Title, Owned("Turret")->Name());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The tooltip has to keep 5 percent of the screen free on each side: on a screen 1,000 wide, x
    // lies between 50 and 950.
    EXPECT_GE(tooltip.Position.x, 0.05f * width);
    EXPECT_LE(tooltip.Position.x, 0.95f * width);
    EXPECT_GE(tooltip.Position.y, 0.05f * height);
    EXPECT_LE(tooltip.Position.y, 0.95f * height);

    CardOf("Grinder")->ShowCardUpgradeInfoScreen();
    StepSeconds(1);
    ASSERT_TRUE(IsShown<GachaItemInfoScreen>());
    EXPECT_EQ(GachaItemInfoScreen::Instance()->Item(), Owned("Grinder"));
}

TEST_F(GachaCardOverviewTest, CleaningForAFightDestroysTheCardElements) {
    HoldAll();
    Open();
    Overview->Close();
    StepSeconds(1);
    GachaCardOverview::Clean();
    // The index serves both as the list type and as the position in CardLists, so the two have to
    // keep the same order.
    for (int index = 0; index < GachaCardOverview::CardListCount; ++index) {
        const Ref<UIList> list = Overview->GetCardUIListByType(static_cast<ECardListType>(index));
        EXPECT_EQ(list->Count(), 0);
        // A capacity of 0 shows that the elements are gone and not merely kept aside for reuse.
        EXPECT_EQ(list->Capacity(), 0);
        EXPECT_TRUE(Overview->CardLists()[index].ItemsFound.empty());
    }
    // The found cards were emptied as well, so this showing has to collect them again from the
    // profile.
    Open();
    EXPECT_EQ(Shown(ECardListType::Traps).size(), 3U) << "the next showing builds them again";
}

} // namespace
} // namespace Vantreel
