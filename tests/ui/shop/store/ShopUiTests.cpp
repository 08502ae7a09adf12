/*
 * Runs the whole shop against a local server: opening, tabs, scrolling, purchases and what is
 * presented afterwards. A purchase goes from a tile to the confirmation, then as a request to the
 * server or to the platform's store, and ends in the rewards menu or the box screen; a shortage
 * leads instead to an offer for gems, a gem pack or the in-app tab. The tests share the shop
 * instance, global toggles, the store's preset answer and the stored preferences. Time must be
 * stepped after opening or closing a menu, and `Settle()` must follow a request before balances or
 * screens are read. Draining the recorded requests beforehand keeps each count to the action under
 * test.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/device/StoreService.h"
#include "engine/rendering/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/signals/Signal.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/IslandTest.h"
#include "support/MenuParts.h"
#include "support/TestScreen.h"
#include "ui/campbuilding/BuilderElement.h"
#include "ui/currency/ResourceBar.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/shop/store/BaseShopItemListElement.h"
#include "ui/shop/store/BuyGemsPopup.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/shop/store/TabListElement.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::ElementsAre;
using testing::SizeIs;

using UiStates = ShopUi::UiStates;

/// The sample shop over the local server's books. The starter account holds 500 coins and 100 gems; the sample's
/// catalogue sells coins for gems, metal and a medic's bag for coins, and gems in the platform's store.
class ShopUiTest : public IslandTest {
protected:
    // The home screen toggle is a parameter because it has to be set before the menus are loaded.
    // The store answers with a cancel by default, so a test that wants a platform purchase to
    // succeed must say so. No island is merged here, and therefore no cards are on sale until a
    // test calls `GoToIsland()`.
    explicit ShopUiTest(bool homeScreen = true) {
        GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = false;
        GlobalFeatureToggleConfig::Instance()->ShowShopHomeScreen = homeScreen;
        GlobalFeatureToggleConfig::Instance()->FeatureToggleShopCards = true;
        LoadSharedMenus();
        IapController::Instance().Initialize();
        Shop = ShopUi::Instance();
        StoreService::Instance().Answer = StoreService::EAnswer::Cancel;
    }

    // Shows the shop and waits a second, so that tiles and tabs are there when the test goes on.
    void Open(const ShopUiModel& model) {
        ShopUi::Show(model);
        StepSeconds(1);
    }

    static Shared<ShopItem> Product(const std::string& productId) {
        return IapController::Instance().GetShopItem(productId);
    }

    /// The shop's element of that offer.
    Ref<BaseShopItemListElement> Tile(const std::string& productId) const {
        // All sections are searched, not just the one in view, and the first exact match wins.
        // Tests use the result without a null check, so the product must be on sale when they ask.
        for (const Ref<UIList>& list : Shop->ShopItemLists) {
            for (const Ref<UIListElementBase>& element : list->Elements()) {
                const Ref<BaseShopItemListElement> tile = element.As<BaseShopItemListElement>();
                if (tile && tile->ShopItemId() == productId) {
                    return tile;
                }
            }
        }
        return nullptr;
    }

    // The categories in the order in which the tabs stand, so that comparing the result also
    // checks their order.
    std::vector<ShopCategory> Tabs() const {
        std::vector<ShopCategory> tabs;
        for (const Ref<UIListElementBase>& element : Shop->_TabList->Elements()) {
            tabs.push_back(element.As<TabListElement>()->getCategory());
        }
        return tabs;
    }

    // Returns a list and not a single category, so that two lit tabs, or none, fail a comparison
    // with the one that is expected.
    std::vector<ShopCategory> LitTabs() const {
        std::vector<ShopCategory> lit;
        for (const Ref<UIListElementBase>& element : Shop->_TabList->Elements()) {
            const Ref<TabListElement> tab = element.As<TabListElement>();
            if (tab->ShownState() == TabListElement::EState::Active) {
                lit.push_back(tab->getCategory());
            }
        }
        return lit;
    }

    /// Hears the success of a purchase that the test starts, and stops listening then, as a screen does.
    void Presented(const IapPurchaseProductSuccessfulSignal& signal) {
        // `Counter()` makes a callback of the same object and method as the one handed to the
        // purchase, and that is how the subscription is found and removed. If it stayed, a later
        // purchase would be recorded here as well.
        Signal<IapPurchaseProductSuccessfulSignal>::Event -= Counter();
        Outcomes.push_back("presented " + signal.PurchasedProduct->ProductId());
    }

    ShopUi::PurchaseSuccessCallback Counter() { return {this, &ShopUiTest::Presented}; }

    /// Puts the player on an island whose shop sells cards today.
    static void GoToIsland() { MergeIsland(IslandRecord()); }

    int Coins() const { return Profile().GetCurrency(IdOf("Coins")); }
    int Gems() const { return Profile().GetCurrency(IdOf("Gems")); }

    Ref<ShopUi> Shop;
};

// The tabs and the countdown to the next cards share the top of the shop; the German texts are the longer ones.
TEST_F(ShopUiTest, TheNewCardsCountdownStandsBesideTheTabsInEveryLanguage) {
    GoToIsland();
    Open(ShopUiModel(ShopCategory::ItemOffers));
    // Gives the area that the drawn text covers on the screen, not that of its box, which may be
    // wider or narrower. A box 200 units wide that covers 100 pixels has a scale of 0.5, so text
    // starting 40 units into it starts 20 pixels from the box's edge. The scale is taken from the
    // width and used for both axes.
    const auto onScreen = [](const SceneObject& object) {
        const Ref<TextLabel> label = object.GetComponent<TextLabel>();
        // Brings the text's bounds up to date with the language just chosen before they are
        // measured.
        label->RebuildNow();
        const RectTransform& transform = *object.GetComponent<RectTransform>();
        const Rect screen = RectUtility::ScreenRect(transform);
        const float scale = screen.width / transform.GetRect().width;
        const Rect text = label->TextBounds();
        return Rect(screen.Min() + (text.Min() - transform.GetRect().Min()) * scale, text.Size() * scale);
    };
    for (const LanguageCode language : {LanguageCode::DE, LanguageCode::EN}) {
        LocalizeTextHelper::OverrrideLanguageCode(language);
        Step();
        const Ref<UIListElementBase> lastTab = Shop->_TabList->Elements().back();
        const Rect tab = RectUtility::ScreenRect(*lastTab->GetComponent<RectTransform>());
        const SceneObject& countdown = Find(*Shop, "Window/Content/Countdown");
        ASSERT_TRUE(countdown.ActiveInHierarchy());
        const Rect label = onScreen(Find(countdown.GetTransform(), "Label"));
        const Rect time = onScreen(Find(countdown.GetTransform(), "Time"));
        // From here the edges are compared from left to right: last tab, label, time, end of the
        // countdown. Touching is allowed, overlapping is not.
        EXPECT_GE(label.XMin(), tab.XMax())
            << Find(countdown.GetTransform(), "Label").GetComponent<TextLabel>()->Text();
        EXPECT_GE(time.XMin(), label.XMax());
        EXPECT_LE(time.XMax(), RectUtility::ScreenRect(*countdown.GetComponent<RectTransform>()).XMax());
    }
}

TEST_F(ShopUiTest, ACoinPricedItemIsConfirmedSentOnceAndShownInTheRewardsMenuAndABundleInTheBoxScreen) {
    Open(ShopUiModel(ShopCategory::ItemOffers));
    ASSERT_EQ(Shop->CurrentUiState(), UiStates::ListView);
    const int coins = Coins();
    Tile("metal_crate")->OnPurchaseItem();
    StepSeconds(1);
    const Ref<PurchaseConfirmationPopUp> confirmation = PurchaseConfirmationPopUp::Instance();
    ASSERT_TRUE(IsShown<PurchaseConfirmationPopUp>());
    EXPECT_EQ(confirmation->ShownState(), PurchaseConfirmationPopUpState::Default_Offer);
    // Also empties the record, so that the single request counted after the confirmation is the
    // purchase.
    EXPECT_THAT(TakeSent(), SizeIs(0)) << "nothing is sent before the player confirms";
    confirmation->OnOKClicked();
    Settle();
    EXPECT_THAT(TakeRequests(), SizeIs(1));
    EXPECT_EQ(Coins(), coins - 300);
    ASSERT_TRUE(IsShown<RewardsMenu>());
    EXPECT_EQ(RewardsMenu::Instance()->RewardPageCount(), 1);
    EXPECT_EQ(RewardsMenu::Instance()->GetState(), RewardsMenu::UIStates::PurchasedScreen);
    RewardsMenu::CloseMenu();
    StepSeconds(2);

    // The crate has left 200 of the 500 coins. With 1,000 more the bag can be paid in full, so the
    // purchase does not turn into an offer for gems.
    Profile().RequestCheatCurrency(IdOf("Coins"), 1000);
    Settle();
    // Drops the request for the extra coins, which would otherwise be counted with the bundle's.
    TakeRequests();
    Shop->ChangeTab(ShopUiModel(ShopCategory::BundleOffers), false);
    StepSeconds(1);
    Tile("bundle_medic")->OnPurchaseItem();
    StepSeconds(1);
    confirmation->OnOKClicked();
    Settle();
    EXPECT_THAT(TakeRequests(), SizeIs(1));
    EXPECT_TRUE(OpenBoxScreen::Instance()->ShowingOrShown()) << "two rewards go to the box screen";
    EXPECT_FALSE(RewardsMenu::Instance()->ShowingOrShown());
    EXPECT_THAT(ModelOf(*OpenBoxScreen::Instance()).Rewards, SizeIs(2));
}

// The tile's price and the confirmation's button reach their handlers only through the names in their templates.
TEST_F(ShopUiTest, TappingATilesPriceAndThenBuyInTheConfirmationPaysAndShowsTheRewards) {
    // This test taps the buttons instead of calling `OnPurchaseItem()` and `OnOKClicked()`, and
    // taps need an event system to carry them.
    Make<EventSystem>("EventSystem");
    Open(ShopUiModel(ShopCategory::ItemOffers));
    const int coins = Coins();
    const int gems = Gems();
    Tap(*Tile("coins_bag"), "Offer");
    StepSeconds(1);
    ASSERT_TRUE(IsShown<PurchaseConfirmationPopUp>());
    EXPECT_THAT(TakeSent(), SizeIs(0));
    Tap(*PurchaseConfirmationPopUp::Instance(), "Buy/Offer");
    Settle();
    EXPECT_THAT(TakeRequests(), SizeIs(1));
    // One bag is 20 gems for 1,000 coins. Checking both balances shows that the price was taken
    // and the goods were given.
    EXPECT_EQ(Gems(), gems - 20);
    EXPECT_EQ(Coins(), coins + 1000);
    ASSERT_TRUE(IsShown<RewardsMenu>());
    EXPECT_EQ(RewardsMenu::Instance()->GetState(), RewardsMenu::UIStates::PurchasedScreen);
}

// The daily gift in German and the bag of coins in English: each pop-up draws the coins into its picture and names
// them as the shop does.
TEST_F(ShopUiTest, ThePopUpOfABoughtCurrencyShowsItsModelAndItsNameInEitherLanguage) {
    TestScreen screen;
    Open(ShopUiModel(ShopCategory::ItemOffers));
    const Ref<RewardsMenu> menu = RewardsMenu::Instance();
    struct Purchase {
        LanguageCode Language;
        std::string ProductId;
        std::string Reads;
    };
    for (const Purchase& purchase : {Purchase{LanguageCode::DE, "daily_gift", "+100 Münzen!"},
                                     Purchase{LanguageCode::EN, "coins_bag", "+1,000 Coins!"}}) {
        LocalizeTextHelper::OverrrideLanguageCode(purchase.Language);
        Step();
        Tile(purchase.ProductId)->OnPurchaseItem();
        StepSeconds(1);
        // Serves both products with one path: the confirmation is accepted if it comes up, and a
        // product that is granted without one goes straight on.
        if (IsShown<PurchaseConfirmationPopUp>()) {
            PurchaseConfirmationPopUp::Instance()->OnOKClicked();
        }
        Settle();
        ASSERT_TRUE(IsShown<RewardsMenu>()) << purchase.ProductId;
        EXPECT_EQ(menu->GetState(), RewardsMenu::UIStates::PurchasedScreen);
        EXPECT_EQ(Find(*menu, "Panel/Info").GetComponent<TextLabel>()->Text(), purchase.Reads);
        // The model loads over several frames. Its object is read further down, so the test waits
        // until the loading is complete.
        ASSERT_TRUE(StepUntil([&] {
            const Shared<MenuCharacter::LoadArgs> model = menu->Data().DeafultLoadingArgs;
            return model && model->IsCompleted();
        })) << "the coins' model is loaded for the picture";
        const Ref<RenderTexture> picture = menu->R2TPolaroidRawImage->GetTexture().As<RenderTexture>();
        ASSERT_TRUE(picture);
        // A texture alone could be blank or show something else; this ties the picture to the very
        // object that was loaded.
        EXPECT_TRUE(picture->Shows(menu->Data().DeafultLoadingArgs->Internal.Obj->GetSceneObject()));
        // Once the photo's flash has passed, the coins shine in their own gold, untinted by the photo's dark.
        StepSeconds(1);
        const Host::Picture shot = screen.Capture();
        const Rect photo = RectUtility::ScreenRect(*menu->R2TPolaroidRawImage->GetComponent<RectTransform>());
        int gold = 0;
        for (int y = static_cast<int>(photo.YMin()); y < static_cast<int>(photo.YMax()); ++y) {
            for (int x = static_cast<int>(photo.XMin()); x < static_cast<int>(photo.XMax()); ++x) {
                const Color pixel(shot.At(x, y));
                // Counts a pixel as gold when red and green are strong and blue is weak: (0.9,
                // 0.7, 0.2) counts, while the same colour darkened to a third, about (0.3, 0.23,
                // 0.07), does not. In a photo of 200 by 200 pixels more than 2,000 must count to
                // pass the limit of 0.05.
                gold += pixel.r > 0.6f && pixel.g > 0.4f && pixel.b < 0.4f ? 1 : 0;
            }
        }
        EXPECT_GT(static_cast<float>(gold) / (photo.width * photo.height), 0.05f) << purchase.ProductId;
        shot.SavePng("purchase-" + purchase.ProductId + ".png");
        // The menu must be gone before the next round, or the check that it is shown could be met
        // by the purchase before.
        RewardsMenu::CloseMenu();
        StepSeconds(2);
    }
}

TEST_F(ShopUiTest, MissingCoinsAreOfferedForGemsAndMissingGemsLeadToThePackOrTheInAppTab) {
    // 500 coins buy one bag; for the second the gems pay what is missing.
    Open(ShopUiModel(ShopCategory::BundleOffers));
    Tile("bundle_medic")->OnPurchaseItem();
    StepSeconds(1);
    PurchaseConfirmationPopUp::Instance()->OnOKClicked();
    Settle();
    OpenBoxScreen::CloseMenu();
    StepSeconds(3);
    // Forgets the first purchase before the second one is tried.
    TakeRequests();
    Tile("bundle_medic")->OnPurchaseItem();
    StepSeconds(1);
    ASSERT_TRUE(IsShown<SpendGemsPopup>()) << "the coins that are missing are offered for gems at once";
    const SpendGemsPopup::Data& offer = SpendGemsPopup::Instance()->Offer();
    ASSERT_THAT(offer.GemCosts.SpendableCosts, SizeIs(1));
    // The price is kept before accepting, because the request must name this same amount as the
    // most that may be taken for the missing coins. The player then pays no more than the pop-up
    // showed.
    const int gemPrice = offer.GemCosts.SpendableCosts.front().Amount;
    TakeRequests();
    SpendGemsPopup::Instance()->onAcceptSpendGemsClick();
    Settle();
    const std::vector<Server::Request> sent = TakeRequests();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(Json::Parse(sent[0].Body).At("maxPremiumCurrencyForMissingResources").AsInt(), gemPrice);
    EXPECT_TRUE(OpenBoxScreen::Instance()->ShowingOrShown());
    OpenBoxScreen::CloseMenu();
    StepSeconds(3);

    // The safe costs 100 gems, all the player had: with the new flow the closest pack is offered.
    GlobalFeatureToggleConfig::Instance()->UseNewMissingGemFlow = true;
    Shop->ChangeTab(ShopUiModel(ShopCategory::ItemOffers), true);
    StepSeconds(1);
    // Guards the rest of the test: some gems must have gone into the missing coins, or the safe's
    // 100 could still be paid and no pack would be offered.
    ASSERT_LT(Gems(), 100);
    Tile("coins_safe")->OnPurchaseItem();
    StepSeconds(1);
    ASSERT_TRUE(IsShown<BuyGemsPopup>());
    // Part of the 100 gems is still there, so only the rest is missing and the small pack is the
    // closest. With no gems at all the same safe leads to `gems_pouch`, as the test over all gem
    // prices expects.
    EXPECT_EQ(ModelOf(*BuyGemsPopup::Instance()).OfferedShopItem->ProductId(), "gems_handful");
    BuyGemsPopup::CloseMenu();
    StepSeconds(1);

    // Without it, the shop turns to its in-app products.
    GlobalFeatureToggleConfig::Instance()->UseNewMissingGemFlow = false;
    Tile("coins_safe")->OnPurchaseItem();
    StepSeconds(1);
    EXPECT_FALSE(BuyGemsPopup::Instance()->ShowingOrShown());
    // The category changes without a tap on a tab, which shows that the failed purchase itself
    // moved the shop.
    EXPECT_EQ(Shop->CurrentCategory(), ShopCategory::IapProducts);
}

// The sample's shop takes the new flow: every price in gems that the player cannot pay offers the gem pack closest to
// what is missing, whichever tile it is on.
TEST_F(ShopUiTest, EveryUnaffordableGemPriceOfTheSampleOffersTheClosestPack) {
    // Sets the balance directly to zero, so that every price above zero is out of reach and the
    // missing amount is the full price.
    Owned("Gems")->SetAmount(0);
    Open(ShopUiModel(ShopCategory::ItemOffers));
    const Ref<GameItemConfig> gems = Owned("Gems")->Config();
    std::vector<std::string> offered;
    for (const Ref<UIList>& list : Shop->ShopItemLists) {
        for (const Ref<UIListElementBase>& element : list->Elements()) {
            const Ref<BaseShopItemListElement> tile = element.As<BaseShopItemListElement>();
            const Shared<ShopItem> item = tile ? Product(tile->ShopItemId()) : nullptr;
            const std::vector<PurchaseCost::SpendableCost> costs =
                item ? item->CollectCosts().SpendableCosts : std::vector<PurchaseCost::SpendableCost>{};
            // Leaves out products without spendable costs, those whose first cost is not in gems,
            // and free ones, since none of them can run short of gems.
            if (costs.empty() || costs.front().Item->Config() != gems || costs.front().Amount == 0) {
                continue;
            }
            tile->OnPurchaseItem();
            StepSeconds(1);
            EXPECT_TRUE(IsShown<BuyGemsPopup>()) << item->ProductId();
            // Without the new flow the shop would turn to its in-app products, so the category
            // must stay as it was.
            EXPECT_EQ(Shop->CurrentCategory(), ShopCategory::ItemOffers) << item->ProductId();
            // The model is read only if the pop-up is there. A tile that fails is reported by its
            // product id, and the loop still tries the others.
            if (IsShown<BuyGemsPopup>()) {
                offered.push_back(item->ProductId() + " " +
                                  ModelOf(*BuyGemsPopup::Instance()).OfferedShopItem->ProductId());
            }
            BuyGemsPopup::CloseMenu();
            StepSeconds(1);
        }
    }
    // A superset, so that further products priced in gems may join the catalogue. With nothing in
    // hand, the bag's 20 gems lead to the handful, and the safe's 100 to the pouch.
    EXPECT_THAT(offered,
                testing::IsSupersetOf({"box_golden gems_pouch", "coins_safe gems_pouch", "coins_bag gems_handful"}));
}

TEST_F(ShopUiTest, ACancelledPurchaseShowsNothingAndItsRetryIsPresentedOnce) {
    Open(ShopUiModel(ShopCategory::IapProducts));
    const Shared<ShopItem> pouch = Product("gems_pouch");
    const int gems = Gems();

    // This attempt meets the fixture's default answer, the cancel; the next one fails. Each passes
    // a callback that must be dropped when its purchase comes to nothing.
    Shop->InitiatePurchase(pouch, Counter(), 0);
    StoreService::Instance().Answer = StoreService::EAnswer::Fail;
    Shop->InitiatePurchase(pouch, Counter(), 0);
    StepSeconds(1);
    EXPECT_TRUE(NetworkErrorPopup::Instance()->ShowingOrShown()) << "a failed payment is shown, a cancelled one not";
    NetworkErrorPopup::CloseMenu();
    StepSeconds(1);

    StoreService::Instance().Answer = StoreService::EAnswer::Purchase;
    Shop->InitiatePurchase(pouch, Counter(), 0);
    Settle();
    // One entry after three attempts: a subscriber left over from the cancelled or the failed one
    // would have heard this success too.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("presented gems_pouch"));
    EXPECT_EQ(Gems(), gems + 500);
    // Each attempt reached the store, so the two without a result were not stopped earlier on the
    // way.
    EXPECT_THAT(StoreService::Instance().RequestedProducts, ElementsAre("gems_pouch", "gems_pouch", "gems_pouch"));

    // A later purchase by someone else is not presented again to this subscriber.
    IapController::Instance().PurchaseItem(pouch, 0);
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre());
    // The second pouch is credited although nobody presents it: two times 500 gems on top of the
    // starting balance.
    EXPECT_EQ(Gems(), gems + 1000);
}

TEST_F(ShopUiTest, ARefusedPurchaseDropsItsSubscriberToo) {
    Open(ShopUiModel(ShopCategory::ItemOffers));
    // The refusal concerns the first attempt only; the last purchase of the same product below
    // goes through and is presented.
    Refuse("/playerProfiles/startBundlePurchase", 2005);
    Shop->InitiatePurchase(Product("coins_bag"), Counter(), 0);
    Settle();
    // Clears the record, so that the empty list expected next speaks only of the purchase that
    // follows.
    TakeOutcomes();
    NetworkErrorPopup::CloseMenu();
    StepSeconds(1);

    // Buys through the controller and passes no callback. Anything recorded now could only come
    // from the subscriber of the refused attempt.
    IapController::Instance().PurchaseItem(Product("coins_bag"), 0);
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre()) << "the refused attempt's subscriber is gone";
    Shop->InitiatePurchase(Product("coins_bag"), Counter(), 0);
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("presented coins_bag"));
}

TEST_F(ShopUiTest, OpeningOnAProductScrollsItToTheLeftEdgeOfTheView) {
    // The id is given in capitals while the tile's own id is in small letters, so the shop has to
    // find the product without regard to case.
    Open(ShopUiModel(ShopCategory::ItemOffers, "METAL_HALF", nullptr));
    Step(3);
    const ScrollView& view = *Shop->ScrollRect;
    const RectTransform& viewport = *view.GetComponent<RectTransform>();
    const RectTransform& tile = *Tile("metal_half")->GetComponent<RectTransform>();
    // The tile and the viewport have different local coordinates. The tile's left edge is taken to
    // world space and from there into the viewport, where its x can be compared with the
    // viewport's own left edge, within half a unit.
    const Vector3 tileLeft = tile.TransformPoint(Vector3(tile.GetRect().XMin(), 0, 0));
    EXPECT_NEAR(viewport.InverseTransformPoint(tileLeft).x, viewport.GetRect().XMin(), 0.5f)
        << "from the tiles' real widths and spacing";
    EXPECT_GT(view.HorizontalNormalizedPosition(), 0.0f);
    EXPECT_THAT(LitTabs(), ElementsAre(ShopCategory::ItemOffers));

    // Scrolling moves the lit tab: the ends light the first and the last tab.
    Shop->ScrollTo(0);
    Step(1);
    EXPECT_THAT(LitTabs(), ElementsAre(Tabs().front()));
    // The right end belongs to the last tab even if its section is too narrow to reach the left
    // edge of the view.
    Shop->ScrollTo(1);
    Step(1);
    EXPECT_THAT(LitTabs(), ElementsAre(ShopCategory::IapProducts));
    EXPECT_EQ(Shop->CurrentCategory(), ShopCategory::IapProducts);

    // In between, a tab lights once the position has passed the limit of the section before it; the cards' section
    // is empty here, so its limit is the bundles' one.
    const std::vector<float> limits = Shop->SectionTabLimits();
    // One limit for each section, including the empty one for cards, so the indices stay fixed: 0
    // for bundles, 1 for cards, 2 for items.
    ASSERT_THAT(limits, SizeIs(4));
    // Keeps half of the first limit clearly away from position 0, which the test has already
    // covered as the left end.
    ASSERT_GT(limits[0], 0.02f);
    // With limits of 0.2, 0.2 and 0.6, for example, the first position is 0.4, past the bundles
    // and the empty cards but still within the items. The second is 0.1, inside the bundles.
    for (const auto& [position, lit] : {std::pair{(limits[1] + limits[2]) / 2, ShopCategory::ItemOffers},
                                        std::pair{limits[0] / 2, ShopCategory::BundleOffers}}) {
        Shop->ScrollTo(position);
        Step(1);
        EXPECT_THAT(LitTabs(), ElementsAre(lit)) << position;
        EXPECT_EQ(Shop->CurrentCategory(), lit);
    }
}

// Starts outside the shop, from the resource bar, and so covers the whole way from the plus button
// to a shop opened at a given product. The tile's edge is compared in the viewport's coordinates,
// as for a product opened directly.
TEST_F(ShopUiTest, TheBuilderSlotsPlusOpensTheSuppliesOnTheFirstBuilderUnderTheirOwnTab) {
    const Ref<ResourceBar> bar = ResourceBar::Instance();
    bar->Show(ResourceBar::EResourcesToShow::All);
    StepSeconds(1);
    const std::vector<Ref<BuilderElement>> slots = bar->GetComponentsInChildren<BuilderElement>();
    ASSERT_THAT(slots, SizeIs(1));
    slots[0]->OnPlusButtonClick();
    StepSeconds(1);
    ASSERT_TRUE(Shop->ShowingOrShown());
    EXPECT_EQ(Shop->CurrentCategory(), ShopCategory::ItemOffers) << "after the first scroll has moved the tabs too";
    EXPECT_THAT(LitTabs(), ElementsAre(ShopCategory::ItemOffers));
    const RectTransform& viewport = *Shop->ScrollRect->GetComponent<RectTransform>();
    const RectTransform& tile = *Tile("builder_second")->GetComponent<RectTransform>();
    EXPECT_NEAR(viewport.InverseTransformPoint(tile.TransformPoint(Vector3(tile.GetRect().XMin(), 0, 0))).x,
                viewport.GetRect().XMin(), 0.5f);
}

TEST_F(ShopUiTest, SectionsNarrowerThanTheViewScrollNowhereAndLightNoTabByPosition) {
    Open(ShopUiModel(ShopCategory::IapProducts));
    const Ref<RectTransform> viewport = Shop->ScrollRect->GetComponent<RectTransform>();
    // Makes the view far wider than all sections together, so there is no distance left to scroll.
    viewport->SetSize(Vector2(100000, viewport->Height()));
    // A product is named on purpose: even a request to scroll to a tile must leave the position at
    // 0, and must not divide by a scroll range of nothing.
    Shop->ChangeTab(ShopUiModel(ShopCategory::IapProducts, "gems_chest", nullptr), true);
    EXPECT_EQ(Shop->ItemScrollPosition(), 0.0f);
    // Without limits the position cannot choose a tab, so the tab that was asked for stays lit.
    // The steps that follow give a repeated update the chance to change it.
    EXPECT_THAT(Shop->SectionTabLimits(), SizeIs(0));
    Step(5);
    EXPECT_THAT(LitTabs(), ElementsAre(ShopCategory::IapProducts));
}

// The shop is closed and opened again after each change, because the tabs are compared as they are
// built on opening. Neither the island nor the toggle needs the catalogue to be initialized again.
TEST_F(ShopUiTest, SectionsWithoutOffersHaveNoTabAndTheCardsToggleRemovesCards) {
    // Away from an island no cards are on sale.
    Open(ShopUiModel(ShopCategory::IapProducts));
    EXPECT_THAT(Tabs(), ElementsAre(ShopCategory::BundleOffers, ShopCategory::ItemOffers, ShopCategory::IapProducts));
    ShopUi::CloseMenu();
    StepSeconds(1);

    GoToIsland();
    Open(ShopUiModel(ShopCategory::IapProducts));
    EXPECT_THAT(Tabs(), ElementsAre(ShopCategory::BundleOffers, ShopCategory::Cards, ShopCategory::ItemOffers,
                                    ShopCategory::IapProducts));
    // The countdown belongs to the cards and comes and goes with their tab.
    EXPECT_TRUE(Shop->_NewCardsCountdown->ActiveSelf());
    ShopUi::CloseMenu();
    StepSeconds(1);

    GlobalFeatureToggleConfig::Instance()->FeatureToggleShopCards = false;
    Open(ShopUiModel(ShopCategory::IapProducts));
    EXPECT_THAT(Tabs(), ElementsAre(ShopCategory::BundleOffers, ShopCategory::ItemOffers, ShopCategory::IapProducts));
    EXPECT_FALSE(Shop->_NewCardsCountdown->ActiveSelf());
}

TEST_F(ShopUiTest, EachTabLightsWhenItIsTapped) {
    GoToIsland();
    Open(ShopUiModel(ShopCategory::BundleOffers));
    Step(3);
    // All four tabs have to be there, since the loop looks each one up and uses what it finds
    // without a further check.
    ASSERT_THAT(Tabs(), ElementsAre(ShopCategory::BundleOffers, ShopCategory::Cards, ShopCategory::ItemOffers,
                                    ShopCategory::IapProducts));
    // Goes through the tabs to the right, jumps from the last back to the first, and taps the
    // cards a second time, so that a long way back is covered as well as single steps.
    for (const ShopCategory category : {ShopCategory::Cards, ShopCategory::ItemOffers, ShopCategory::IapProducts,
                                        ShopCategory::BundleOffers, ShopCategory::Cards}) {
        // The elements are held in a local copy, so that the iterator found in them stays valid
        // while the tap is handled.
        const auto tabs = Shop->_TabList->Elements();
        const auto tab = std::ranges::find_if(tabs, [&](const auto& element) {
            return element.template As<TabListElement>()->getCategory() == category;
        });
        tab->template As<TabListElement>()->OnClicked();
        // The scrolling that a tap sets off also moves the lit tab. The steps let it finish, so a
        // tab that lights at first and is then overruled by the position would be caught.
        Step(3);
        EXPECT_THAT(LitTabs(), ElementsAre(category)) << EnumName(category);
        EXPECT_EQ(Shop->CurrentCategory(), category);
    }
}

TEST_F(ShopUiTest, VisitingTheCardsTabClearsTheBadgeUntilTheNextDay) {
    GoToIsland();
    // Preferences can outlive a single test. Removing the key makes this start as a player who has
    // not yet looked at the cards.
    Preferences::DeleteKey(ShopUi::CHECK_NEW_CARD_NOTIFICATION_KEY);
    Open(ShopUiModel(ShopCategory::IapProducts));
    EXPECT_GT(Shop->HasNewCardsToOffer(), 0);
    // Calls the tab's handler directly, so the badge is cleared by the visit itself and not by
    // opening the shop, which has just left it standing.
    Shop->TabClicked(ShopCategory::Cards, false, {});
    EXPECT_EQ(Shop->HasNewCardsToOffer(), 0);
    EXPECT_FALSE(Preferences::HasKey(ShopUi::SHOW_NEW_CARD_NOTIFICATION_KEY));
    ShopUi::CloseMenu();
    StepSeconds(1);

    // Opening again makes the shop decide anew from what is stored, which must still count as
    // today's visit.
    Open(ShopUiModel(ShopCategory::IapProducts));
    EXPECT_EQ(Shop->HasNewCardsToOffer(), 0) << "the same day raises nothing";
    ShopUi::CloseMenu();
    StepSeconds(1);

    // As if the last visit was a day earlier.
    Preferences::SetInt(ShopUi::CHECK_NEW_CARD_NOTIFICATION_KEY,
                        Preferences::GetInt(ShopUi::CHECK_NEW_CARD_NOTIFICATION_KEY) - 1);
    Open(ShopUiModel(ShopCategory::IapProducts));
    EXPECT_GT(Shop->HasNewCardsToOffer(), 0);
}

// The shop opens without a category, on its home page. The scale is read after a step has run with
// the shop showing, and again once it has had time to close, so both the stop and the return to
// normal speed are checked.
TEST_F(ShopUiTest, GameTimeStandsStillWhileTheShopShows) {
    Open(ShopUiModel(ShopCategory::None));
    EXPECT_EQ(Shop->CurrentUiState(), UiStates::Home);
    Step(1);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    ShopUi::CloseMenu();
    StepSeconds(2);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ShopUiTest, AnInstantBoxOpensWhileTheShopShowsAndARefusedRequestIsAskedAgainAtOnce) {
    // A box without an id cannot be asked for: nothing is sent.
    Merge(Json::Object({{"gachaBoxItems", Json::Array({Box("", "CampLevelBox")})}}));
    // The box without an id does count as one to be opened at once. The absence of a request
    // therefore comes from its id and not from the box being passed over.
    ASSERT_THAT(Profile().InstantOpeningGachaBoxItems(), SizeIs(1));
    Open(ShopUiModel(ShopCategory::None));
    EXPECT_THAT(ReceivedPaths("/playerProfiles/finishOpenGachaBox"), SizeIs(0));

    // Game time stands still, so only a check that is armed again at once finds the box that can be asked for.
    Answer("/playerProfiles/finishOpenGachaBox",
           Json::Object(
               {{"itemRewardResponse",
                 Json::Object({{"rewardItems",
                                Json::Array({Json::Object({{"amount", 70}, {"itemConfigId", IdOf("Coins").Id()}})})}})},
                {"playerProfileResponse", State()}}));
    // The server's answer is in place before the box arrives, because the request may go out as
    // soon as the profile holds a box with an id.
    Merge(Json::Object({{"gachaBoxItems", Json::Array({Box("box-1", "CampLevelBox")})}}));
    Settle();
    // Exactly one: asking again at once must not turn into asking twice for the same box.
    EXPECT_THAT(ReceivedPaths("/playerProfiles/finishOpenGachaBox"), SizeIs(1));
    ASSERT_TRUE(OpenBoxScreen::Instance()->ShowingOrShown());
    EXPECT_THAT(ModelOf(*OpenBoxScreen::Instance()).Rewards, SizeIs(1));
    EXPECT_EQ(ModelOf(*Shop).Category, ShopCategory::None) << "the shop comes back on its home page";
}

/// The same shop with its front page switched off.
class ShopUiWithoutHomeTest : public ShopUiTest {
protected:
    // The toggle goes through the base constructor, since by the time this body runs the menus are
    // already loaded.
    ShopUiWithoutHomeTest() : ShopUiTest(false) {}
};

TEST_F(ShopUiWithoutHomeTest, TheListViewStandsInForTheHomePageAlsoAfterARefresh) {
    // No category normally means the home page. With that switched off the shop must fall back to
    // the list and also hide the button that leads home.
    Open(ShopUiModel(ShopCategory::None));
    EXPECT_EQ(Shop->CurrentUiState(), UiStates::ListView);
    EXPECT_FALSE(Shop->_TabButtonHome->ActiveSelf());

    // The catalogue is built again: the shop is busy meanwhile, and then goes back to its list.
    std::vector<UiStates> states;
    // Notes the shop's state at each signal. The busy state is over by the time `Initialize()`
    // returns, so a look afterwards would miss it.
    Signal<IapControllerStateChangedSignal>::Event +=
        {this, [&](const IapControllerStateChangedSignal&) { states.push_back(Shop->CurrentUiState()); }};
    IapController::Instance().Initialize();
    // No time is stepped in between, so both changes happen within the call, and exactly two
    // signals are expected.
    EXPECT_THAT(states, ElementsAre(UiStates::Busy, UiStates::ListView));
}

} // namespace
} // namespace Vantreel
