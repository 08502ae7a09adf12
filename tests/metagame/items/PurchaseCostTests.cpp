/*
 * Checks how the price of an item purchase is put together, compared with what the player holds
 * and turned into gems. The tests stock the client's profile with Give and then fill a
 * PurchaseCost by hand or collect it from a requirement. Where they ask for affordability they
 * call MakeLists first.
 */
#include "metagame/profile/PlayerProfile.h"
#include "support/ItemsTest.h"

namespace Vantreel {
namespace {

using PurchaseCostTest = ItemsTest;

TEST_F(PurchaseCostTest, MergingSumsAmountsWithoutWrappingAndKeepsTheHigherLevel) {
    Give("Coins", 100);
    PurchaseCost cost;
    cost.AddAmount(IdOf("Coins"), 5);
    cost.SetMaxLevel(IdOf("Tarvo"), 4);
    PurchaseCost other;
    other.AddAmount(IdOf("Coins"), 10);
    other.SetMaxLevel(IdOf("Tarvo"), 3);

    cost.Merge(other);
    // Merging a cost into itself must change nothing: coins stay at 5 + 10 = 15 instead of
    // doubling to 30.
    cost.Merge(cost);
    EXPECT_EQ(cost.Amounts.at(IdOf("Coins")), 15);
    EXPECT_EQ(cost.Levels.at(IdOf("Tarvo")), 4);

    // The table already holds 15 coins, so a sum that wrapped to a negative price would pass as
    // affordable.
    cost.AddAmount(IdOf("Coins"), UpgradeCost::Unaffordable);
    cost.MakeLists(PlayerProfile::Client());
    EXPECT_FALSE(cost.IsAffordable());
}

TEST_F(PurchaseCostTest, AnItemThatIsNotHeldPassesTheTestsButIsMissingInFull) {
    const PlayerProfile& profile = PlayerProfile::Client();
    Give("Coins", 40);
    PurchaseCost cost;
    cost.AddAmount(IdOf("Metal"), 80);
    cost.SetMaxLevel(IdOf("Tarvo"), 9);
    cost.MakeLists(profile);
    // Neither Metal nor Tarvo is held, and such entries do not fail these checks.
    EXPECT_TRUE(cost.IsAffordable() && cost.IsAvailable());

    cost.AddAmount(IdOf("Coins"), 200);
    const PurchaseCost missing = cost.CalculateMissingSpendableCosts(profile);
    EXPECT_EQ(missing.Amounts, (PurchaseCost::Table{{IdOf("Metal"), 80}, {IdOf("Coins"), 160}}));
    // The 80 metal cost 10 gems, and the 200 - 40 = 160 missing coins another 10.
    EXPECT_EQ(missing.GetGemCostsForPurchasingSpendableCosts(profile).Amounts.at(IdOf("Gems")), 10 + 10);
}

TEST_F(PurchaseCostTest, TheLevelToShowIsAnUnmetHeroElseTheLastOtherItem) {
    const Shared<InventoryItem> hero = Give("Tarvo", 1);
    const Shared<InventoryItem> grinder = Give("Grinder", 1);
    const Shared<InventoryItem> turret = Give("Turret", 1);
    PurchaseCost cost;
    cost.LevelRequirements = {{grinder, 2}, {hero, 5}, {turret, 1}, {nullptr, 9}};

    EXPECT_EQ(cost.FindFirstUnfulfilledLevelRequirement().Item, grinder);
    EXPECT_EQ(cost.TakeRelevantLevelRequirement().Item, hero);
    hero->Level = 5;
    // With the hero's condition met, the last entry with another item wins, although the grinder's
    // condition is the unmet one.
    EXPECT_EQ(cost.TakeRelevantLevelRequirement().Item, turret);
}

TEST_F(PurchaseCostTest, APriceGrowsWithTheTargetAndIsALevelConditionWithoutOne) {
    const PlayerProfile& profile = PlayerProfile::Client();
    const auto price = DataAsset::Create<PurchaseRequirement>();
    price->Item = ConfigOf("Coins");
    price->Amounts = {10, 20, 30};
    price->Level = 1;
    Give("Coins", 20);
    const Shared<InventoryItem> target = Give("Workbench", 1);

    // Levels 0 and 1 both read the first amount, and level 7 is held at the last of the three.
    for (const auto& [level, coins] : {std::pair{0, 10}, {1, 10}, {2, 20}, {7, 30}}) {
        target->Level = level;
        EXPECT_EQ(ItemPurchaseConfig::CollectPurchaseCosts(profile, target.Get(), {price}).Amounts.at(IdOf("Coins")),
                  coins);
        EXPECT_EQ(price->IsFullfilled(profile, target.Get()), coins <= 20);
    }
    // Without a target no amount applies, and the requirement's own Level becomes the condition.
    const PurchaseCost condition = ItemPurchaseConfig::CollectPurchaseCosts(profile, nullptr, {price});
    EXPECT_TRUE(condition.Amounts.empty());
    EXPECT_EQ(condition.Levels.at(IdOf("Coins")), 1);

    ItemPurchaseConfig rules;
    EXPECT_TRUE(rules.HasFreePurchase(profile, *target));
    target->Level = 1;
    rules.PurchaseRequirements2 = {price};
    EXPECT_FALSE(rules.HasFreePurchase(profile, *target));
}

} // namespace
} // namespace Vantreel
