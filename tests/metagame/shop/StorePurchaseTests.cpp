/*
 * Pays for the gem pouch in the platform's store and redeems the payment with the local server.
 * One test posts redeem requests directly, with receipts that it makes itself; the other goes
 * through the shop controller and ends the store's payment by hand, to see the busy phase, a
 * cancellation and a success in turn. Both finish by checking that the balance rose by 500 gems.
 */
#include "engine/archive/Crypto.h"
#include "engine/device/StoreService.h"
#include "framework/signals/Signal.h"
#include "metagame/api/RemoteSupport.h"
#include "metagame/api/Requests.h"
#include "metagame/api/Responses.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// In-app products, paid in the platform's stand-in store and redeemed with the local server.
class StorePurchaseTest : public ProfileTest {
protected:
    StorePurchaseTest() { IapController::Instance().Initialize(); }

    /// Hands the server a payment as a client would, signed or not.
    void Redeem(const std::string& transactionId, const std::string& receipt) {
        RedeemStorePurchaseRequest body;
        body.ProductId = "gems_pouch";
        body.TransactionId = transactionId;
        body.Receipt = receipt;
        RemoteSupport::Fetch<CombinedPlayerProfileItemRewardsResponse>(
            Request::Post("/playerProfiles/redeemStorePurchase").SetBody(body),
            {this, [this](const CombinedPlayerProfileItemRewardsResponse&) { Outcomes.push_back("granted"); }},
            {this, NotesCode()}, RemoteSupport::Silent);
        Settle();
    }

    // The receipt is an HMAC-SHA256 over the product and the transaction id, so it fits only the
    // transaction for which it was made.
    static std::string Signed(const std::string& transactionId) {
        return HmacSha256::HexDigest(StoreService::Instance().SigningKey(),
                                     StoreService::ReceiptMessage("gems_pouch", transactionId));
    }

    int Gems() const { return Profile().GetCurrency(IdOf("Gems")); }
};

TEST_F(StorePurchaseTest, OnlyAReceiptThatTheStoreSignedIsGrantedAndOnlyOnce) {
    const int gems = Gems();
    Redeem("forged-1", "00");
    // This receipt is properly signed, but for the transaction "another", so it is refused with
    // 505 just like the made-up "00".
    Redeem("forged-2", Signed("another"));
    Redeem("paid-1", Signed("paid-1"));
    // The receipt is still valid, but its transaction has been redeemed, so the answer is 2005 and
    // the balance grows by 500, not 1000.
    Redeem("paid-1", Signed("paid-1"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("505", "505", "granted", "2005"));
    Profile().RequestCurrentProfile();
    Settle();
    EXPECT_EQ(Gems(), gems + 500);
}

TEST_F(StorePurchaseTest, AStorePurchaseIsBusyWhileThePlayerPaysAndGrantsWhatTheServerGave) {
    // The payment stays open until Finish is called, which leaves room to look at the offer while
    // it is busy.
    StoreService::Instance().Answer = StoreService::EAnswer::Hang;
    const Shared<ShopItem> pouch = IapController::Instance().GetShopItem("gems_pouch");
    Signal<IapPurchaseProductErrorSignal>::Event +=
        {this, [this](const IapPurchaseProductErrorSignal& signal) { Outcomes.push_back(EnumName(signal.ErrorCode)); }};
    Signal<IapPurchaseProductSuccessfulSignal>::Event +=
        {this, [this](const IapPurchaseProductSuccessfulSignal& signal) {
             Outcomes.push_back(Format("{0} gems", signal.RewardItems.at(0).Amount));
         }};
    const int gems = Gems();
    IapController::Instance().PurchaseItem(pouch, 0);
    EXPECT_TRUE(pouch->IsBusy());
    // A second purchase during the payment is refused as pending and leaves the first one running,
    // so Finish still has a payment to cancel.
    IapController::Instance().PurchaseItem(pouch, 0);
    StoreService::Instance().Finish(StoreService::EOutcome::Cancelled);
    EXPECT_FALSE(pouch->IsBusy());
    IapController::Instance().PurchaseItem(pouch, 0);
    StoreService::Instance().Finish(StoreService::EOutcome::Purchased);
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ProductPurchasePending", "UserCancelled", "500 gems"));
    EXPECT_EQ(Gems(), gems + 500);
    EXPECT_FALSE(pouch->IsBusy());
}

} // namespace
} // namespace Vantreel
