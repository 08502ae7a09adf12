/*
 * Checks the numbers behind the shop and the storage: gem prices from cost curves, the daily
 * rotation of card offers, card amounts per pack and the exported raid protection. Some tests read
 * the game's shared configs, while others build a small asset of their own so that the expected
 * values can be worked out by hand.
 */
#include "engine/json/JsonBinding.h"
#include "engine/time/Clock.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/items/economy/ShopCardsGlobalConfig.h"
#include "metagame/items/economy/StorageConfig.h"
#include "support/ItemsTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using EconomyConfigTest = ItemsTest;

TEST_F(EconomyConfigTest, GemCurvesRoundOnceAndNeverGiveAnythingAway) {
    // Each pair is an upper bound and the gems per unit up to it. For 61 units that is 60 * 0.5 +
    // 1 * 0.25 = 30.25, rounded up once to 31. Amounts beyond 1440 add nothing to 30 + 45 + 120 =
    // 195, and an amount of 0 still costs 1.
    const MonetizationConfig::CostCurve curve = {{60, 0.5f}, {240, 0.25f}, {1440, 0.1f}};
    for (const auto& [amount, gems] : {std::pair{0, 1}, {30, 15}, {61, 31}, {120, 45}, {1440, 195}, {5000, 195}}) {
        EXPECT_EQ(MonetizationConfig::CalculateGemCostsForAmount(curve, amount), gems) << amount;
    }

    const Ref<MonetizationConfig> prices = MonetizationConfig::Instance();
    prices->Verify();
    EXPECT_EQ(prices->GetCostForCurrency(IdOf("Coins"), 160), 10);
    EXPECT_EQ(prices->GetCostForCurrency(IdOf("Metal"), 160), 20);
    EXPECT_EQ(prices->GetCostForCurrency(IdOf("Gems"), 160), 0);
    // Revive counts outside the range still get a price, 5 gems below it and 20 above.
    EXPECT_EQ(prices->GetRevivePurchaseGemCost(-1).Amount, 5);
    EXPECT_EQ(prices->GetRevivePurchaseGemCost(99).Amount, 20);
    EXPECT_EQ(JsonBinding::Write(prices).At("costCurvesList").Items()[1].At("configId").AsString(), IdOf("Metal").Id());
}

TEST_F(EconomyConfigTest, CardOffersRotateByDayAlsoBeforeTheStart) {
    const auto shop = DataAsset::Create<ShopCardsGlobalConfig>();
    shop->ShopCardsStartDate = "2017/03/01";
    auto& schedule = shop->CardSchedule.IslandCardSchedules.emplace_back();
    schedule.IslandConfig.SetId("fen");
    for (const char* card : {"a", "b", "c", "d"}) {
        schedule.BoosterDisplays.push_back({{{GameItemConfigIdentifier(card)}}});
    }
    // Three days after the start the index is 3, card "d". An offset of 1 gives 4, which wraps to
    // "a", and -5 gives -2, which must wrap to 2, card "c", rather than index below zero.
    Clock::Drive(DateTime(2017, 3, 4, 10, 0, 0, EDateTimeKind::Utc));

    EXPECT_THAT(shop->GetAllAvailableCardIdsForIsland("fen", 0), ElementsAre("d"));
    EXPECT_THAT(shop->GetAllAvailableCardIdsForIsland("fen", 1), ElementsAre("a"));
    EXPECT_THAT(shop->GetAllAvailableCardIdsForIsland("fen", -5), ElementsAre("c"));
    EXPECT_THAT(shop->GetAllAvailableCardIdsForIsland("Fen", 0), ElementsAre());

    shop->ShopCardsStartDate = "2017-03-01";
    // With a start date that cannot be parsed, the offset alone is returned and an error is
    // logged.
    EXPECT_EQ(shop->GetDaysSinceActivation(2), 2);
    ExpectError("Cannot parse ShopCardsStartDate");
}

TEST_F(EconomyConfigTest, PackSizesFollowTheCardsCollected) {
    const Ref<ShopCardsGlobalConfig> shop = ShopCardsGlobalConfig::Instance();
    EXPECT_EQ(shop->GetCardAmountByRarityAndTotalCards(ERarityType::Rare, 19), 3);
    EXPECT_EQ(shop->GetCardAmountByRarityAndTotalCards(ERarityType::Rare, 20), 6);
    EXPECT_EQ(shop->GetCardAmountByRarityAndTotalCards(ERarityType::Rare, -1), 1);
    ExpectError("Undefinined card amount");
    EXPECT_EQ(shop->GetBoosterPackPrizeByRarity(ERarityType::Epic).value().Config, IdOf("Gems"));
}

TEST_F(EconomyConfigTest, RaidProtectionIsExportedByResourceWithoutNegativeCells) {
    const auto storage = DataAsset::Create<StorageConfig>();
    storage->Resources = {ConfigOf("Metal"), ConfigOf("Coins")};
    // Columns follow the order of Resources, so Metal reads -1 and 100. The negative cell is left
    // out, which moves 100 to the front of Metal's exported list.
    storage->RaidProtection = {{-1, 500}, {100, 900}};

    const Json table = JsonBinding::Write(storage).At("raidProtection");
    EXPECT_EQ(table.At(IdOf("Metal").Id()).ToString(), R"({"amounts":[100]})");
    EXPECT_EQ(table.At(IdOf("Coins").Id()).ToString(), R"({"amounts":[500,900]})");
}

} // namespace
} // namespace Vantreel
