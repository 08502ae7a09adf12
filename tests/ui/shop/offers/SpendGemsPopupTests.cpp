/*
 * Runs the pop-up that offers gems in place of missing resources or to finish a running upgrade.
 * The player starts with 30 gems and 10 coins; each test shows the pop-up with a gem price and an
 * accept action, clicks accept and looks at what the action recorded. Both paths end with the
 * pop-up closed, so the recorded payment is what tells them apart.
 */
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/offers/SpendGemsPopup.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using testing::ElementsAre;

class SpendGemsPopupTest : public ItemsTest {
protected:
    SpendGemsPopupTest() {
        LoadSharedMenus();
        Gems = Give("Gems", 30);
        Give("Coins", 10);
        Popup = SpendGemsPopup::Instance();
    }

    // Builds the price through the same conversion from a reward list that UIGameUtils offers,
    // instead of filling a PurchaseCost by hand.
    static PurchaseCost GemPrice(int gems) {
        PurchaseCost cost =
            UIGameUtils::ConvertRewardListToSpendableCost({{.Amount = gems, .ItemConfig = ConfigOf("Gems")}});
        return cost;
    }

    Shared<InventoryItem> Gems;
    Ref<SpendGemsPopup> Popup;
};

TEST_F(SpendGemsPopupTest, AcceptingWithEnoughGemsPaysOnceWithThePrice) {
    // The action holds its own share of the list, so it stays valid for as long as the pop-up
    // keeps the action.
    const auto paid = std::make_shared<std::vector<int>>();
    SpendGemsPopup::Show({.BlockType = SpendGemsPopup::EBlockType::NeedResources,
                          .BlockedItemName = "Grinder",
                          .MissingResources = {{.Amount = 40, .ItemConfig = ConfigOf("Coins")}},
                          .GemCosts = GemPrice(12),
                          .OnAcceptSpendGems = {Popup, [paid](int gems) { paid->push_back(gems); }}});
    StepSeconds(1);
    ASSERT_TRUE(IsShown<SpendGemsPopup>());
    EXPECT_EQ(Find(*Popup, "Resources").GetComponentsInChildren<RewardListElement>().size(), 1U);
    // The second click arrives before any time has passed, while the pop-up may still be on its
    // way out. It must not pay again, hence the single 12 below.
    Popup->onAcceptSpendGemsClick();
    Popup->onAcceptSpendGemsClick();
    StepSeconds(1);
    EXPECT_THAT(*paid, ElementsAre(12));
    EXPECT_FALSE(Popup->ShowingOrShown());
}

TEST_F(SpendGemsPopupTest, WithoutEnoughGemsNothingIsPaid) {
    const auto paid = std::make_shared<int>(0);
    // The price of 300 is far above the 30 gems held, so accepting must close the pop-up without
    // running the action.
    SpendGemsPopup::Show({.BlockType = SpendGemsPopup::EBlockType::NeedQuickFinish,
                          .AlreadyUpgradingItemName = "Saw",
                          .BlockedItemName = "Grinder",
                          .GemCosts = GemPrice(300),
                          .OnAcceptSpendGems = {Popup, [paid](int) { ++*paid; }}});
    StepSeconds(1);
    EXPECT_THAT(Texts(*Popup), testing::Contains(testing::HasSubstr("Saw is still being upgraded")));
    Popup->onAcceptSpendGemsClick();
    StepSeconds(1);
    EXPECT_EQ(*paid, 0);
    EXPECT_FALSE(Popup->ShowingOrShown());
}

} // namespace
} // namespace Vantreel
