/*
 * Checks, against a running server of the sample design, that a negative cost in the design is
 * refused with status 400 and error code 2001, and that a purchase with too large a body is
 * refused with 413. Each test arranges the design or the request, notes what the player has, sends
 * the request and compares the player's state with what was noted. Two of the tests on negative
 * costs then set a valid cost and repeat the same request, which shows that the cost alone was the
 * reason for the refusal. The fixture's helpers reprice the offer, read the amounts and send the
 * purchase; the raw requests of the last test go past them over a socket.
 */
#include "server/AccountTest.h"
#include "server/RawConnection.h"

#include <charconv>
#include <gmock/gmock.h>
#include <zlib.h>

namespace Server {
namespace {

const std::string ProductId = "coins_bag";

/// A new account of the sample design, which buys a bag of coins for gems in the shop.
class PaymentTest : public AccountTest {
protected:
    /// Makes the bag's price in gems `price`, and gives back the gems' config id.
    std::string PriceTheBag(int price) {
        // Stays empty when no offer carries the product id, so a caller's lookup of the amount by
        // this id depends on the offer being in the design.
        std::string gemsId;
        Game.EditDesign([&](Json& design) {
            for (auto& [guid, offer] : design["shopItems"].Members()) {
                if (offer.At("productId") == Json(ProductId)) {
                    // Only the first requirement is repriced, so the offer must have at least one;
                    // its whole list of amounts gives way to the single price.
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
        // Keyed by config id, so that two snapshots compare equal whatever the order of the items
        // in the profile. Should two items share a config id, the later one's amount stands.
        std::map<std::string, int> amounts;
        const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
        for (const Json& item : profile.At("inventoryItems").Items()) {
            amounts[item.At("configId").AsString()] = item.At("amount").AsInt();
        }
        return amounts;
    }

    // The parameter `gems` is not the price but the amount that the client says it holds, for
    // which the callers pass the amount they read before. The request is given back unjudged, so
    // that it serves refusals and successes alike.
    Shared<HttpRequest> BuyTheBag(int gems, const std::string& gemsId) const {
        return Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase",
                    Json::Object({{"productId", ProductId},
                                  {"currentRequirementAmounts", Json::Object({{gemsId, gems}})},
                                  {"maxPremiumCurrencyForMissingResources", 0}}));
    }
};

// Subtracting a price of -20 from a balance of 100 would leave 120, so the amounts are compared as
// a whole after the refusal.
TEST_F(PaymentTest, ANegativePriceInTheDesignIsRefusedAndPaysTheBuyerNothing) {
    const std::string gemsId = PriceTheBag(-20);
    StartAndLogIn();
    const std::map<std::string, int> before = Amounts();
    // More than 20 gems are needed for the purchase at the valid price further down.
    ASSERT_GT(before.at(gemsId), 20);

    const Shared<HttpRequest> refused = BuyTheBag(before.at(gemsId), gemsId);
    EXPECT_EQ(refused->Response()->StatusCode, 400);
    EXPECT_EQ(Json::Parse(refused->Response()->Body).At("errorCode").AsInt(), 2001) << refused->Response()->Body;
    EXPECT_EQ(Amounts(), before);

    // The design changes under the running server here, and the same request goes through. Since
    // the refused attempt took nothing, the amount in `before` is still the right one to send and
    // to subtract from.
    PriceTheBag(20);
    EXPECT_EQ(BuyTheBag(before.at(gemsId), gemsId)->Response()->StatusCode, 200);
    EXPECT_EQ(Amounts().at(gemsId), before.at(gemsId) - 20);
}

/// Sets what the step of an item from `level` costs in cards, in the item's own list and in that of its rarity, and
/// makes it cost no coins.
void PriceTheCardStep(LocalServer& game, const std::string& configId, int level, int cards) {
    game.EditDesign([&](Json& design) {
        const auto setStep = [&](Json& steps) {
            // Levels index the list from zero: in a list of three steps level 2 is the last, and
            // level 3 changes nothing. The two lists may differ in length, so each is checked for
            // itself.
            if (std::cmp_less(level, steps.Size())) {
                steps.Items().at(static_cast<std::size_t>(level)).Set("cardsAmount", cards).Set("resourcesAmount", 0);
            }
        };
        Json& item = design["items"][configId];
        setStep(item["upgradeCostsPerLevel"]);
        for (Json& costs : design["gacha"]["cardsUpgradeCosts"].Items()) {
            // The list of costs belongs to a rarity and not to one item, so the new cost holds for
            // the other cards of that rarity too.
            if (costs.At("rarity") == item.At("RarityType")) {
                setStep(costs["upgradeCostsPerLevel"]);
            }
        }
    });
}

// As the shop did with a negative price, the upgrade with cards would give the player cards for a negative step.
TEST_F(PaymentTest, ANegativeNumberOfCardsForAnUpgradeIsRefusedAndChangesNothing) {
    StartAndLogIn();
    Json design;
    // Changes nothing: the edit serves only to copy out the design that is being served, in which
    // the items' upgrade types are looked up.
    Game.EditDesign([&](const Json& served) { design = served; });
    const Json before = Ask(EHttpMethod::Get, "/playerProfiles/my").At("inventoryItems");
    // An item of the profile does not tell how it is upgraded, so its config id leads to the
    // design's entry. The iterator points into `before`, which has to outlive it.
    const auto card = std::ranges::find_if(before.Items(), [&](const Json& item) {
        return design.At("items").At(item.At("configId").AsString()).At("upgradeType") == Json("GACHA");
    });
    ASSERT_NE(card, before.Items().end());
    const std::string configId = card->At("configId").AsString();
    const int level = card->At("level").AsInt();
    // With no cards in hand, a step of -2 that went through would leave 0 - (-2) = 2 cards, and
    // the free step at the end can't be paid from a stock.
    ASSERT_EQ(card->At("cardsAmount").AsInt(), 0);
    // Sent twice with the same level, which still fits the second time only because the refused
    // attempt did not raise it.
    const auto upgrade = [&] {
        return Send(EHttpMethod::Post, "/playerProfiles/inventory/upgradeWithGachaCard",
                    Json::Object({{"gachaCardConfigId", configId},
                                  {"currentGachaCardLevel", level},
                                  {"maxPremiumCurrencyForMissingResources", 0}}));
    };

    PriceTheCardStep(Game, configId, level, -2);
    const Shared<HttpRequest> refused = upgrade();
    EXPECT_EQ(refused->Response()->StatusCode, 400);
    EXPECT_EQ(Json::Parse(refused->Response()->Body).Get("errorCode").ToString(), "2001") << refused->Response()->Body;
    EXPECT_EQ(Ask(EHttpMethod::Get, "/playerProfiles/my").At("inventoryItems").ToString(), before.ToString());

    // Zero is the smallest cost that is accepted, which places the limit between free and
    // negative.
    PriceTheCardStep(Game, configId, level, 0);
    EXPECT_EQ(upgrade()->Response()->StatusCode, 200);
}

// Luring buys with gems what the fight's requirements lack, and claims the horde; the start spends them.
TEST_F(PaymentTest, ANegativeRequirementOfAFightIsRefusedAtTheLureAndChangesNothing) {
    // Every mission gets the negative requirement, so it does not matter which of them the
    // island's first horde belongs to.
    Game.EditDesign([](Json& design) {
        design["toggles"].Set("featureToggleSkipTutorial", true);
        const Json coins = design.At("metaGame").At("currencies").At("coins");
        for (auto& [guid, mission] : design["missions"].Members()) {
            mission.Set("requirements", Json::Array({Json::Object({{"itemConfigId", coins}, {"amount", -25}})}));
        }
    });
    StartAndLogIn();
    const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
    const Json island = Island();
    const std::string fight = "/islands/" + island.At("islandId").AsString() + "/attackHorde/" +
                              island.At("hordes").At(0).At("objectId").AsString() + "/";

    // The start is sent although the lure was refused, so each step has to refuse the requirement
    // by itself. The allowance of 1000 keeps the refusal from being one for want of premium
    // currency.
    for (const char* const step : {"lure/v2", "start"}) {
        const Shared<HttpRequest> refused =
            Send(EHttpMethod::Post, fight + step, Json::Object({{"maxPremiumCurrencyForMissingResources", 1000}}));
        EXPECT_EQ(refused->Response()->StatusCode, 400) << step;
        EXPECT_EQ(Json::Parse(refused->Response()->Body).Get("errorCode").ToString(), "2001") << step;
    }
    // Compared after both steps, as text: the profile would show a payment, and the island a horde
    // that was claimed.
    EXPECT_EQ(Ask(EHttpMethod::Get, "/playerProfiles/my").ToString(), profile.ToString());
    EXPECT_EQ(Island().ToString(), island.ToString());
}

// Sends an oversized purchase in four framings, each to be answered with 413, and then one of
// exactly the bound, which has to succeed.
TEST_F(PaymentTest, APurchaseWhoseBodyIsBeyondItsRoutesBoundIsRefused413BeforeTheRouteRuns) {
    const std::string gemsId = PriceTheBag(20);
    StartAndLogIn();
    const std::map<std::string, int> before = Amounts();
    Json purchase = Json::Object({{"productId", ProductId},
                                  {"currentRequirementAmounts", Json::Object({{gemsId, before.at(gemsId)}})},
                                  {"maxPremiumCurrencyForMissingResources", 0}});
    // The game's purchase with a member that the route never reads: an array of zeros, twice the bound.
    Json zeros = Json::Array();
    // A zero and its comma take two characters, so a bound of 4 would give [0,0,0,0], nine
    // characters.
    for (std::size_t index = 0; index < DefaultBodyBytes; ++index) {
        zeros.Add(0);
    }
    // Works on a copy, as `purchase` itself is padded to the exact bound later.
    const std::string beyond = Json(purchase).Set("unread", zeros).ToString();
    std::string deflated(compressBound(beyond.size()), '\0');
    // Holds the buffer's capacity on the way into compress2 and the compressed length on the way
    // out, to which the string is then cut.
    uLongf deflatedSize = deflated.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize,
                        reinterpret_cast<const Bytef*>(beyond.data()), beyond.size(), Z_BEST_COMPRESSION),
              Z_OK);
    deflated.resize(deflatedSize);
    // The compressed body is far below the bound, so only its decoded size can get it refused.
    ASSERT_LT(deflated.size(), DefaultBodyBytes / 16);
    // Sixteen hexadecimal digits hold any 64-bit size. to_chars writes no terminating zero, so the
    // text is taken up to the end pointer.
    std::array<char, 16> chunkSize{};
    const auto chunkSizeEnd =
        std::to_chars(chunkSize.data(), chunkSize.data() + chunkSize.size(), beyond.size(), 16).ptr;

    // Each under the same id, which a purchase of the usual body then takes as its own: none of them was booked.
    const std::string head =
        "POST /playerProfiles/startBundlePurchase HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + Token +
        "\r\nContent-Type: application/json\r\nX-Request-Id: once\r\n";
    const std::string length = "Content-Length: " + std::to_string(beyond.size()) + "\r\n";
    // The shared head ends after a header line, so each request adds its own framing headers and
    // the blank line. The second case sends no body, so its answer has to come from the announced
    // length alone.
    const struct {
        std::string Name;
        std::string Request;
    } cases[] = {
        {"sent whole with its length", head + length + "\r\n" + beyond},
        {"whose length is told before it is sent", head + "Expect: 100-continue\r\n" + length + "\r\n"},
        {"in a chunk", head + "Transfer-Encoding: chunked\r\n\r\n" + std::string(chunkSize.data(), chunkSizeEnd) +
                           "\r\n" + beyond + "\r\n0\r\n\r\n"},
        {"of a few KiB that decodes beyond it", head + "Content-Encoding: deflate\r\nContent-Length: " +
                                                    std::to_string(deflated.size()) + "\r\n\r\n" + deflated},
    };
    for (const auto& [name, request] : cases) {
        // A connection for each case, so that the unread rest of one body can't be taken for the
        // beginning of the next request.
        const RawConnection connection(Uri(Game.Url()).Port());
        connection.Send(request);
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), 413) << name << ": " << answer.substr(0, 200);
        const Json error = BodyOfAnswer(answer);
        EXPECT_EQ(error["status"], Json(413)) << name;
        EXPECT_EQ(error["path"], Json("/playerProfiles/startBundlePurchase")) << name;
    }
    EXPECT_EQ(Amounts(), before) << "nothing was bought";

    // A body of exactly the bound is served.
    purchase.Set("unread", "");
    // The purchase is measured with an empty member first, so its name and quotes are counted
    // already. If that came to 300 of 1000 bytes, 700 letters would be added, each one byte in
    // JSON.
    purchase.Set("unread", std::string(DefaultBodyBytes - purchase.ToString().size(), 'x'));
    const std::string atBound = purchase.ToString();
    ASSERT_EQ(atBound.size(), DefaultBodyBytes);
    EXPECT_EQ(StatusOfRawRequest(Uri(Game.Url()).Port(),
                                 head + "Content-Length: " + std::to_string(atBound.size()) + "\r\n\r\n" + atBound),
              200);
    EXPECT_EQ(Amounts().at(gemsId), before.at(gemsId) - 20);
}

} // namespace
} // namespace Server
