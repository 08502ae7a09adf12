#include "server/AccountTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

const std::string ProductId = "coins_bag";

/// A new account of the sample design, which buys a bag of coins for gems in the shop.
class PaymentTest : public AccountTest {
protected:
    /// Makes the bag's price in gems `price`, and gives back the gems' config id.
    std::string PriceTheBag(int price) {
        std::string gemsId;
        Game.EditDesign([&](Json& design) {
            for (auto& [guid, offer] : design["shopItems"].Members()) {
                if (offer.At("productId") == Json(ProductId)) {
                    Json& requirement = offer["purchaseRequirements"].Items().at(0);
                    requirement.Set("amounts", Json::Array({Json(price)}));
                    gemsId = requirement.At("itemConfigId").AsString();
                }
            }
        });
        return gemsId;
    }

    /// Every item of the profile with its amount.
    std::map<std::string, int> Amounts() const {
        std::map<std::string, int> amounts;
        const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
        for (const Json& item : profile.At("inventoryItems").Items()) {
            amounts[item.At("configId").AsString()] = item.At("amount").AsInt();
        }
        return amounts;
    }

    Shared<HttpRequest> BuyTheBag(int gems, const std::string& gemsId) const {
        return Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase",
                    Json::Object({{"productId", ProductId},
                                  {"currentRequirementAmounts", Json::Object({{gemsId, gems}})},
                                  {"maxPremiumCurrencyForMissingResources", 0}}));
    }
};

TEST_F(PaymentTest, ANegativePriceInTheDesignIsRefusedAndPaysTheBuyerNothing) {
    const std::string gemsId = PriceTheBag(-20);
    StartAndLogIn();
    const std::map<std::string, int> before = Amounts();
    ASSERT_GT(before.at(gemsId), 20);

    const Shared<HttpRequest> refused = BuyTheBag(before.at(gemsId), gemsId);
    EXPECT_EQ(refused->Response()->StatusCode, 400);
    EXPECT_EQ(Json::Parse(refused->Response()->Body).At("errorCode").AsInt(), 2001) << refused->Response()->Body;
    EXPECT_EQ(Amounts(), before);

    PriceTheBag(20);
    EXPECT_EQ(BuyTheBag(before.at(gemsId), gemsId)->Response()->StatusCode, 200);
    EXPECT_EQ(Amounts().at(gemsId), before.at(gemsId) - 20);
}

} // namespace
} // namespace Server
