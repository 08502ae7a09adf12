/*
 * Checks that a player's items stay within the maximum amounts of the design, and that answers
 * list what was really gained. Purchases that would pass a maximum have to be refused with nothing
 * taken, whereas rewards from boxes and fights are cut down to the room left. The tests set
 * amounts through the server's cheats, note the inventory, act, and compare the difference with
 * the answer's reward list. Prices, item ids and maximums come from the fixture's own parse of the
 * design file, so later edits to the server's design do not reach them.
 */
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

using Amounts = std::map<std::string, int>;

// Gives the first item whose field equals the value as a JSON string, or null if there is none.
// The pointer leads into the list, so the list has to outlive it.
const Json* FindWith(const Json& list, std::string_view key, const std::string& value) {
    const auto& items = list.Items();
    const auto found = std::ranges::find_if(items, [&](const Json& item) { return item.Get(key) == Json(value); });
    return found == items.end() ? nullptr : &*found;
}

/// A player of the sample design who has skipped the tutorial and has a camp on the first island, buying, opening
/// and winning what would take their items past the maximum that the items' amount configurations give.
class ItemCapTest : public AccountTest {
protected:
    ItemCapTest() {
        Design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        const Json& currencies = Design.At("metaGame").At("currencies");
        CoinsId = currencies.At("coins").AsString();
        GemsId = currencies.At("gems").AsString();
        MetalId = currencies.At("metal").AsString();
        // Offer searches Design, so this can only come after the file has been parsed. The pack is
        // the bag's first item, which makes the order of that offer's items matter.
        HealthPackId = Offer("bundle_medic").At("items").At(0).At("itemConfigId").AsString();
        Game.EditDesign([](Json& design) { design["toggles"].Set("featureToggleSkipTutorial", true); });
        StartAndLogIn();
    }

    // The shop's items are keyed by guid, so finding a product takes a search through all of them.
    // An unknown product throws, and the reference returned stays good because the tests do not
    // change Design.
    const Json& Offer(const std::string& productId) const {
        for (const auto& [guid, offer] : Design.At("shopItems").Members()) {
            if (offer.At("productId") == Json(productId)) {
                return offer;
            }
        }
        throw std::runtime_error("no offer " + productId);
    }

    // Reads the first row of the level table, which suits SetAmount, as that gives items at level
    // 1.
    int MaxAmountOf(const std::string& configId) const {
        return Design.At("items").At(configId).At("amountConfig").At("levelTable").At(0).At("maxAmount").AsInt();
    }

    Json Profile() const { return Ask(EHttpMethod::Get, "/playerProfiles/my"); }

    // Asks the server afresh on each call. An item that is not held has no entry, and indexing the
    // returned map then gives 0.
    Amounts AmountsNow() const {
        Amounts amounts;
        const Json profile = Profile();
        for (const Json& item : profile.At("inventoryItems").Items()) {
            amounts[item.At("configId").AsString()] = item.At("amount").AsInt();
        }
        return amounts;
    }

    // The amount is the new total and not an addition: the cases below go from 10 packs to 8 and
    // to 0.
    void SetAmount(const std::string& configId, int amount) const {
        Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/cheatItem",
            Json::Object({{"configId", configId}, {"level", 1}, {"amount", amount}}));
    }

    // Sends along how much of the price's currency the player holds at this moment, as read from
    // the server just before. No premium currency may be spent to make up for a shortage.
    Shared<HttpRequest> BuyOffer(const std::string& productId) const {
        const std::string currency = Offer(productId).At("purchaseRequirements").At(0).At("itemConfigId").AsString();
        return Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase",
                    Json::Object({{"productId", productId},
                                  {"currentRequirementAmounts", Json::Object({{currency, AmountsNow()[currency]}})},
                                  {"maxPremiumCurrencyForMissingResources", 0}}));
    }

    Shared<HttpRequest> BuyHealthPacks(int count) const {
        return Send(EHttpMethod::Post, "/playerProfiles/inventory/purchase/v3",
                    Json::Object({{"configId", HealthPackId},
                                  {"currentAmount", AmountsNow()[HealthPackId]},
                                  {"changeAmount", count},
                                  {"instantFinish", false},
                                  {"maxPremiumCurrencyForMissingResources", 0}}));
    }

    /// What an answer's rewards list by item, boxes left out.
    Amounts Listed(const Json& answer) const {
        Amounts listed;
        for (const Json& reward : answer.At("itemRewardResponse").At("rewardItems").Items()) {
            const std::string& configId = reward.At("itemConfigId").AsString();
            if (Design.At("items").At(configId).At("type") != Json("Gacha")) {
                // Summed, since one item may appear in several rewards: entries of 10 and 20 metal
                // count as 30.
                listed[configId] += reward.At("amount").AsInt();
            }
        }
        return listed;
    }

    /// What the inventory gained, of the items named, from `before` to now.
    Amounts GainedSince(const Amounts& before, const std::vector<std::string>& configIds) const {
        const Amounts after = AmountsNow();
        Amounts gained;
        for (const std::string& configId : configIds) {
            const auto amountIn = [&](const Amounts& amounts) {
                // Looked up with find, because the maps are const and an item may be missing from
                // either one; a missing item counts as 0.
                const auto found = amounts.find(configId);
                return found == amounts.end() ? 0 : found->second;
            };
            // Items without a change are left out and losses come out negative, so a price paid
            // shows as an entry such as -400.
            if (const int difference = amountIn(after) - amountIn(before); difference != 0) {
                gained[configId] = difference;
            }
        }
        return gained;
    }

    Json Design;
    std::string CoinsId;
    std::string GemsId;
    std::string MetalId;
    std::string HealthPackId;
};

