/*
 * Triggers special offers after lost fights and blocked upgrades, and checks which one is shown
 * and when it is held back. The constructor switches the feature on and merges a profile in which
 * both offers are active. What was shown is not read from the screen but from the savegame: the
 * tests compare each offer's last showing time before and after a trigger. Between triggers they
 * move time, the log-in count, the premium flag, an offer's config or an open menu.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "metagame/shop/ShopItemConfig.h"
#include "metagame/shop/TargetConfig.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "support/MenuParts.h"
#include "support/ProfileTest.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/offers/SpendGemsOffers.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/shop/offers/TargetedOfferPopUp.h"
#include "ui/shop/rewards/RewardsMenu.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The sample's two special offers after a lost fight: the once-only starter pack (priority 9), and the field hospital
/// (priority 5), shown at every loss but at most once an hour. No screen is loaded, so each showing ends at once.
class TargetedOfferTest : public ProfileTest {
protected:
    TargetedOfferTest() {
        GlobalFeatureToggleConfig::Instance()->TargetedOffersEnabled = true;
        IapController::Instance().Initialize();
        Open(1, false);
    }

    // The active offers and the savegame keys use the config id, not the product id, so the tests
    // translate through this method.
    static std::string GuidOf(std::string_view productId) {
        return IapController::Instance().GetShopItem(std::string(productId))->ConfigId();
    }

    // Can be called again during a test to change the log-in count or the premium flag; it then
    // merges the same items and active offers once more.
    static void Open(int logIns, bool isPremium) {
        const Json counters =
            Json::Object({{"countersAsList", Json::Array({Json::Object({{"type", "LOG_INS"}, {"value", logIns}})})}});
        Merge(Json::Object(
            {{"premiumUser", isPremium},
             {"inventoryItems", Json::Array({Item("Coins", 1), Item("Firebomb", 1), Item("Healthpack", 1)})},
             {"counters", counters},
             {"targetedOffers",
              Json::Object({{"activeTargetedOffers", Json::Array({GuidOf("offer_starter"), GuidOf("offer_comeback")})},
                            {"timeLimitedOfferStartTimes", Json::Object({{GuidOf("offer_starter"), Date()}})}})}}));
    }

    /// The product ids of what was shown, in order.
    std::vector<std::string> TriggerLosses(int times) {
        std::vector<std::string> shown;
        for (int count = 0; count < times; ++count) {
            const std::vector<std::string> before = Savegame();
            // A loss for which Trigger returns false adds no name, so the result can be shorter
            // than the number of losses.
            if (TargetedOfferSystem::Trigger(ETriggerType::ActionSessionLoss, Notes("done"))) {
                Step(2);
                shown.push_back(Difference(before));
            }
        }
        return shown;
    }

    /// Which offer's showing time changed.
    std::vector<std::string> Savegame() const {
        std::vector<std::string> times;
        for (const char* productId : {"offer_starter", "offer_comeback"}) {
            times.push_back(ServerSavegame::GetString("OfferLastTriggered_" + GuidOf(productId)));
        }
        return times;
    }

    std::string Difference(const std::vector<std::string>& before) const {
        const std::vector<std::string> after = Savegame();
        // The starter pack is compared first, so if both times changed, only that one is named.
        return after[0] != before[0] ? "offer_starter" : after[1] != before[1] ? "offer_comeback" : "nothing";
    }
};

TEST_F(TargetedOfferTest, TheHighestPriorityIsShownOnceAndTheOtherAfterItsCooldown) {
    // The first loss shows the starter pack, which has the higher priority. The second shows the
    // field hospital, as the starter pack is used up, and the third shows nothing, as the hour has
    // only begun.
    EXPECT_THAT(TriggerLosses(3), ElementsAre("offer_starter", "offer_comeback"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("done", "done"));

    // With 61 minutes gone the field hospital is due again, but only for the first of the next two
    // losses.
    StepSeconds(61 * 60, 10);
    EXPECT_THAT(TriggerLosses(2), ElementsAre("offer_comeback"));
    EXPECT_EQ(ServerSavegame::GetInt("TriggerType_" + GuidOf("offer_starter") + "-ActionSessionLoss"), 1);
}

TEST_F(TargetedOfferTest, TheLogInRhythmAnUnreadableDateAndPremiumModeHoldOffersBack) {
    // The constructor opened the profile with 1 log-in, which does not fit a rhythm of 2, so this
    // offer is held back.
    ContentManager::Load<ShopItemConfig>("Assets/GameDesign/ShopItems/Offer_Comeback.asset")
        ->TargetOfferConfig->EveryXLogIns = 2;
    // A showing time that cannot be read holds the starter pack back as well, which leaves nothing
    // to show.
    ServerSavegame::SetString("OfferLastTriggered_" + GuidOf("offer_starter"), "not a date");
    EXPECT_THAT(TriggerLosses(1), IsEmpty());

    // Two log-ins fit the rhythm. The starter pack still has its unreadable date, so the field
    // hospital is shown in spite of its lower priority.
    Open(2, false);
    EXPECT_THAT(TriggerLosses(1), ElementsAre("offer_comeback"));

    // The cooldown is over and the log-ins still fit, so premium mode is the only thing left that
    // can hold the offer back.
    StepSeconds(61 * 60, 10);
    Open(2, true);
    EXPECT_THAT(TriggerLosses(1), IsEmpty());
}

TEST_F(TargetedOfferTest, AnOfferWaitsWhileAMenuIsOpenAndShowsOnceItHasClosed) {
    Make<EventSystem>("EventSystem");
    MenuParts::LoadSharedMenus();
    if (!RewardsMenu::Instance()) {
        Make<RewardsMenu>("RewardsMenu");
    }
    // A menu without a reward to show closes at once.
    GameItemRewardUIModel reward;
    reward.Amount = 5;
    reward.ItemConfig = MetaGameGlobalConfig::Instance()->Currencies.Coins_;
    RewardsMenu::Show(RewardsModel({reward}, {}));
    // The menu has to be up before the trigger, or the offer would have nothing to wait for.
    ASSERT_TRUE(StepUntil(MenuParts::IsShown<RewardsMenu>));

    const std::vector<std::string> before = Savegame();
    // Trigger returns true although the offer has to wait. During the next five seconds neither
    // its showing time nor the done action may appear.
    ASSERT_TRUE(TargetedOfferSystem::Trigger(ETriggerType::ActionSessionLoss, Notes("done")));
    StepSeconds(5);
    EXPECT_EQ(Difference(before), "nothing");
    EXPECT_THAT(TakeOutcomes(), IsEmpty());

    // Without a hide tween the menu is gone at once, and the offer follows at the end of the next frame.
    RewardsMenu::CloseMenu();
    ASSERT_FALSE(RewardsMenu::Instance()->ShowingOrShown());
    Step();
    EXPECT_EQ(Difference(before), "offer_starter");
    // The pop-up runs the done action only after the rewards of a purchase.
    StepSeconds(1);
    EXPECT_TRUE(TargetedOfferPopUp::Instance()->ShowingOrShown());
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
}

TEST_F(TargetedOfferTest, AnOfferForABlockedUpgradeIsShownInPlaceOfTheSpendGemsPopUp) {
    MenuParts::LoadSharedMenus();
    const Ref<SpendGemsPopup> popup =
        SpendGemsPopup::Instance() ? SpendGemsPopup::Instance() : Make<SpendGemsPopup>("Offer");
    const Ref<TargetConfig> target = ShopItemConfig::FindByGuid(GuidOf("offer_comeback"))->TargetOfferConfig;
    // Gives the field hospital a second trigger for this test, which is erased further down to
    // compare the same upgrade without an offer.
    target->TriggerMap[ETriggerType::UpgradeItemButBlocked] = {.Type = ETriggerType::UpgradeItemButBlocked,
                                                               .Frequency = 1};
    TryUpgradeResult result(TryUpgradeResult::Refused(UpgradeItemError::BlockedByRunningUpgrade));
    result.Costs.emplace();
    result.Costs->AddAmount(IdOf("Coins"), 50);
    result.Costs->MakeLists(Profile());
    const auto upgrade = [&] {
        const std::vector<std::string> before = Savegame();
        UIGameUtils::HandleUpgradeResults(result, *Owned("Coins"), Notes("go"));
        Step(2);
        // Read before both menus are closed, since closing them would hide which one had come up.
        const bool isPopUpShown = popup->ShowingOrShown();
        popup->Close();
        // The offer, when one shows, waits for the player; the gem pop-up queues behind it.
        TargetedOfferPopUp::CloseMenu();
        Step(2);
        return Difference(before) + (isPopUpShown ? " and the pop-up" : "");
    };
    EXPECT_EQ(upgrade(), "offer_comeback");

    // Without this entry no offer matches the blocked upgrade, so the gem pop-up comes up itself
    // and no showing time changes.
    target->TriggerMap.erase(ETriggerType::UpgradeItemButBlocked);
    EXPECT_EQ(upgrade(), "nothing and the pop-up");
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
}

} // namespace
} // namespace Vantreel
