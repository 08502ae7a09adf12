/*
 * Steps through the rewards menu page by page, as a player tapping would. A test builds a model
 * from rewards, opens the menu, and after each tap compares the screen state, the crate state and
 * the info text. Plain rewards get a page each, while neighbouring box rewards share a crate that
 * has to open before the first and close after the last. Since taps act differently during an
 * animation, the time stepped after a tap is part of what is tested.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/TextLabel.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/shop/rewards/RewardsMenu.h"

namespace Vantreel {
namespace {

using namespace MenuParts;
using State = RewardsMenu::UIStates;
using Box = RewardsMenu::EBoxState;

class RewardsMenuTest : public ItemsTest {
protected:
    RewardsMenuTest() {
        LoadSharedMenus();
        Give("Coins", 100);
        Give("Gems", 10);
        Give("Metal", 50);
        Menu = RewardsMenu::Instance();
    }

    // Fills the UI model directly instead of converting a raw reward, so the tests decide the
    // order of the pages and which rewards come from a box.
    static GameItemRewardUIModel Reward(std::string_view name, int amount, bool isBoxReward = false) {
        GameItemRewardUIModel reward;
        reward.ItemConfig = AnyConfigOf(name);
        reward.Amount = amount;
        reward.Level = 1;
        reward.IsBoxReward = isBoxReward;
        return reward;
    }

    void Open(RewardsModel model) {
        RewardsMenu::Show(std::move(model));
        StepSeconds(1);
    }

    std::string Info() const { return Find(*Menu, "Panel/Info").GetComponent<TextLabel>()->Text(); }

    // Passing 0 leaves the animation that the tap began still running, which lets a test look at
    // the middle of it or tap again.
    void Tap(float seconds = 0.5f) {
        Menu->NextClicked();
        StepSeconds(seconds);
    }

    Ref<RewardsMenu> Menu;
};

TEST_F(RewardsMenuTest, APurchaseShowsItsFirstRewardAsThePurchaseAndTheRestByType) {
    // Three rewards take three taps: the first two move on to the next page, and the third leaves
    // the last page and closes the menu.
    RewardsModel model({Reward("Gems", 1200), Reward("Coins", 1), Reward("Coins", 2500)}, {});
    model.IsPurchased = true;
    Open(model);
    ASSERT_TRUE(IsShown<RewardsMenu>());
    EXPECT_EQ(Menu->GetState(), State::PurchasedScreen);
    EXPECT_EQ(Info(), "+1,200 Gems!");
    Tap();
    EXPECT_EQ(Menu->GetState(), State::LootRewardScreen);
    EXPECT_EQ(Info(), "+1 Coins!") << "a loot page always prints the amount";
    Tap();
    EXPECT_EQ(Info(), "+2,500 Coins!");
    Tap();
    EXPECT_EQ(Menu->GetState(), State::Closing);
    EXPECT_FALSE(Menu->ShowingOrShown());

    RewardsModel single({Reward("Coins", 1)}, {});
    single.IsPurchased = true;
    Open(single);
    EXPECT_EQ(Info(), "Coins") << "an amount of 1 prints the name only";
}

TEST_F(RewardsMenuTest, AModelWithNothingToListClosesAndAClosingActionRunsInsteadOfClosing) {
    // This model has an amount but no config, so there is nothing that could be named or pictured.
    GameItemRewardUIModel empty;
    empty.Amount = 3;
    Open(RewardsModel({empty}, {}));
    EXPECT_FALSE(Menu->ShowingOrShown()) << "a reward without config is dropped, and no page is left";

    const auto closings = std::make_shared<int>(0);
    Open(RewardsModel({Reward("Coins", 5)}, {Menu, [closings] { ++*closings; }}));
    Tap();
    EXPECT_EQ(*closings, 1);
    EXPECT_TRUE(Menu->ShowingOrShown()) << "the action closes the menu when it wants";
    Tap();
    EXPECT_EQ(*closings, 1) << "taps in the closing state do nothing";
    // The action given above only counts, so the menu is still open and has to be closed here.
    RewardsMenu::CloseMenu();
}

TEST_F(RewardsMenuTest, BoxCurrenciesPopOutOfOneCrateAndALaterRunOpensAnother) {
    // The first two rewards share one crate, the metal gets a loot page between, and the last 7
    // coins need a new crate because the metal has ended the run.
    Open(RewardsModel(
        {Reward("Coins", 50, true), Reward("Gems", 5, true), Reward("Metal", 20), Reward("Coins", 7, true)}, {}));
    EXPECT_EQ(Menu->GetState(), State::BoxRewards);
    EXPECT_EQ(Menu->BoxState(), Box::None);
    // The first tap opens the crate, and the first currency is shown once that is done, hence the
    // longer wait.
    Tap(3);
    EXPECT_EQ(Menu->BoxState(), Box::Opened);
    EXPECT_EQ(Info(), "+50 Coins!");

    Tap(0);
    EXPECT_TRUE(Menu->Data().Collecting);
    // Called directly, without stepping time, so that the flag is read immediately after the tap
    // that interrupts the flight.
    Menu->NextClicked();
    EXPECT_FALSE(Menu->Data().Collecting) << "a tap cuts the flight short";
    StepSeconds(2);
    EXPECT_EQ(Menu->Data().RewardPage, 1);
    EXPECT_EQ(Info(), "+5 Gems!");

    // This time the flight is not cut short, so the five seconds have to cover both the flight and
    // the closing of the crate.
    Tap(0);
    StepSeconds(5);
    EXPECT_EQ(Menu->BoxState(), Box::Closed) << "the last box currency closes the crate";
    EXPECT_EQ(Menu->GetState(), State::LootRewardScreen);
    EXPECT_EQ(Info(), "+20 Metal!");

    Tap();
    EXPECT_EQ(Menu->GetState(), State::BoxRewards);
    EXPECT_EQ(Menu->BoxState(), Box::None) << "a new run of box currencies has a crate of its own";
    Tap(3);
    EXPECT_EQ(Menu->BoxState(), Box::Opened);
    Tap(0);
    StepSeconds(6);
    EXPECT_FALSE(Menu->ShowingOrShown());
}

TEST_F(RewardsMenuTest, ACrateWithoutModelOpensAndClosesWithoutItsAnimations) {
    // With no crate to animate, the states must still go from opened to closed, or the menu would
    // be stuck waiting for an animation.
    Menu->CrateMenu = {};
    Open(RewardsModel({Reward("Coins", 50, true), Reward("Gems", 5, true)}, {}));
    Tap(1);
    EXPECT_EQ(Menu->BoxState(), Box::Opened);
    // The first of these taps moves from the coins to the gems, and the second collects the gems,
    // which closes the crate and then the menu.
    Tap(2);
    Tap(2);
    EXPECT_EQ(Menu->BoxState(), Box::Closed);
    EXPECT_FALSE(Menu->ShowingOrShown());
}

TEST_F(RewardsMenuTest, UnseenUpgradesBecomeUnlockPagesWithTheirTitles) {
    const Shared<InventoryItem> weapon = Give("Shotgun", 1, 2);
    // With no confirmed level on record for the shotgun, the check on the next line takes its
    // present level as an upgrade the player has not seen.
    PlayerProfile::Client().ConfirmedInventoryItemLevels.emplace();
    weapon->CheckUnconfirmedUpgrade(&PlayerProfile::Client());
    ASSERT_TRUE(weapon->HasUnconfirmedUpgrade());
    // None does not stand for an empty selection here: the shotgun is collected all the same.
    RewardsMenu::CollectAllUncollectedUpgrades(EItemType::None);
    StepSeconds(1);
    ASSERT_TRUE(IsShown<RewardsMenu>());
    EXPECT_EQ(Menu->GetState(), State::UnlockRewardScreen);
    EXPECT_EQ(Find(*Menu, "Panel/UnlockTitle").GetComponent<TextLabel>()->Text(), "Item upgraded");
    EXPECT_FALSE(weapon->HasUnconfirmedUpgrade()) << "the page confirms the upgrade";
    ExpectError("ServerSavegame invalid");
}

} // namespace
} // namespace Vantreel