TEST_F(ItemCapTest, APurchaseWhoseItemsWouldPassTheirMaximumIsRefusedBeforeAnythingIsTaken) {
    // The cases rely on this number: the bag brings 3 packs, so 8 would become 11 and pass the
    // maximum, while 7 would become exactly 10.
    ASSERT_EQ(MaxAmountOf(HealthPackId), 10);
    const int maxMetal = MaxAmountOf(MetalId);
    // Enough coins and gems for every case, so that a refusal comes from the maximum and not from
    // a lack of money.
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + CoinsId + "/5000");
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/500");
    // The design's own number of slots, put back by each case that is not about slots.
    const int boxSlots = Design.At("gacha").At("maxSlots").AsInt();

    const struct {
        std::string_view Case;
        int HealthPacks;
        int Metal;
        int BoxSlots;
        std::function<Shared<HttpRequest>()> Buy;
    } refused[] = {
        {"the bag at the packs' maximum", 10, 0, boxSlots, [&] { return BuyOffer("bundle_medic"); }},
        {"the bag with room for two packs", 8, 0, boxSlots, [&] { return BuyOffer("bundle_medic"); }},
        {"the bag with room for less metal", 0, maxMetal - 299, boxSlots, [&] { return BuyOffer("bundle_medic"); }},
        {"a box without a free slot", 0, 0, 0, [&] { return BuyOffer("box_silver"); }},
        {"a single pack at the maximum", 10, 0, boxSlots, [&] { return BuyHealthPacks(1); }},
    };
    for (const auto& [name, healthPacks, metal, boxSlots, buy] : refused) {
        SCOPED_TRACE(name);
        SetAmount(HealthPackId, healthPacks);
        SetAmount(MetalId, metal);
        // The edit lasts beyond its case. The last case sets the normal number again, so the
        // purchases after the loop have their slots.
        Game.EditDesign([&](Json& design) { design["gacha"].Set("maxSlots", boxSlots); });
        // Taken after the amounts and slots are set, so that any difference found later comes from
        // the purchase alone.
        const Json before = Profile();

        const Shared<HttpRequest> purchase = buy();
        EXPECT_EQ(purchase->Response()->StatusCode, 400);
        const Json refusal = Json::Parse(purchase->Response()->Body);
        EXPECT_EQ(refusal.Get("errorCode").ToString(), "2003") << purchase->Response()->Body;
        // ToString gives JSON text, so the expected string includes its quotation marks.
        EXPECT_EQ(refusal.Get("message").ToString(), R"("IllegalAmount")");
        const Json after = Profile();
        EXPECT_EQ(after.At("inventoryItems").ToString(), before.At("inventoryItems").ToString()) << "nothing taken";
        EXPECT_EQ(after.At("gachaBoxItems").ToString(), before.At("gachaBoxItems").ToString());
        EXPECT_EQ(after.Get("purchasedItems").ToString(), before.Get("purchasedItems").ToString());
    }

    // A level that the item has already is nothing to sell either.
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1000");
    ASSERT_EQ(BuyOffer("builder_third")->Response()->StatusCode, 200);
    // Read after the first builder has been paid for, so that only the refused purchase could
    // change it.
    const int gems = AmountsNow()[GemsId];
    const Shared<HttpRequest> secondBuilder = BuyOffer("builder_second");
    EXPECT_EQ(secondBuilder->Response()->StatusCode, 400);
    EXPECT_EQ(Json::Parse(secondBuilder->Response()->Body).Get("errorCode").ToString(), "2003");
    EXPECT_EQ(AmountsNow()[GemsId], gems);

    // With room for all of it, the bag is sold, and its answer lists what it gave.
    SetAmount(HealthPackId, 7);
    // Both items land exactly on their maximum, 7 + 3 packs and maxMetal - 300 + 300 metal, which
    // must still be allowed. Together with the refused cases this fixes the limit to the unit.
    SetAmount(MetalId, maxMetal - 300);
    const Amounts before = AmountsNow();
    const Shared<HttpRequest> sold = BuyOffer("bundle_medic");
    ASSERT_EQ(sold->Response()->StatusCode, 200) << sold->Response()->Body;
    EXPECT_EQ(Listed(Json::Parse(sold->Response()->Body)), (Amounts{{HealthPackId, 3}, {MetalId, 300}}));
    EXPECT_EQ(GainedSince(before, {HealthPackId, MetalId, CoinsId}),
              (Amounts{{HealthPackId, 3}, {MetalId, 300}, {CoinsId, -400}}));
}

