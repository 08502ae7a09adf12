#include "engine/content/packing/ContentPacker.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using DesignAmountsTest = EngineTest;

/// A price or an amount of the sample design made negative, and the error that the packer must give for it.
struct Mistake {
    std::string File;
    std::string Found;
    std::string Replacement;
    std::string Error;
};

// The server pays out whatever the design charges, so a negative price would pay the buyer.
TEST_F(DesignAmountsTest, ThePackerRefusesANegativePriceOrAmountOfTheDesignNamingItsFileAndPlace) {
    const Mistake mistakes[] = {
        {"Assets/GameDesign/ShopItems/Supplies.assets.json", R"("Amounts": [20])", R"("Amounts": [-20])",
         "Coins_Bag.asset: PurchaseRequirements[0].Amounts[0]: -20 is negative"},
        {"Assets/GameDesign/ShopItems/Bundles.assets.json", R"("Amount": 2000)", R"("Amount": -2000)",
         "RewardItems[0].Amount: -2000 is negative"},
        {"Assets/GameDesign/Monetization_Config.asset.json", R"("GemCostPerUnit": 0.25)", R"("GemCostPerUnit": -0.25)",
         "[1].GemCostPerUnit: -0.25 is negative"},
    };
    ContentFiles files = ReadContentFiles(SAMPLE_CONTENT);
    std::vector<testing::Matcher<std::string>> expected;
    for (const Mistake& mistake : mistakes) {
        std::string& text = files.at(mistake.File);
        ASSERT_THAT(text, HasSubstr(mistake.Found)) << mistake.File;
        text = Strings::Replace(text, mistake.Found, mistake.Replacement);
        expected.push_back(testing::AllOf(HasSubstr(mistake.File + ": "), HasSubstr(mistake.Error)));
    }

    const PackedContent packed = PackContent(files);
    EXPECT_THAT(packed.Errors, testing::UnorderedElementsAreArray(expected));
    EXPECT_TRUE(packed.Files.empty());
}

} // namespace
} // namespace Engine
