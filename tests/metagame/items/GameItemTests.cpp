/*
 * Tests the figures that owned items derive from their config, the profile and the clock: refilled
 * amounts, fight limits, prices, times left, rewards and confirmations. Give, Trap and ConfigOf
 * set up the item, Clock::Advance moves time, and the getters then work out the result for that
 * moment. Game speed, premium status and the feature toggle are shared state that changes the
 * answers of items made earlier, so the order of steps within a test matters.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/time/Clock.h"
#include "framework/core/Dbg.h"
#include "metagame/items/UIGameItem.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/profile/Job.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/GameJson.h"
#include "network/session/Session.h"
#include "support/ItemsTest.h"

namespace Vantreel {
namespace {

using Action = InventoryItem::PurchaseAction;
using GameItemTest = ItemsTest;

TEST_F(GameItemTest, AnAmountRefillsByTheClockUpToItsLimit) {
    ConfigOf("Healthpack")->AmountConfig->LevelTable = {{10, 2}};
    const Shared<InventoryItem> packs = Give("Healthpack", 3);

    // 3 + 110 / 60 × 2 = 6.67 packs: only whole ones count.
    Clock::Advance(TimeSpan::FromMinutes(110));
    EXPECT_EQ(packs->Amount(), 6);
    // Four whole packs are missing and two come back per hour, hence two hours; the two thirds of
    // a pack already under way do not shorten it.
    EXPECT_EQ(packs->GetTimeWhenAmountRefield(), Session::ServerTime().AddHours(2));
    Clock::Advance(TimeSpan::FromHours(9));
    EXPECT_EQ(packs->Amount(), 10);
    EXPECT_EQ(packs->GetTimeWhenAmountRefield(), std::nullopt);

    packs->SetAmount(-1);
    packs->SetAmount(std::numeric_limits<int>::max());
    ExpectError("Invalid item amount value", 2);
    packs->SetAmount(0);
    EXPECT_EQ(packs->Amount(), 0);
    // A start five hours ahead of the clock would give 0 - 5 × 2 = -10, so the amount must stop at
    // zero.
    packs->SetLastUpdated(Session::ServerTime().AddHours(5));
    EXPECT_EQ(packs->Amount(), 0);

    ConfigOf("Healthpack")->AmountConfig->LevelTable = {{10, 1000}};
    // At 1000 an hour the refill since the earliest date is enormous, and it must still be cut to
    // the limit of ten.
    packs->SetLastUpdated(DateTime::MinValue());
    EXPECT_EQ(packs->Amount(), 10);
}

TEST_F(GameItemTest, EachFightLimitFollowsItsOwnReferenceItem) {
    const auto heroBonus = DataAsset::Create<GameItemAmountConfig>();
    heroBonus->ReferenceItemConfig = ConfigOf("Tarvo");
    // Tarvo's level 7 lies past this three-row table, so the last row's 20 applies, on top of the
    // bomb's own 2.
    heroBonus->LevelTable = {{0}, {10}, {20}};
    ConfigOf("Firebomb")->ActionSessionAmountConfigs.push_back(heroBonus);
    Give("Tarvo", 1, 7);
    const Shared<InventoryItem> bombs = Give("Firebomb", 5, 1);

    EXPECT_EQ(bombs->ActionSessionMaxAmount(IdOf("Tarvo")), 2 + 20);
    // The result is the smaller of stock and limit: 5 owned against 22 for Tarvo, and 5 against 2
    // for an item that the bonus does not refer to.
    EXPECT_EQ(bombs->GetActionSessionAmountFor(IdOf("Tarvo")), 5);
    EXPECT_EQ(bombs->GetActionSessionAmountFor(GameItemConfigIdentifier("other")), 2);
}

TEST_F(GameItemTest, ABoostRunsDownAndIsPricedByItsMinutes) {
    const auto gemsToFinish = [](const Shared<CampItem>& trap) {
        return trap->GetBoostCost(true).Amounts.at(IdOf("Gems"));
    };
    const Shared<CampItem> idle = Trap("Turret");
    // MinValue marks a trap with no job, which keeps it apart from a job that has run down to
    // zero.
    EXPECT_EQ(idle->UpgradeTimeLeft(), TimeSpan::MinValue());
    EXPECT_EQ(idle->UpgradeTimeNormalized(), 0);
    EXPECT_EQ(gemsToFinish(idle), 1);

    const Shared<CampItem> turret = Trap("Turret", 0, true);
    EXPECT_EQ(turret->UpgradeDuration(), TimeSpan::FromMinutes(30));
    Clock::Advance(TimeSpan(0, 21, 59));
    EXPECT_EQ(gemsToFinish(turret), 3);
    // 21:59 of 30:00 leaves 8:01, or 481 seconds; the normalized value is the share still to go,
    // not the share done.
    EXPECT_NEAR(turret->UpgradeTimeNormalized(), 481.0f / 1800, 1e-3f);
    EXPECT_FALSE(turret->Client_UpdateNeeded(Session::ServerTime()));

    // At double speed the 30 minutes take 15, which have passed, and the time left stops at zero
    // instead of going negative.
    MetaGameGlobalConfig::ServerGameSpeed = 2;
    EXPECT_EQ(turret->UpgradeTimeLeft(), TimeSpan::Zero());
    EXPECT_TRUE(turret->Client_UpdateNeeded(Session::ServerTime()));

    PlayerProfile::Client().ClientState.IsPremiumUser = true;
    EXPECT_EQ(idle->GetBoostTime(), TimeSpan::Zero());
    EXPECT_TRUE(idle->GetBoostCost(false).Amounts.empty());
    // Premium waives the price and time of a boost, but not the coins for a workbench upgrade.
    EXPECT_EQ(Give("Workbench", 1)->GetCosts(Action::UpgradeItemOverTime).Amounts.at(IdOf("Coins")), 300);
}

TEST_F(GameItemTest, ATrapSellsForAllThatWasSpentOnIt) {
    Give("Metal", 100);
    PlayerProfile& profile = PlayerProfile::Client();
    profile.ClientState.Id = "player";
    EXPECT_TRUE(Trap("Grinder", 0)->IsBoostAffordableFor(profile));
    // The 100 metal covers the first boost at 60 but not the second at 120, and a trap at level 2
    // has no further boost.
    EXPECT_FALSE(Trap("Grinder", 1)->IsBoostAffordableFor(profile));
    EXPECT_FALSE(Trap("Grinder", 2)->IsBoostAvailable(profile));
    EXPECT_FALSE(Trap("Barricade")->IsBoostAvailable(profile));

    std::vector<GameItemReward> refund;
    Trap("Grinder", 2)->GetSellValue(profile, refund);
    ASSERT_EQ(refund.size(), 1u);
    EXPECT_EQ(refund[0].ItemConfigId(), IdOf("Metal"));
    EXPECT_EQ(refund[0].Amount, 40 + 60 + 120);

    EXPECT_FLOAT_EQ(Trap("Turret", 2)->GetItemPowerRating(nullptr), 3.3f);
    EXPECT_EQ(Trap("Barricade")->GetItemPowerRating(nullptr), 0);
}

TEST_F(GameItemTest, TheToggleSwitchesTheCardCostTableAndTheMaximumLevel) {
    Give("Coins", 25);
    const Shared<InventoryItem> shotgun = Give("Shotgun", 1);
    shotgun->CardAmount = 1;
    EXPECT_FALSE(shotgun->isUpgradeable());
    shotgun->CardAmount = 2;
    EXPECT_TRUE(shotgun->isUpgradeable());
    EXPECT_TRUE(shotgun->IsAffordable(Action::UpgradeGachaCard));
    EXPECT_EQ(shotgun->MaxLevel(), 5);

    GlobalFeatureToggleConfig::Instance()->UseUpgradeCostsPerItem = true;
    EXPECT_EQ(shotgun->MaxLevel(), 6);
    EXPECT_EQ(shotgun->GetCosts(Action::UpgradeGachaCard).Amounts.at(IdOf("Coins")), 40);
    // The 25 coins were enough under the shared table, but the item's own table asks for 40.
    EXPECT_FALSE(shotgun->IsAffordable(Action::UpgradeGachaCard));
}

TEST_F(GameItemTest, GemsCoverWhatIsMissingAndImpossibleActionsCostNothing) {
    Give("Gems", 50);
    Give("Metal", 16);
    const Shared<InventoryItem> turret = Give("Turret", 1);
    // The player holds 50 gems in both calls, so the second argument, not the balance, decides how
    // far gems may fill the gap: 7 is too little, 8 is enough.
    EXPECT_FALSE(turret->IsAffordable(Action::PlaceTrap, 7));
    EXPECT_TRUE(turret->IsAffordable(Action::PlaceTrap, 8));

    const Shared<InventoryItem> finished = Give("Workbench", 1, 3);
    EXPECT_TRUE(finished->GetCosts(Action::UpgradeItemOverTime).Amounts.empty());
    EXPECT_FALSE(finished->IsAvailable(Action::UpgradeItemOverTime));

    EXPECT_TRUE(finished->GetCosts(Action::UpgradeGachaCard).Amounts.empty());
    // One wrong request is reported three times, in this order; the exact match also shows that
    // pricing a finished item's upgrade logs nothing.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("not GachaCards"), testing::HasSubstr("GetConfigForMode"),
                                     testing::HasSubstr("GetCosts")));
}

TEST_F(GameItemTest, ACloneTakesTheServersDataButNotTheClientsPlacement) {
    const auto sent = GameJson::Deserialize<Shared<CampItem>>(
        R"({"itemId": "t", "configId": "c", "campLayoutId": "camp", "boostLevel": 1,
        "placement": {"positionX": 3, "positionY": 4, "itemDirection": 90}})");
    sent->ClientPlacement = {0, 9, 9};

    const auto clone = sent->Clone(true).Cast<CampItem>();
    EXPECT_TRUE(clone->IsValid());
    EXPECT_EQ(clone->ItemId().Id, "t");
    EXPECT_EQ(clone->Placement.ToString(), "(3,4) - 90");
    EXPECT_EQ(clone->ClientPlacement, CampItem::LevelPlacement());
    EXPECT_THROW(sent->Clone(true, MakeShared<InventoryItem>()), InvalidCastError);
    EXPECT_THROW(clone->SetConfig(ConfigOf("Turret")), DbgVerifyException);
}

TEST_F(GameItemTest, ABoxIsLockedThenOpensByTheClock) {
    BoxItem box;
    box.ConfigId = IdOf("SilverBox");
    box.LinkToConfig(nullptr);
    EXPECT_TRUE(box.IsLocked());
    EXPECT_EQ(box.OpeningTimeLeft(), TimeSpan::FromHours(3));

    // BoxOpenedTime is when the opening ends, not when it began: three hours ahead means that it
    // has just started.
    box.BoxOpenedTime = Session::ServerTime().AddHours(3);
    EXPECT_TRUE(box.IsOpeningInProgress());
    Clock::Advance(TimeSpan::FromHours(4));
    EXPECT_FALSE(box.IsOpeningInProgress());
    // Unlike a trap's upgrade, which stops at zero, the time left for a box runs on below it.
    EXPECT_EQ(box.OpeningTimeLeft(), TimeSpan::FromHours(-1));

    box.BoxOpenedTime = DateTime();
    PlayerProfile::Client().ClientState.IsPremiumUser = true;
    EXPECT_FALSE(box.IsLocked());
    EXPECT_EQ(box.OpeningTimeLeft(), TimeSpan::Zero());
}

TEST_F(GameItemTest, WithTheClockBehindTheStartAJobShowsAndCostsNoMoreThanItsWholeLength) {
    const auto gemsToFinish = [](const Shared<CampItem>& trap) {
        return trap->GetBoostCost(true).Amounts.at(IdOf("Gems"));
    };
    const Shared<CampItem> turret = Trap("Turret", 0, true);
    const int wholePrice = gemsToFinish(turret);
    BoxItem box;
    box.ConfigId = IdOf("SilverBox");
    box.LinkToConfig(nullptr);
    // As when the server's clock has been set 70 minutes back since both began.
    const DateTime started = Session::ServerTime().AddMinutes(70);
    turret->RunningJob()->StartTime = started;
    // This end is 70 + 90 = 160 minutes away, so at double speed the time left is cut to the whole
    // 90. After 75 minutes 85 remain, which needs no cut, and the turret, back at normal speed,
    // has run for 5 of its 30.
    box.BoxOpenedTime = started.AddHours(1.5);

    EXPECT_EQ(turret->UpgradeDuration(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(turret->UpgradeTimeLeft(), TimeSpan::FromMinutes(30));
    EXPECT_EQ(turret->UpgradeTimeNormalized(), 1);
    EXPECT_EQ(gemsToFinish(turret), wholePrice);
    MetaGameGlobalConfig::ServerGameSpeed = 2;
    EXPECT_EQ(box.OpeningTimeLeft(), TimeSpan::FromHours(1.5)) << "three hours at twice the speed";

    Clock::Advance(TimeSpan::FromMinutes(75));
    EXPECT_EQ(box.OpeningTimeLeft(), TimeSpan::FromMinutes(85));
    MetaGameGlobalConfig::ServerGameSpeed = 1;
    EXPECT_EQ(turret->UpgradeTimeLeft(), TimeSpan::FromMinutes(25));
}

TEST_F(GameItemTest, ARewardAddsLevelsAnAmountOrARefill) {
    const Shared<InventoryItem> bombs = Give("Firebomb", 3, 2);
    const GameItemReward refill{.ItemConfig = bombs->Config(), .RefillFactor = 0.5f};
    // The refill fills up to a share of the limit: 3 + 2 = 5, so a stock of 6 gets nothing.
    EXPECT_EQ(refill.GetAmount(), 2);
    bombs->SetAmount(6);
    EXPECT_EQ(refill.GetAmount(), 0);
    EXPECT_EQ((GameItemReward{.Level = 5, .ItemConfig = bombs->Config()}).GetAmount(), 3);
    EXPECT_EQ((GameItemReward{.Amount = 4, .ItemConfig = bombs->Config()}).GetAmount(), 4)
        << "without a share to fill up to, a capped item's reward is its amount, as the server grants it";

    const GameItemReward coins{.Amount = 70, .ItemConfig = ConfigOf("Coins")};
    // With no coins entry in the inventory the result is 1 whatever the amount; an entry of zero
    // is enough to get the 70.
    EXPECT_EQ(coins.GetAmount(), 1);
    Give("Coins", 0);
    EXPECT_EQ(coins.GetAmount(), 70);
}

TEST_F(GameItemTest, AnUpgradeIsUnconfirmedUntilThePlayerHasSeenIt) {
    PlayerProfile& profile = PlayerProfile::Client();
    profile.ConfirmedInventoryItemLevels.emplace();
    profile.ConfirmedInventoryItems.emplace();
    const Shared<InventoryItem> turret = Give("Turret", 1);
    turret->LinkToConfig(&profile);
    EXPECT_TRUE(turret->IsUnconfirmedFirstLevel() && turret->HasUnconfirmedUpgrade() && turret->IsUnconfirmedItem());

    turret->ConfirmUpgrade(false);
    turret->ConfirmItem(false);
    // Linking works out the flags again from the profile, which shows that the confirmations were
    // kept there and not just on the item.
    turret->LinkToConfig(&profile);
    EXPECT_FALSE(turret->IsUnconfirmedFirstLevel() || turret->HasUnconfirmedUpgrade() || turret->IsUnconfirmedItem());

    turret->Level = 2;
    turret->LinkToConfig(&profile);
    EXPECT_TRUE(turret->HasUnconfirmedUpgrade());
    EXPECT_FALSE(turret->IsUnconfirmedFirstLevel());
}

TEST_F(GameItemTest, AViewTellsWhatChangedAndFollowsAReplacedItem) {
    const Shared<InventoryItem> locked = Give("Firebomb", 5, 0);
    UIGameItem view(locked);
    EXPECT_FALSE(view.IsDirty(true));
    view.SetAmount(-2);
    EXPECT_EQ(view.Amount(), 0);
    EXPECT_FALSE(view.IsDirty(false));

    locked->SetIsValid(false);
    PlayerProfile::Client().ClientState.LocalServer_RemoveInventoryItem(locked->ItemId());
    EXPECT_FALSE(view.IsValid());
    // The replacement is a new object that the view must find without being told; Sync then makes
    // it the state that IsDirty compares with.
    Give("Firebomb", 5, 1);
    EXPECT_TRUE(view.IsUnlocked(true));
    view.Sync(true);
    EXPECT_FALSE(view.IsDirty(true));
    EXPECT_EQ(view.NextLevel(), 2);

    EXPECT_TRUE(view.GetItemDataForLevel(99));
    EXPECT_FALSE(view.GetItemData(-2));
    GachaGlobalConfig::Instance()->CardsUpgradeCost.clear();
    EXPECT_FALSE(view.GetItemDataForLevel(0));
}

} // namespace
} // namespace Vantreel