TEST_F(ItemCapTest, TheRewardsOfABoxAndOfAFightListWhatTheInventoryGainedUpToTheMaximum) {
    const int maxMetal = MaxAmountOf(MetalId);
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1000");

    // A box's metal beyond the maximum is lost, and its answer says so.
    ASSERT_EQ(BuyOffer("box_silver")->Response()->StatusCode, 200);
    const Json boxes = Profile().At("gachaBoxItems");
    ASSERT_GT(boxes.Size(), 0u);
    // Leaves room for 10 metal, less than the box holds, so the rest has to be lost.
    SetAmount(MetalId, maxMetal - 10);
    Amounts before = AmountsNow();
    const Json opened =
        Ask(EHttpMethod::Post,
            "/playerProfiles/instantlyFinishOpenGachaBox/" + boxes.At(boxes.Size() - 1).At("itemId").AsString(),
            Json::Object({{"maxPremiumCurrencyToSpend", 1000}}));
    // Not const, as indexing it for metal below adds a zero entry if there is none.
    Amounts listed = Listed(opened);
    EXPECT_EQ(listed[MetalId], 10) << "the box holds at least 30 metal";
    std::vector<std::string> named;
    for (const auto& [configId, amount] : listed) {
        named.push_back(configId);
    }
    // Metal is named even if the answer left it out. Naming it twice does no harm, since
    // GainedSince would only write the same difference again.
    named.push_back(MetalId);
    // GainedSince leaves out items without a change, so entries of 0 have to go before the two
    // maps can be equal.
    std::erase_if(listed, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(listed, GainedSince(before, named)) << "only cards, which are no amount, besides";

    // A fight's prize: metal at the maximum gains nothing and is not listed as gained.
    const Json island = Island();
    // Refers to the island as it was before the fight, kept in the local copy, so the prize can
    // still be read after the win.
    const Json& horde = island.At("hordes").At(0);
    // Without metal in the prize, the check that metal is not listed would prove nothing.
    ASSERT_TRUE(FindWith(horde.At("rewards"), "itemConfigId", MetalId)) << horde.ToString();
    const std::string fight =
        "/islands/" + island.At("islandId").AsString() + "/attackHorde/" + horde.At("objectId").AsString() + "/";
    Ask(EHttpMethod::Post, fight + "lure/v2", Json::Object({{"maxPremiumCurrencyForMissingResources", 1000}}));
    Ask(EHttpMethod::Post, fight + "start");
    // Set after the lure and the start, and noted right after, so that nothing those two requests
    // change counts as part of the prize.
    SetAmount(MetalId, maxMetal);
    before = AmountsNow();
    const Json won = Ask(EHttpMethod::Post, fight + "win/v3", Json::Object({{"killedZombies", 1}, {"starRating", 3}}));
    named.clear();
    for (const Json& reward : horde.At("rewards").Items()) {
        // Named from the prize the horde offered and not from the answer, so an item that was
        // gained but not listed would also show up as a difference.
        named.push_back(reward.At("itemConfigId").AsString());
    }
    listed = Listed(won);
    EXPECT_FALSE(listed.contains(MetalId)) << won.At("itemRewardResponse").At("rewardItems").ToString();
    EXPECT_EQ(listed, GainedSince(before, named));
    // Two empty maps would be equal as well, so this makes sure that the comparison had something
    // to compare.
    EXPECT_FALSE(listed.empty()) << "the rest of the prize is given";
}

} // namespace
} // namespace Server
