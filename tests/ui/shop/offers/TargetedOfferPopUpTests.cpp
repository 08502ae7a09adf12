/*
 * Follows the targeted offer pop-up from opening to its telemetry report. The fixture makes the
 * starter offer active in the profile with the present moment as its start, and the tests open the
 * pop-up, tap or close it, and fire the purchase signals themselves to stand for the store's
 * answer. Time has to be stepped for menus to open and close, and the reports are read from the
 * server's memory after a further wait. Each opening with an offer is expected to leave exactly
 * one report, whichever way it ends.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/json/Json.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "metagame/shop/ShopItemConfig.h"
#include "metagame/shop/TargetConfig.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/shop/offers/OfferItemElement.h"
#include "ui/shop/offers/TargetedOfferPopUp.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

using namespace MenuParts;

/// The sample's starter kit: 1,500 coins and three firebombs for 30 gems, for two days after it was opened.
class TargetedOfferPopUpTest : public ProfileTest {
protected:
    TargetedOfferPopUpTest() {
        LoadSharedMenus();
        IapController::Instance().Initialize();
        Offer = IapController::Instance().GetShopItem("offer_starter");
        // The offer has to be listed as active and also have a start time, since the countdown
        // runs from that time. Both entries use the config id of the shop item.
        Merge(Json::Object({{"targetedOffers", Json::Object({{"activeTargetedOffers", Json::Array({Offer->ConfigId()})},
                                                             {"timeLimitedOfferStartTimes",
                                                              Json::Object({{Offer->ConfigId(), Date()}})}})}}));
        Popup = TargetedOfferPopUp::Instance();
    }

    // Takes a null offer too, which the pop-up answers by closing. The one second stepped here
    // counts towards the offer's remaining time.
    void Open(Shared<ShopItem> offer) {
        TargetedOfferPopUp::Show(
            {.Offer = std::move(offer), .OnDone = Notes("done"), .TriggerType = ETriggerType::ActionSessionLoss});
        StepSeconds(1);
    }

    /// The pop-up's telemetry events that the server has received.
    std::vector<std::string> Reports() const {
        // Each matching event becomes its user action and trigger type with a space between, such
        // as "Canceled ActionSessionLoss". Events with another name, or with none, are skipped, so
        // unrelated telemetry cannot upset the expected lists.
        std::vector<std::string> actions;
        const Json all = GameServer.Memory().Get("clientEvents");
        for (std::size_t index = 0; index < all.Size(); ++index) {
            const Json event = all.At(index);
            if (event.Has("eventName") && event.At("eventName").AsString() == "TargetedOfferBannerShown") {
                actions.push_back(event.At("userAction").AsString() + " " + event.At("triggerType").AsString());
            }
        }
        return actions;
    }

    Shared<ShopItem> Offer;
    Ref<TargetedOfferPopUp> Popup;
};

TEST_F(TargetedOfferPopUpTest, ClosingReportsOnceAndAMissingOfferReportsNothing) {
    Open(Offer);
    ASSERT_TRUE(IsShown<TargetedOfferPopUp>());
    EXPECT_EQ(Find(*Popup, "Items").GetComponentsInChildren<OfferItemElement>().size(), 2U);
    // Two days are 48 hours, and the second spent in opening leaves 47:59:59, shown without the
    // seconds.
    EXPECT_THAT(Texts(*Popup), testing::Contains(testing::HasSubstr("47h 59m")));
    Popup->Close();
    StepSeconds(1);
    Open(nullptr);
    EXPECT_FALSE(Popup->ShowingOrShown()) << "a missing offer closes the pop-up";
    StepSeconds(1);
    Settle();
    // The long wait gives a second report time to arrive, so the single entry below also shows
    // that neither the second opening nor the closing added one.
    StepSeconds(30);
    Settle();
    EXPECT_THAT(Reports(), testing::ElementsAre("Canceled ActionSessionLoss"));
}

TEST_F(TargetedOfferPopUpTest, ABoughtOfferShowsWhatTheServerGrantedOnceAndClosesTheRewardsBeforeTheDoneAction) {
    // The offer costs 30 gems, so 500 make sure that the tap starts a purchase and does not end
    // for lack of gems.
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Coins", 100), Item("Gems", 500)})}}));
    Open(Offer);
    Popup->OnPurchaseOffer();
    // A second tap while the purchase is pending must have no effect; the single report at the end
    // depends on it.
    Popup->OnPurchaseOffer();
    // The server grants less than the offer lists, and a box that is never shown.
    const GameItemReward coins{.Amount = 1500, .ItemConfig = ItemConfigLink(IdOf("Coins"))};
    const GameItemReward box{.Amount = 1, .ItemConfig = ItemConfigLink(IdOf("SilverBox"))};
    // The signal is a named object so that its list can be examined after firing: the pop-up
    // leaves the box out of what it shows, but must not remove it from the list that other
    // listeners receive.
    IapPurchaseProductSuccessfulSignal granted{.RewardItems = {coins, box}, .PurchasedProduct = Offer};
    Signal<>::Fire(granted);
    // Without the box one granted reward remains against the two that the offer lists. That sets
    // off this error, and it is also why the rewards menu has a single page.
    ExpectError("Reward items from server should not be less than PurchasedProduct.Items");
    EXPECT_EQ(granted.RewardItems.size(), 2U) << "later listeners see the list as it came";
    StepSeconds(2);
    EXPECT_FALSE(Popup->ShowingOrShown());
    const Ref<RewardsMenu> rewards = RewardsMenu::Instance();
    ASSERT_TRUE(IsShown<RewardsMenu>());
    EXPECT_EQ(rewards->RewardPageCount(), 1);
    EXPECT_EQ(rewards->GetState(), RewardsMenu::UIStates::PurchasedScreen);
    rewards->NextClicked();
    StepSeconds(2);
    EXPECT_FALSE(rewards->ShowingOrShown()) << "the rewards menu closes before the done action, and only once";
    // The server's own answer to the request, which this test does not dictate, may bring its error pop-up.
    const std::vector<std::string> outcomes = TakeOutcomes();
    EXPECT_EQ(std::ranges::count(outcomes, std::string("done")), 1);
    Settle();
    StepSeconds(2);
    EXPECT_THAT(Reports(), testing::ElementsAre("PurchasedClicked ActionSessionLoss"));
}

TEST_F(TargetedOfferPopUpTest, ListsAtMostFourItemsAndCountsTheTimeDown) {
    const Ref<ShopItemConfig> config =
        ContentManager::Load<ShopItemConfig>("Assets/GameDesign/ShopItems/Offer_Starter.asset");
    const GameItemReward gems{.Amount = 5, .ItemConfig = ItemConfigLink(IdOf("Gems"))};
    // Four more rewards on top of the coins and firebombs make six, two above what the pop-up
    // lists. They must be in the config before the pop-up opens and builds its rows.
    config->RewardItems.insert(config->RewardItems.end(), 4, gems);
    Open(Offer);
    EXPECT_EQ(Find(*Popup, "Items").GetComponentsInChildren<OfferItemElement>().size(), 4U) << "of six";
    EXPECT_THAT(Texts(*Popup), testing::Contains(testing::HasSubstr("47h 59m")));
    // Together with the second spent in opening, 62 seconds have passed, which leaves 47:58:58.
    StepSeconds(61);
    EXPECT_THAT(Texts(*Popup), testing::Contains(testing::HasSubstr("47h 58m")));
}

TEST_F(TargetedOfferPopUpTest, ACancelledPurchaseKeepsThePopUpOpenAndOtherProductsErrorsAreIgnored) {
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Gems", 500)})}}));
    Open(Offer);
    Popup->OnPurchaseOffer();
    const Shared<ShopItem> other = IapController::Instance().GetShopItem("offer_comeback");
    // The foreign error is fired while this pop-up's own purchase is still pending, the moment at
    // which a handler that did not compare products would take it for its own.
    Signal<>::Fire(
        IapPurchaseProductErrorSignal{.PurchasedProduct = other, .ErrorCode = BackendErrorCode::UnknownError});
    Signal<>::Fire(
        IapPurchaseProductErrorSignal{.PurchasedProduct = Offer, .ErrorCode = BackendErrorCode::UserCancelled});
    StepSeconds(1);
    EXPECT_TRUE(IsShown<TargetedOfferPopUp>()) << "no message, and the pop-up stays";
    EXPECT_FALSE(NetworkErrorPopup::Instance()->ShowingOrShown()) << "another product's failure is not this one's";
    // A success that comes after the cancellation is no longer this pop-up's.
    Signal<>::Fire(IapPurchaseProductSuccessfulSignal{.RewardItems = {}, .PurchasedProduct = Offer});
    StepSeconds(1);
    EXPECT_TRUE(IsShown<TargetedOfferPopUp>());
    EXPECT_FALSE(RewardsMenu::Instance()->ShowingOrShown());
    // Closing by hand after the tap must not add "Canceled": the tap on buy has already decided
    // what is reported.
    Popup->Close();
    StepSeconds(1);
    Settle();
    StepSeconds(30);
    Settle();
    EXPECT_THAT(Reports(), testing::ElementsAre("PurchasedClicked ActionSessionLoss"));
}

TEST_F(TargetedOfferPopUpTest, APurchaseThatFailsAtOnceStillReportsThePlayersTap) {
    // Without gems the old flow closes the pop-up within the tap and opens the shop.
    GlobalFeatureToggleConfig::Instance()->UseNewMissingGemFlow = false;
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Gems", 0)})}}));
    Open(Offer);
    // The pop-up closes inside this call, so the report has to record the tap and not the closing
    // that follows from it.
    Popup->OnPurchaseOffer();
    StepSeconds(1);
    Settle();
    EXPECT_FALSE(Popup->ShowingOrShown());
    StepSeconds(30);
    Settle();
    EXPECT_THAT(Reports(), testing::ElementsAre("PurchasedClicked ActionSessionLoss"));
}

TEST_F(TargetedOfferPopUpTest, AnOfferThatOpensTheShopClosesWithoutBuyingAndReportsCanceled) {
    // The switch is set on the loaded config before the pop-up opens, so that the tap below takes
    // the shop path.
    ContentManager::Load<ShopItemConfig>("Assets/GameDesign/ShopItems/Offer_Starter.asset")
        ->TargetOfferConfig->OpenShopOnTap = true;
    Open(Offer);
    // Empties the list of requests made so far, so that the check further down sees only what the
    // tap causes.
    TakeRequests();
    Popup->OnPurchaseOffer();
    StepSeconds(1);
    EXPECT_FALSE(Popup->ShowingOrShown());
    Settle();
    EXPECT_TRUE(TakeRequests().empty()) << "nothing is bought";
    StepSeconds(30);
    Settle();
    EXPECT_THAT(Reports(), testing::ElementsAre("Canceled ActionSessionLoss"));
}

} // namespace
} // namespace Vantreel
