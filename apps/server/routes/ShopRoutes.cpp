// Buying an offer of the shop: with the game's currencies, or redeeming a payment that the platform's store has taken
// for an in-app product.

#include "engine/archive/Crypto.h"
#include "engine/device/StoreService.h"
#include "server/world/Boxes.h"
#include "server/world/Documents.h"
#include "server/world/Inventory.h"
#include "server/world/Purchases.h"

namespace Server {
namespace {

/// The store's transactions that have been redeemed, so that none is granted twice.
constexpr std::string_view RedeemedMember = "redeemedStoreTransactions";

// `Terms` refers to the offer's entry in the design instead of copying it, so an `Offer` may only
// be used while the rules stay in place. `Guid` is the key under which purchases of the offer are
// counted.
struct Offer {
    std::string Guid;
    const Json& Terms;
};

// Goes through the offers in their stored order and takes the first active one with that product
// id, so an inactive offer can share its product id with an active one. Without a match the
// request is refused.
Offer AskedOffer(World& world, const std::string& productId) {
    for (const auto& [guid, terms] : world.Rules.At("shopItems").Members()) {
        if (terms.At("productId") == Json(productId) && terms.At("isActive").AsBool()) {
            return {guid, terms};
        }
    }
    Refuse(ECode::UnknownProduct);
}

// A limit of zero or less means no limit. With a limit of 3, counts of 0, 1 and 2 pass and 3 is
// refused. This only reads the counts: the callers count the purchase themselves, once the goods
// are granted.
void CheckLimits(const Player& me, const Offer& offer) {
    const int limit = offer.Terms.At("purchaseLimit").AsInt();
    Require(limit <= 0 || PurchaseCount(me, PurchasedMember, offer.Guid) < limit, ECode::NotBuyable);
    const int dailyLimit = offer.Terms.At("dailyPurchaseLimit").AsInt();
    Require(dailyLimit <= 0 || PurchaseCount(me, PurchasedTodayMember, offer.Guid) < dailyLimit, ECode::NotBuyable);
}

// An offer is a refill only if every reward has a positive refill factor and a maximum amount. The
// test for emptiness is needed because `all_of` is true of an empty list.
bool IsRefill(World& world, const Rewards& rewards) {
    Inventory inventory(world);
    return !rewards.empty() && std::ranges::all_of(rewards, [&](const Reward& reward) {
        return reward.RefillFactor > 0 && inventory.MaxAmount(reward.ConfigId).has_value();
    });
}

/// In gems: what the currencies lack up to their refill level.
Price RefillPrice(World& world, const Rewards& rewards) {
    Inventory inventory(world);
    int gems = 0;
    for (const Reward& reward : rewards) {
        // Reading the maximum without a test relies on `IsRefill` having been true for these same
        // rewards. With a factor of 0.5, a maximum of 1000 and 300 in stock, the target is 500 and
        // the 200 missing are priced. A currency already at its target adds nothing.
        const float target = reward.RefillFactor * static_cast<float>(*inventory.MaxAmount(reward.ConfigId));
        if (const int missing = Math::SaturateToInt(target) - inventory.Amount(reward.ConfigId); missing > 0) {
            const std::optional<int> cost = world.Rules.GemsForResource(reward.ConfigId, missing);
            Require(cost.has_value(), ECode::NotBuyable);
            gems += *cost;
        }
    }
    return Price{{world.Rules.Gems(), gems}};
}

/// A box costs what its level asks, in the currency that the offer names.
Price BoxPrice(World& world, const Json& requirements, const Reward& box) {
    // A negative level means that the offer sets none, and the box is then priced at the level of
    // the player's current island.
    const int level = box.Level >= 0 ? box.Level : BoxLevelOf(world, world.Me());
    const int gems = Clamped(world.Rules.Item(box.ConfigId).At("boxLevelConfigs"), level).At("priceInGems").AsInt();
    Price price;
    for (const Json& requirement : ListOf(requirements)) {
        // Only the currency is read from the requirement; the amount comes from the box's level.
        price[requirement.At("itemConfigId").AsString()] += gems;
    }
    return price;
}

// The order of the cases decides: a free offer costs nothing whatever it requires, then come
// refills, then boxes, and only the remaining offers cost the amounts that they list. Whether it
// is a box is judged by the first reward alone.
Price PriceOfOffer(World& world, const Json& terms, const Rewards& rewards) {
    if (terms.At("isFree").AsBool()) {
        return {};
    }
    if (IsRefill(world, rewards)) {
        return RefillPrice(world, rewards);
    }
    if (rewards.size() > 0 && world.Rules.IsOfType(rewards.front().ConfigId, "Gacha")) {
        return BoxPrice(world, terms.At("purchaseRequirements"), rewards.front());
    }
    return Inventory(world).PriceOf(terms.At("purchaseRequirements"));
}

// The daily cards. Each island shows one display of packs a day, in turn from the start date, and sells each pack once
// while the display is shown; a pack's size grows with the cards that the player has collected of its item, and its
// price is by rarity and card.

const Json& ShopCards(World& world) {
    return world.Rules.At("shopCards");
}

// Nothing is on sale for a player without an island, or when there is no card day.
bool IsCardOnSale(World& world, const std::string& cardId) {
    const Isle* const isle = world.IsleOf(world.Me());
    const std::optional<int> day = CardDayAt(world.Rules, world.Now);
    if (!isle || !day) {
        return false;
    }
    for (const Json& schedule : ListOf(ShopCards(world).At("cardSchedule").At("islandCardSchedules"))) {
        const Json::ItemList& displays = ListOf(schedule.At("boosterDisplays"));
        if (schedule.At("islandConfigId").AsString() != isle->ConfigId || displays.empty()) {
            continue;
        }
        const int count = static_cast<int>(displays.size());
        // The second remainder keeps the index in range for days before the start as well. With 4
        // displays, day 6 shows display 2, and day -1 gives (-1 + 4) % 4 = 3. Empty lists were
        // skipped above, so `count` is not zero here.
        for (const Json& pack :
             ListOf(displays[static_cast<std::size_t>((*day % count + count) % count)].At("boosterPacks"))) {
            if (pack.At("cardConfigId").AsString() == cardId) {
                return true;
            }
        }
    }
    return false;
}

// Adds the cards of the steps up to the current level to those in hand, so that levelling up does
// not shrink later packs. At level 3 that is steps 1 and 2; step 0 is left out. The second bound
// stops at the end of the designed steps if the level goes beyond them.
int CardsCollected(World& world, const std::string& cardId) {
    Inventory inventory(world);
    int cards = inventory.Of(cardId).Cards;
    const Json::ItemList& steps = ListOf(world.Rules.CardSteps(cardId));
    for (int step = 1; step < inventory.Level(cardId) && step < static_cast<int>(steps.size()); ++step) {
        cards += steps[static_cast<std::size_t>(step)].At("cardsAmount").AsInt();
    }
    return cards;
}

// Both ends of a range count as inside it, and the first range that fits wins. The rarity
// completes the member's name, as in "cardAmountCommon". Outside all ranges a pack holds one card.
int PackSize(World& world, const std::string& rarity, int collected) {
    for (const Json& size : ListOf(ShopCards(world).At("boosterPackSizeConfig").At("boosterPackSizes"))) {
        if (collected >= size.At("minCardAmount").AsInt() && collected <= size.At("maxCardAmount").AsInt()) {
            return size.At("cardAmount" + rarity).AsInt();
        }
    }
    return 1;
}

// The checks on sale, earlier purchase and limits come before payment, and the pack is counted
// after the grant. Size and price are worked out here from the player's collection, not taken from
// the request.
Reply PurchaseCards(World& world, const Offer& offer) {
    const std::string cardId = offer.Terms.At("cardConfigId").AsString();
    Require(IsCardOnSale(world, cardId), ECode::NotBuyable);
    Require(!IsCardPackBought(world.Me(), offer.Guid), ECode::NotBuyable);
    CheckLimits(world.Me(), offer);
    const std::string rarity = world.Rules.Item(cardId).At("RarityType").AsString();
    const int cards = PackSize(world, rarity, CardsCollected(world, cardId));
    Price price;
    for (const Json& entry : ListOf(ShopCards(world).At("boosterPackPriceConfig").At("boosterPackPrices"))) {
        if (entry.At("rarityType").AsString() == rarity) {
            // The listed amount is per card: 5 for each card makes 100 for a pack of 20. Entries
            // for the same currency add up.
            price[entry.At("configId").AsString()] += entry.At("amount").AsInt() * cards;
        }
    }
    // A rarity without a price entry is refused, as an empty price would give the pack away.
    Require(!price.empty(), ECode::NotBuyable);

    Inventory inventory(world);
    inventory.CheckAmounts(world.Asked.Body().At("currentRequirementAmounts"));
    inventory.Pay(price, world.GemBudget());
    const Rewards granted = inventory.Grant({Reward{.ConfigId = cardId, .Cards = cards}});
    CountCardPack(world.Me(), offer.Guid);
    return ProfileAndRewards(world, granted);
}

Reply Purchase(World& world) {
    const Json body = world.Asked.Body();
    const Offer offer = AskedOffer(world, body.At("productId").AsString());
    if (offer.Terms.At("shopCategory") == Json("Cards")) {
        return PurchaseCards(world, offer);
    }
    // Offers without requirements are paid through the platform's store, and `RedeemStorePurchase`
    // takes them. Even an offer marked free needs a requirement listed to pass here.
    Require(ListOf(offer.Terms.At("purchaseRequirements")).size() > 0, ECode::NotBuyable);
    CheckLimits(world.Me(), offer);
    Inventory inventory(world);
    inventory.CheckAmounts(body.At("currentRequirementAmounts"));

    const Rewards rewards = FromWire<Rewards>(offer.Terms.At("items"));
    // Room is checked before payment, so that the player does not pay for something that cannot be
    // stored.
    inventory.CheckRoomFor(rewards);
    inventory.Pay(PriceOfOffer(world, offer.Terms, rewards), world.GemBudget());
    const Rewards granted = inventory.Grant(rewards);
    CountPurchase(world.Me(), offer.Guid);
    return ProfileAndRewards(world, granted);
}

bool WasRedeemed(const Player& player, const std::string& transactionId) {
    const Json& redeemed = player.Extras.Get(RedeemedMember);
    for (std::size_t index = 0; index < redeemed.Size(); ++index) {
        if (redeemed.At(index).AsString() == transactionId) {
            return true;
        }
    }
    return false;
}

/// A payment counts when the store has signed its receipt, once, for an in-app product. The store here is the
/// platform's stand-in in the same process, whose key this server is given.
Reply RedeemStorePurchase(World& world) {
    const Json body = world.Asked.Body();
    const std::string productId = body.At("productId").AsString();
    const Offer offer = AskedOffer(world, productId);
    const std::string transactionId = body.At("transactionId").AsString();
    Require(!transactionId.empty(), ECode::InvalidRequest);
    // The message is rebuilt from the product and transaction ids of this request, so the receipt
    // has to match both of them.
    Require(HmacSha256::Verify(StoreService::Instance().SigningKey(),
                               StoreService::ReceiptMessage(productId, transactionId), TextOf(body.Get("receipt"))),
            ECode::InvalidRequest);
    // The counterpart of the test in `Purchase`: an offer that has a price in game currencies, or
    // that sells cards, cannot be redeemed as a store payment.
    Require(offer.Terms.At("shopCategory") != Json("Cards") && ListOf(offer.Terms.At("purchaseRequirements")).empty(),
            ECode::NotBuyable);
    Require(!WasRedeemed(world.Me(), transactionId), ECode::NotBuyable);
    CheckLimits(world.Me(), offer);

    const Rewards granted = Inventory(world).Grant(FromWire<Rewards>(offer.Terms.At("items")));
    CountPurchase(world.Me(), offer.Guid);
    // The list is made at the first redemption, so that there is an array to add the transaction
    // to.
    if (!world.Me().Extras.Has(RedeemedMember)) {
        world.Me().Extras.Set(RedeemedMember, Json::Array());
    }
    world.Me().Extras[RedeemedMember].Add(Json(transactionId));
    return ProfileAndRewards(world, granted);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Post("/playerProfiles/startBundlePurchase", InWorld(Purchase));
    routes.Post("/playerProfiles/redeemStorePurchase", InWorld(RedeemStorePurchase));
}

} // namespace Server
