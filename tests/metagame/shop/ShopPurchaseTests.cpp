/*
 * Drives purchases from the sample catalogue and checks the exact order of busy and idle states,
 * profile changes, grants and refusals. The constructor turns each of these signals into a line of
 * text in one shared list, so a test can compare a whole purchase with a single expected sequence.
 * Other tests look at the requests sent, at the balances before and after, and at the prices
 * shown.
 */
#include "framework/signals/Signal.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// The sample catalogue against the local server's books. The starter account holds 100 gems.
class ShopPurchaseTest : public ProfileTest {
protected:
    ShopPurchaseTest() {
        IapController::Instance().Initialize();
        Signal<ShopItem::StateChangedSignal>::Event +=
            {this, [this](const ShopItem::StateChangedSignal& signal) {
                 Outcomes.push_back(signal.ShopItem->ProductId() + " " + EnumName(signal.NewState));
             }};
        Signal<PlayerStateChangedEvent>::Event += {this, Notes("state changed")};
        Signal<IapPurchaseProductSuccessfulSignal>::Event +=
            {this, [this](const IapPurchaseProductSuccessfulSignal& signal) {
                 Outcomes.push_back(Format("bought {0} ({1} rewards)", signal.PurchasedProduct->ProductId(),
                                           signal.RewardItems.size()));
             }};
        Signal<IapPurchaseProductErrorSignal>::Event +=
            {this, [this](const IapPurchaseProductErrorSignal& signal) {
                 Outcomes.push_back(Format("refused {0}", ToInt(signal.ErrorCode)));
             }};
    }

    // Runs the purchase to its end before returning. A test that needs to see an offer while it is
    // still busy calls PurchaseItem directly and settles later.
    static void Buy(const std::string& productId, int gemBudget = 0) {
        IapController::Instance().PurchaseItem(IapController::Instance().GetShopItem(productId), gemBudget);
        Settle();
    }
};

TEST_F(ShopPurchaseTest, APurchaseIsMergedWhileBusyAndAnnouncedOnceIdle) {
    // Both balances are read before the purchase; the gems are needed twice, for the balance check
    // and for the request body.
    const int gems = Profile().GetCurrency(IdOf("Gems"));
    const int coins = Profile().GetCurrency(IdOf("Coins"));

    Buy("coins_bag");

    EXPECT_THAT(TakeOutcomes(), ElementsAre("coins_bag Busy", "state changed", "state changed", "coins_bag Idle",
                                            "bought coins_bag (1 rewards)"));
    EXPECT_EQ(Profile().GetCurrency(IdOf("Gems")), gems - 20);
    EXPECT_EQ(Profile().GetCurrency(IdOf("Coins")), coins + 1000);
    const auto sent = TakeSent();
    ASSERT_THAT(sent, SizeIs(1));
    // The request reports the gems held before the purchase, not the price: with 100 gems it says
    // 100, although the bag costs 20.
    const Json amounts = Json::Object({{IdOf("Gems").Id(), gems}});
    EXPECT_EQ(sent[0], R"(POST /playerProfiles/startBundlePurchase {"maxPremiumCurrencyForMissingResources":0,)"
                       R"("productId":"coins_bag","currentRequirementAmounts":)" +
                           amounts.ToString() + "}");
}

TEST_F(ShopPurchaseTest, ARefusedPurchaseIsIdleBeforeTheStateChangesAndTheRefusalIsAnnounced) {
    Buy("daily_gift");
    // Drops the lines of the first, granted gift, so that only the refusal is compared below.
    TakeOutcomes();

    // The gift is given once a day.
    Buy("daily_gift");
    // After a granted purchase both state changes come before the offer turns idle. After a
    // refusal the second one comes after it, and the refusal itself follows last, with its pop-up.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("daily_gift Busy", "state changed", "daily_gift Idle", "state changed",
                                            "refused 2005", "pop-up"));
}

TEST_F(ShopPurchaseTest, ABoxIsPricedByItsLevelAndBusyUnaffordableOrUnknownOffersSendNothing) {
    const int gems = Profile().GetCurrency(IdOf("Gems"));
    Buy("box_silver");
    EXPECT_THAT(Profile().GachaBoxItems(), SizeIs(1));
    // The price of the first box level.
    EXPECT_EQ(Profile().GetCurrency(IdOf("Gems")), gems - 40);
    // Empties both records, so that the outcomes and the request count below cover only the four
    // calls that follow.
    TakeOutcomes();
    TakeRequests();

    IapController& shop = IapController::Instance();
    // Nothing is stepped between these calls. The first makes the bag busy, so the second is
    // refused with 10006, the safe with 2012 and the null offer with 2702. These refusals are
    // there before Settle, and only the first call leads to a request.
    shop.PurchaseItem(shop.GetShopItem("coins_bag"), 0);
    shop.PurchaseItem(shop.GetShopItem("coins_bag"), 0);
    shop.PurchaseItem(shop.GetShopItem("coins_safe"), 0);
    shop.PurchaseItem(nullptr, 0);
    ExpectError("Purchase FAIL");
    EXPECT_THAT(TakeOutcomes(),
                ElementsAre("coins_bag Busy", "state changed", "refused 10006", "refused 2012", "refused 2702"));
    Settle();
    EXPECT_THAT(TakeRequests(), SizeIs(1));
}

TEST_F(ShopPurchaseTest, ARefillFillsTheStoreToItsShareForThePriceShownAndThenIsNotOffered) {
    // Adds to the starter gems, so that the balance is not what stops the refill.
    Profile().RequestCheatCurrency(IdOf("Gems"), 1000);
    Settle();
    const Shared<ShopItem> half = IapController::Instance().GetShopItem("metal_half");
    const int metal = Profile().GetCurrency(IdOf("Metal"));
    const int gems = Profile().GetCurrency(IdOf("Gems"));
    // The price is taken while the store is still below its target, because the purchase itself
    // changes what is missing.
    const PurchaseCost price = half->CollectCosts();
    ASSERT_THAT(price.SpendableCosts, SizeIs(1));
    // With 2500 metal or more there would be nothing to refill, and with a price of 0 the gem
    // check below would prove nothing.
    ASSERT_LT(metal, 2500);
    ASSERT_GT(price.SpendableCosts[0].Amount, 0);

    Buy("metal_half");
    EXPECT_THAT(TakeOutcomes(), testing::Contains("bought metal_half (1 rewards)"));
    EXPECT_EQ(Profile().GetCurrency(IdOf("Metal")), 2500);
    EXPECT_EQ(Profile().GetCurrency(IdOf("Gems")), gems - price.SpendableCosts[0].Amount);
    EXPECT_FALSE(half->IsRefillable());
    // The full refill aims higher than 2500, so it is still on offer when the half refill no
    // longer is.
    EXPECT_TRUE(IapController::Instance().GetShopItem("metal_full")->IsRefillable());
}

TEST_F(ShopPurchaseTest, AnOfferWithoutRequirementsOrRewardsShowsNoPriceRatherThanFailing) {
    const Shared<ShopItem> bag = IapController::Instance().GetShopItem("coins_bag");
    EXPECT_EQ(bag->PriceText(), "20");
    EXPECT_FALSE(bag->PriceIcon().IsNullOrEmpty());

    // A card offer is priced by its rarity, not by a requirement of its own.
    const Shared<ShopItem> cards = IapController::Instance().GetShopItem("cards_frostcoil");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->PriceText(), "");
    EXPECT_TRUE(cards->PriceIcon().IsNullOrEmpty());
    EXPECT_EQ(cards->GetTitleAddition(), 0);
}

} // namespace
} // namespace Vantreel
