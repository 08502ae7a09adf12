/*
 * Buys daily card packs through the shop controller and follows the effect on currency, cards and
 * purchase counts. The constructor starts the session and initialises the controller, then
 * subscribes to the success and error signals, which fill Granted and Refusals. A test picks an
 * offer, buys it and compares those two records with the client's profile. To reach another day, a
 * test shifts the server's clock and fetches the profile again.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/ServerTest.h"

namespace Vantreel {
namespace {

using testing::SizeIs;

/// The daily cards against the local server, for a new player on the sample's first island.
class ShopCardSaleTest : public ServerTest, public Trackable {
protected:
    ShopCardSaleTest() {
        ChangeLevel("Empty");
        StartSession();
        IapController::Instance().Initialize();
        Signal<IapPurchaseProductSuccessfulSignal>::Event +=
            {this, [this](const IapPurchaseProductSuccessfulSignal& signal) { Granted = signal.RewardItems; }};
        Signal<IapPurchaseProductErrorSignal>::Event +=
            {this, [this](const IapPurchaseProductErrorSignal& signal) { Refusals.push_back(signal.ErrorCode); }};
    }

    /// Today's offer of a card that the player has, not at its top level.
    static Shared<ShopItem> OfferOnSale() {
        for (const Shared<ShopItem>& offer : IapController::Instance().GetAllItemsBy(ShopCategory::Cards)) {
            const Shared<InventoryItem> card = PlayerProfile::Client().FindInventoryItem(offer->ShopCardConfigId());
            // An offer whose card the player lacks is skipped, because the tests compare the
            // card's count before and after. When no offer fits, the result is null, so callers
            // must assert it first.
            if (offer->IsPurchasableFor(PlayerProfile::Client()) && card && !card->IsMaxLevel()) {
                return offer;
            }
        }
        return nullptr;
    }

    static void Buy(const Shared<ShopItem>& offer) {
        IapController::Instance().PurchaseItem(offer, 0);
        // The answer arrives over several frames. The offer turns idle before the outcome is
        // announced, so two more steps follow for the signal. A failed assertion here leaves only
        // Buy, not the calling test.
        ASSERT_TRUE(StepUntil([&] { return !offer->IsBusy(); }));
        Step(2);
    }

    // Overwritten by each success, while Refusals grows with each error. A test clears it before a
    // second purchase, or the first one's rewards would pass for new ones.
    std::vector<GameItemReward> Granted;
    std::vector<BackendErrorCode> Refusals;
};

TEST_F(ShopCardSaleTest, TheServerSellsTodaysPackAtItsRarityPriceOnceADay) {
    ASSERT_TRUE(Island::Client().Config());
    const Shared<ShopItem> offer = OfferOnSale();
    ASSERT_TRUE(offer);
    const PurchaseCost price = offer->CollectCosts();
    ASSERT_THAT(price.SpendableCosts, SizeIs(1));
    const GameItemConfigIdentifier currency = price.SpendableCosts.front().Item->ConfigId;
    // Balance, pack size and owned cards are read before Buy, which changes the same profile.
    const int before = PlayerProfile::Client().GetCurrency(currency);
    const int cards = offer->GetOfferedCardAmount();
    const int owned = PlayerProfile::Client().FindInventoryItem(offer->ShopCardConfigId())->CardAmount;

    Buy(offer);
    ASSERT_THAT(Granted, SizeIs(1));
    EXPECT_EQ(Granted.front().ItemConfigId(), offer->ShopCardConfigId());
    EXPECT_EQ(Granted.front().NumCards, cards);
    EXPECT_EQ(PlayerProfile::Client().GetCurrency(currency), before - price.SpendableCosts.front().Amount);
    EXPECT_EQ(PlayerProfile::Client().FindInventoryItem(offer->ShopCardConfigId())->CardAmount, owned + cards);
    EXPECT_THAT(Refusals, SizeIs(0));

    // The client no longer offers it, and the server would not sell it again today.
    EXPECT_TRUE(PlayerProfile::Client().HasPurchasedCardWithId(offer->ConfigId()));
    Granted.clear();
    Buy(offer);
    EXPECT_THAT(Granted, SizeIs(0));
    EXPECT_THAT(Refusals, testing::ElementsAre(BackendErrorCode::InventoryItemNotBuyable));
}

TEST_F(ShopCardSaleTest, APackBoughtOnOneDayIsOfferedAndSoldAgainOnALaterDayThatShowsIt) {
    const Shared<ShopItem> offer = OfferOnSale();
    ASSERT_TRUE(offer);
    Buy(offer);
    ASSERT_THAT(Granted, SizeIs(1));
    ASSERT_EQ(PlayerProfile::Client().GetShopPurchaseAmountFor(offer->ConfigId()), 1);

    // The island shows the same display of packs every other day.
    GameServer.SetClockOffset(TimeSpan::FromDays(2));
    // The counts below are read from the client's profile, so it is fetched again once the clock
    // has moved.
    Await(PlayerProfile::Client().RequestCurrentProfile());
    EXPECT_EQ(PlayerProfile::Client().GetShopPurchaseAmountFor(offer->ConfigId()), 0);
    EXPECT_FALSE(PlayerProfile::Client().HasPurchasedCardWithId(offer->ConfigId()));
    EXPECT_TRUE(offer->IsPurchasableFor(PlayerProfile::Client()));
    Granted.clear();
    Buy(offer);
    EXPECT_THAT(Granted, SizeIs(1));
    EXPECT_THAT(Refusals, SizeIs(0));
    EXPECT_TRUE(PlayerProfile::Client().HasPurchasedCardWithId(offer->ConfigId())) << "sold out for the day";
}

TEST_F(ShopCardSaleTest, APackWithALimitForGoodKeepsItsCountFromDayToDay) {
    const Shared<ShopItem> offer = OfferOnSale();
    ASSERT_TRUE(offer);
    // The limit is set on the server before the first purchase. Two days later the count is still
    // 1, where the test above sees it return to 0, and the next purchase is refused.
    GameServer.EditDesign([&](Json& design) { design["shopItems"][offer->ConfigId()].Set("purchaseLimit", 1); });
    Buy(offer);
    ASSERT_THAT(Granted, SizeIs(1));

    GameServer.SetClockOffset(TimeSpan::FromDays(2));
    Await(PlayerProfile::Client().RequestCurrentProfile());
    EXPECT_EQ(PlayerProfile::Client().GetShopPurchaseAmountFor(offer->ConfigId()), 1);
    Granted.clear();
    Buy(offer);
    EXPECT_THAT(Granted, SizeIs(0));
    EXPECT_THAT(Refusals, testing::ElementsAre(BackendErrorCode::InventoryItemNotBuyable));
}

} // namespace
} // namespace Vantreel
