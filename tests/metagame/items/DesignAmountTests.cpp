#include "engine/content/packing/ContentPacker.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

using testing::HasSubstr;
using DesignAmountsTest = EngineTest;

/// A change to a file of the sample design, and the error that the packer must give for it in that file.
struct Mistake {
    std::string File;
    std::string Found;
    std::string Replacement;
    std::string Error;
};

/// Packs the sample design with the mistakes made, and expects each to be refused, and nothing else.
void ExpectRefusedTogether(const ContentFiles& sample, std::span<const Mistake* const> mistakes) {
    ContentFiles files = sample;
    std::vector<testing::Matcher<std::string>> expected;
    for (const Mistake* mistake : mistakes) {
        std::string& text = files.at(mistake->File);
        ASSERT_THAT(text, HasSubstr(mistake->Found)) << mistake->File;
        text = Strings::Replace(text, mistake->Found, mistake->Replacement);
        expected.push_back(testing::AllOf(HasSubstr(mistake->File + ": "), HasSubstr(mistake->Error)));
    }

    const PackedContent packed = PackContent(files);
    EXPECT_THAT(packed.Errors, testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(packed.Files.empty());
}

/// Expects every mistake to be refused. An asset reports only its first mistake, so each packing of the sample makes
/// at most one in a file, and the mistakes in one file are packed one after the other, in the table's order.
void ExpectRefused(std::span<const Mistake> mistakes) {
    const ContentFiles sample = ReadContentFiles(SAMPLE_CONTENT);
    std::vector<std::vector<const Mistake*>> packings;
    std::map<std::string, std::size_t> mistakesInFile;
    for (const Mistake& mistake : mistakes) {
        const std::size_t packing = mistakesInFile[mistake.File]++;
        packings.resize(std::max(packings.size(), packing + 1));
        packings[packing].push_back(&mistake);
    }
    for (const std::vector<const Mistake*>& together : packings) {
        ExpectRefusedTogether(sample, together);
    }
}

// The server pays out whatever the design charges, so a negative price would pay the buyer; and it stores what a box
// holds, so negative contents would be negative cards.
TEST_F(DesignAmountsTest, ThePackerRefusesANegativePriceOrAmountOfTheDesignNamingItsFileAndPlace) {
    const Mistake mistakes[] = {
        {"Assets/GameDesign/ShopItems/Supplies.assets.json", R"("Amounts": [20])", R"("Amounts": [-20])",
         "Coins_Bag.asset: PurchaseRequirements[0].Amounts[0]: -20 is negative"},
        {"Assets/GameDesign/ShopItems/Supplies.assets.json", R"("DailyPurchaseLimit": 1)",
         R"("DailyPurchaseLimit": -1)", "Daily_Gift.asset: DailyPurchaseLimit: -1 is negative"},
        {"Assets/GameDesign/ShopItems/Bundles.assets.json", R"("Amount": 2000)", R"("Amount": -2000)",
         "RewardItems[0].Amount: -2000 is negative"},
        {"Assets/GameDesign/ShopItems/Bundles.assets.json", "\"PurchaseLimit\": 1,\n    \"DiscountInPercent\"",
         "\"PurchaseLimit\": -1,\n    \"DiscountInPercent\"", "Offer_Starter.asset: PurchaseLimit: -1 is negative"},
        {"Assets/GameDesign/Monetization_Config.asset.json", R"("GemCostPerUnit": 0.25)", R"("GemCostPerUnit": -0.25)",
         "[1].GemCostPerUnit: -0.25 is negative"},
        {"Assets/GameDesign/GameItems/Boxes/IslandBox.asset.json", R"("PriceInGems": 150)", R"("PriceInGems": -150)",
         "BoxLevelConfigs[0].PriceInGems: -150 is negative"},
        {"Assets/GameDesign/Meta_Game_Global_Config.asset.json", R"(Gems.asset", "Amount": 3})",
         R"(Gems.asset", "Amount": -3})", "ConsumableActionSessionRebuyCosts[0].Amount: -3 is negative"},
        {"Assets/GameDesign/Gacha/Gacha_Global_Config.asset.json", R"("CardsAmount": 2, "ResourcesAmount": 20})",
         R"("CardsAmount": 2, "ResourcesAmount": -20})",
         "CardsUpgradeCost[0].UpgradeCostsPerLevel[1].ResourcesAmount: -20 is negative"},
        {"Assets/GameDesign/GameItems/Traps/Turret.asset.json", R"("CardsAmount": 2,)", R"("CardsAmount": -2,)",
         "UpgradeCostsPerLevel[1].CardsAmount: -2 is negative"},
        {"Assets/GameDesign/GameItems/Boxes/TutorialBox.asset.json", R"("CardAmount": 2}])", R"("CardAmount": -2}])",
         "ItemPoolOverwrites[0].CardAmount: -2 is negative"},
        {"Assets/GameDesign/GameItems/Boxes/TutorialBox.asset.json", R"(Shotgun.asset", "CardAmount")",
         R"(Shotgun.asset", "Amount": -1, "CardAmount")", "ItemPoolOverwrites[0].Amount: -1 is negative"},
        {"Assets/GameDesign/Meta_Game_Global_Config.asset.json", R"("HordeSpeedMultiplierNormal")",
         R"("FoodCostsMultiplierForHordeLevel1": -1, "HordeSpeedMultiplierNormal")",
         "FoodCostsMultiplierForHordeLevel1: -1 is negative"},
        {"Assets/GameDesign/Meta_Game_Global_Config.asset.json", R"("HordeSpeedMultiplierNormal")",
         R"("FoodCostsMultiplierForHordeLevel2": -1, "HordeSpeedMultiplierNormal")",
         "FoodCostsMultiplierForHordeLevel2: -1 is negative"},
        {"Assets/GameDesign/Meta_Game_Global_Config.asset.json", R"("HordeSpeedMultiplierNormal")",
         R"("FoodCostsMultiplierForHordeLevel3": -1, "HordeSpeedMultiplierNormal")",
         "FoodCostsMultiplierForHordeLevel3: -1 is negative"},
        {"Assets/GameDesign/Meta_Game_Global_Config.asset.json", R"("HordeSpeedMultiplierNormal")",
         R"("FoodCostsMultiplierForHordeLevel4": -1.5, "HordeSpeedMultiplierNormal")",
         "FoodCostsMultiplierForHordeLevel4: -1.5 is negative"},
        {"Assets/GameDesign/Meta_Game_Global_Config.asset.json", R"(Coins.asset", "Amount": 500})",
         R"(Coins.asset", "Amount": -3})", "StarterGameItems[1].Amount: -3 is negative"},
    };
    ExpectRefused(mistakes);
}

// An offer is found by its product id, a range is drawn from, and an empty price list would make an offer free.
TEST_F(DesignAmountsTest, ThePackerRefusesAmountsOfTheDesignThatCannotBeMeantNamingItsFileAndPlace) {
    const Mistake mistakes[] = {
        {"Assets/GameDesign/GameItems/Boxes/TutorialBox.asset.json", R"("MinAmount": 60, "MaxAmount": 60)",
         R"("MinAmount": 61, "MaxAmount": 60)", "BoxLevelConfigs[0].ResourceAmounts[0]: MinAmount: 61 is above"},
        {"Assets/GameDesign/ShopItems/Builders.assets.json", R"("Amounts": [200])", R"("Amounts": [])",
         "Builder_Second.asset: PurchaseRequirements[0].Amounts: the list is empty"},
        {"Assets/GameDesign/ShopItems/Supplies.assets.json", R"("ProductId": "metal_half")",
         R"("ProductId": "metal_full")",
         R"(Metal_Half.asset: ProductId: "metal_full" is also that of Assets/GameDesign/ShopItems/Supplies.assets.json: )"
         "Metal_Full.asset"},
    };
    ExpectRefused(mistakes);
}

} // namespace
} // namespace Engine
