/*
 * Puts the shop's tiles and pop-ups into chosen states and checks what they then show, mostly
 * without real taps. The fixture builds the catalogue and opens the shop on its cards; tests then
 * find a tile by product id, hand a model to a list or element, or open the confirmation directly.
 * Profile amounts, feature toggles and the store's answer are the inputs, and tiles keep their old
 * look until they are given their item or model again. Purchases run through the tile or the
 * controller and need `Settle()` before their results are read.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/device/StoreService.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/IslandTest.h"
#include "support/MenuParts.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/OfferItemElement.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/shop/store/BuyGemsPopup.h"
#include "ui/shop/store/PremiumModeConfirmation.h"
#include "ui/shop/store/PurchaseConfirmationPopUp.h"
#include "ui/shop/store/ShopItemListElement.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/shop/store/SpendableCostElement.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::SizeIs;

using EType = BaseShopItemListElement::EType;
using EPopupState = PurchaseConfirmationPopUpState;

/// The shop's tiles and pop-ups over the sample catalogue, on the sample island, whose shop sells cards today.
class ShopItemElementTest : public IslandTest {
protected:
    // The toggles and the island come first, so that the catalogue and the shop's first showing
    // already see them. The second of stepping lets the lists fill before a test looks for tiles.
    ShopItemElementTest() {
        GlobalFeatureToggleConfig::Instance()->UseEntityVersioning = false;
        GlobalFeatureToggleConfig::Instance()->FeatureToggleShopCards = true;
        MergeIsland(IslandRecord());
        LoadSharedMenus();
        IapController::Instance().Initialize();
        Shop = ShopUi::Instance();
        ShopUi::Show(ShopUiModel(ShopCategory::Cards));
        StepSeconds(1);
    }

    static Shared<ShopItem> Product(const std::string& productId) {
        return IapController::Instance().GetShopItem(productId);
    }

    // Searches every section's list and returns the first tile whose product id matches exactly.
    // The result is null when no tile has the id, and also when the one that has it is not a
    // `Tile`.
    template <class Tile = BaseShopItemListElement>
    Ref<Tile> TileOf(const std::string& productId) const {
        for (const Ref<UIList>& list : Shop->ShopItemLists) {
            for (const Ref<UIListElementBase>& element : list->Elements()) {
                const Ref<Tile> tile = element.As<Tile>();
                if (tile && tile->ShopItemId() == productId) {
                    return tile;
                }
            }
        }
        return nullptr;
    }

    // Opens the pop-up on a product without going through a tile, so no check made by a tile
    // stands in between.
    void Confirm(const std::string& productId) {
        PurchaseConfirmationPopUp::Show({Product(productId), {}});
        StepSeconds(1);
    }

    // The static holder lets the reference outlive the call. Each call looks the instance up
    // again, which also changes what a reference kept from an earlier call refers to.
    static const Ref<PurchaseConfirmationPopUp>& Confirmation() {
        static Ref<PurchaseConfirmationPopUp> popup;
        popup = PurchaseConfirmationPopUp::Instance();
        return popup;
    }

    Ref<ShopUi> Shop;
};

TEST_F(ShopItemElementTest, ACardTileShowsItsProgressAndAFullBarWhenNoCardsAreNeeded) {
    // Today's cards of the island, of an item that the player has.
    Ref<ShopItemCardListElement> card;
    Shared<InventoryItem> owned;
    // Looks for a card whose item the player owns below the top level. If none qualifies, the loop
    // ends with the last card it looked at, which is why the same conditions are asserted again
    // afterwards.
    for (const Ref<UIListElementBase>& element : Shop->ShopItemLists.at(1)->Elements()) {
        card = element.As<ShopItemCardListElement>();
        owned = Profile().FindInventoryItem(card->Item()->ShopCardConfigId());
        if (owned && !owned->IsMaxLevel()) {
            break;
        }
    }
    ASSERT_TRUE(card && owned && !owned->IsMaxLevel());
    EXPECT_GE(card->UpgradeBarFill(), 0.0f);
    EXPECT_LT(card->UpgradeBarFill(), 1.0f);

    // A step that asks for no cards is a step that is already reached, not a division by zero.
    GlobalFeatureToggleConfig::Instance()->UseUpgradeCostsPerItem = true;
    // Every step is set to zero, so the result does not depend on the level that the item has
    // reached.
    for (UpgradeCost& step : owned->Config()->UpgradeCostsPerLevel) {
        step.CardsAmount = 0;
    }
    // Giving the tile the item it already has makes it work out its bar again from the changed
    // steps.
    card->SetItem(card->Item());
    EXPECT_EQ(card->UpgradeBarFill(), 1.0f);
}

// Both models are shown through the same one-element list, first the coins and then the card, so
// that the second has to undo what the first did to the tile.
TEST_F(ShopItemElementTest, ARewardTileFollowsEachModelWhenItIsReused) {
    const Ref<UIList> list = Shop->_FrontpageOfferItemList;
    const GameItemReward card{.Amount = 1, .NumCards = 5, .ItemConfig = ItemConfigLink(IdOf("FrostCoil"))};
    const GameItemReward coins{.Amount = 100, .ItemConfig = ItemConfigLink(IdOf("Coins"))};
    ASSERT_TRUE(GlobalUIConfig::Instance()->RarityBorderVisible(card.ItemConfig.Get()));
    list->Show(std::vector<OfferItemElement::Model>{OfferItemElement::Model(coins)});
    const Ref<OfferItemElement> tile = list->Elements().front().As<OfferItemElement>();
    EXPECT_FALSE(tile->GetComponent<UIButtonBase>()->Enabled()) << "a currency is not clickable";
    list->Show(std::vector<OfferItemElement::Model>{OfferItemElement::Model(card)});
    // Proves that the tile was reused. With a fresh tile, the check on its button would say
    // nothing about state left over from the coins.
    ASSERT_EQ(list->Elements().front().As<OfferItemElement>(), tile);
    EXPECT_TRUE(tile->GetComponent<UIButtonBase>()->Enabled()) << "the pooled tile takes the card's button back";
}

TEST_F(ShopItemElementTest, ARefillTileOffersWhatTheStoreLacksAndIsDisabledWhenNothingCanBeFilled) {
    Shop->ChangeTab(ShopUiModel(ShopCategory::ItemOffers), true);
    StepSeconds(1);
    const Shared<InventoryItem> metal = Owned("Metal");
    ASSERT_TRUE(metal && metal->HasMaxAmount());
    ASSERT_EQ(metal->MaxAmount(), 5000);

    // Gems by the metal's cost curve: an eighth of a gem each for the first 500, a sixteenth after.
    struct Row {
        const char* Store;
        int Metal;
        std::vector<std::string> Half;
        std::vector<std::string> Full;
    };
    // Each row gives title, amount and price in the order in which the tile's texts are read. From
    // an empty store, half is 2,500 metal: 500 / 8 + 2,000 / 16 = 187.5, shown as 188. Full is
    // 5,000: 62.5 + 4,500 / 16 = 343.75, shown as 344. Starting at 2,500, the full refill again
    // lacks 2,500 and costs 188.
    const std::vector<Row> rows = {
        {"empty", 0, {"Fill to 50%", "2,500", "188"}, {"Fill to 100%", "5,000", "344"}},
        {"half", 2500, {"Fill to 50%", "Already full", "0"}, {"Fill to 100%", "2,500", "188"}},
        {"full", 5000, {"Fill to 50%", "Already full", "0"}, {"Fill to 100%", "Already full", "0"}},
        {"above capacity", 6000, {"Fill to 50%", "Already full", "0"}, {"Fill to 100%", "Already full", "0"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Store);
        metal->SetAmount(row.Metal);
        for (const auto& [productId, texts] :
             {std::pair{"metal_half", &row.Half}, std::pair{"metal_full", &row.Full}}) {
            SCOPED_TRACE(productId);
            const Ref<ShopItemListElement> tile = TileOf<ShopItemListElement>(productId);
            ASSERT_TRUE(tile);
            // The amount was changed behind the tile's back, so its item is set again to bring
            // texts and button up to date.
            tile->SetItem(tile->Item());
            EXPECT_EQ(Texts(*tile), *texts);
            // The expected amount text also decides the button: a refill with nothing to fill must
            // not be tappable.
            EXPECT_EQ(tile->PurchaseOfferBtn->Interactable(), (*texts)[1] != "Already full");
        }
        EXPECT_EQ(Texts(*TileOf("metal_crate")).at(1), "400") << "metal for coins is no refill";
    }
}

// The pop-up is closed and given a second between products, so that each state is read from a new
// showing and not from the one before.
TEST_F(ShopItemElementTest, TheConfirmationShowsEachKindOfOfferAndNoContentForALevelThatTheBoxLacks) {
    Confirm("gems_pouch");
    EXPECT_EQ(Confirmation()->ShownState(), EPopupState::Default_IapProduct);
    EXPECT_EQ(Confirmation()->ShownBundleType(), PurchaseConfirmationPopUp::EBundleType::Premium);
    PurchaseConfirmationPopUp::CloseMenu();
    StepSeconds(1);

    Confirm("coins_bag");
    EXPECT_EQ(Confirmation()->ShownState(), EPopupState::Default_Offer);
    EXPECT_EQ(Confirmation()->ShownBundleType(), PurchaseConfirmationPopUp::EBundleType::SoftCurrency);
    PurchaseConfirmationPopUp::CloseMenu();
    StepSeconds(1);

    Confirm("box_silver");
    EXPECT_EQ(Confirmation()->ShownState(), EPopupState::GachaBox);
    EXPECT_THAT(Confirmation()->Contents->Elements(), testing::Not(SizeIs(0)));
    // The box had contents a moment ago, so empty lists after asking for level 99 show that the
    // old elements were cleared and not just never made.
    Confirmation()->SetBoxContentData({.Amount = 1, .Level = 99, .ItemConfig = ItemConfigLink(IdOf("SilverBox"))});
    EXPECT_THAT(Confirmation()->Contents->Elements(), SizeIs(0));
    EXPECT_THAT(Confirmation()->ResourceContents->Elements(), SizeIs(0));
    EXPECT_FALSE(Confirmation()->ResourceContents->GetSceneObject().ActiveSelf());
}

// The gems are granted and settled first, so that a shortage cannot lead the purchase away from
// the confirmation.
TEST_F(ShopItemElementTest, BuyingThePremiumPassShowsItsConfirmationAndNoRewards) {
    Profile().RequestCheatCurrency(IdOf("Gems"), 500);
    Settle();
    Shop->ChangeTab(ShopUiModel(ShopCategory::BundleOffers), true);
    StepSeconds(1);
    const Ref<BaseShopItemListElement> pass = TileOf("premium_pass");
    ASSERT_TRUE(pass);
    pass->OnPurchaseItem();
    StepSeconds(1);
    Confirmation()->OnOKClicked();
    Settle();
    StepSeconds(1);
    EXPECT_TRUE(PremiumModeConfirmation::Instance()->ShowingOrShown());
    EXPECT_FALSE(RewardsMenu::Instance()->ShowingOrShown());
}

// The chest is bought through the controller, past the pop-up, which must stay open although a
// purchase succeeded. Only the purchase from its own tile may close it.
TEST_F(ShopItemElementTest, TheGemPackPopUpClosesOnlyWhenItsOwnPackIsBought) {
    StoreService::Instance().Answer = StoreService::EAnswer::Purchase;
    BuyGemsPopup::Show({.OfferedShopItem = Product("gems_handful")});
    StepSeconds(1);
    const Ref<BuyGemsPopup> popup = BuyGemsPopup::Instance();
    ASSERT_EQ(popup->_OfferedItem->ShopItemId(), "gems_handful");
    IapController::Instance().PurchaseItem(Product("gems_chest"), 0);
    Settle();
    EXPECT_TRUE(popup->ShowingOrShown());
    popup->_OfferedItem->OnPurchaseItem();
    Settle();
    EXPECT_FALSE(popup->ShowingOrShown());
    EXPECT_TRUE(RewardsMenu::Instance()->ShowingOrShown()) << "the pack's own tile shows what it brought";
}

// The safe costs 100 gems and the starter account has exactly that, so the price counts as
// affordable. Taking 60 leaves 40, and the same price is then marked. The costs are collected and
// set again because the element is not expected to follow the balance by itself.
TEST_F(ShopItemElementTest, ASingleCostIsMarkedWhenThePlayerLacksIt) {
    const Ref<SpendableCostElement> cost = Make<SpendableCostElement>();
    GlobalUIConfig::Instance()->RedCurrencyNumbers = true;
    cost->SetModel(Product("coins_safe")->CollectCosts());
    EXPECT_EQ(cost->ShownState(), SpendableCostElement::EState::Active);
    Profile().RequestCheatCurrency(IdOf("Gems"), -60);
    Settle();
    cost->SetModel(Product("coins_safe")->CollectCosts());
    EXPECT_EQ(cost->ShownState(), SpendableCostElement::EState::Inactive);
}

} // namespace
} // namespace Vantreel
