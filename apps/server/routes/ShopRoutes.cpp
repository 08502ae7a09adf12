// Buying an offer of the shop with the game's currencies. Offers for real money belong to the stores.

#include "server/world/Boxes.h"
#include "server/world/Documents.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

/// The client's document counts the purchases of each offer under these members, by the offer's GUID.
constexpr std::string_view PurchasedMember = "purchasedItems";
constexpr std::string_view PurchasedTodayMember = "purchasedDailyShopItems";

struct Offer {
    std::string Guid;
    const Json& Terms;
};

Offer AskedOffer(World& world, const std::string& productId) {
    for (const auto& [guid, terms] : world.Rules.At("shopItems").Members()) {
        if (terms.At("productId") == Json(productId) && terms.At("isActive").AsBool()) {
            return {guid, terms};
        }
    }
    Refuse(ECode::UnknownProduct);
}

int PurchaseCount(const Player& player, std::string_view member, const std::string& guid) {
    const Json& count = player.Extras.Get(member).Get(guid);
    return count.IsNull() ? 0 : count.AsInt();
}

void CountPurchase(Player& player, const std::string& guid) {
    for (const std::string_view member : {PurchasedMember, PurchasedTodayMember}) {
        player.Extras[member].Set(guid, PurchaseCount(player, member, guid) + 1);
    }
}

void CheckLimits(const Player& me, const Offer& offer) {
    const int limit = offer.Terms.At("purchaseLimit").AsInt();
    Require(limit <= 0 || PurchaseCount(me, PurchasedMember, offer.Guid) < limit, ECode::NotBuyable);
    const int dailyLimit = offer.Terms.At("dailyPurchaseLimit").AsInt();
    Require(dailyLimit <= 0 || PurchaseCount(me, PurchasedTodayMember, offer.Guid) < dailyLimit, ECode::NotBuyable);
}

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
    const int level = box.Level >= 0 ? box.Level : BoxLevelOf(world, world.Me());
    const int gems = Clamped(world.Rules.Item(box.ConfigId).At("boxLevelConfigs"), level).At("priceInGems").AsInt();
    Price price;
    for (const Json& requirement : ListOf(requirements)) {
        price[requirement.At("itemConfigId").AsString()] += gems;
    }
    return price;
}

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

Reply Purchase(World& world) {
    const Json body = world.Asked.Body();
    const Offer offer = AskedOffer(world, body.At("productId").AsString());
    Require(offer.Terms.At("shopCategory") != Json("Cards") &&
                ListOf(offer.Terms.At("purchaseRequirements")).size() > 0,
            ECode::NotBuyable);
    CheckLimits(world.Me(), offer);
    Inventory inventory(world);
    inventory.CheckAmounts(body.At("currentRequirementAmounts"));

    const Rewards rewards = FromWire<Rewards>(offer.Terms.At("items"));
    inventory.Pay(PriceOfOffer(world, offer.Terms, rewards), world.GemBudget());
    const Rewards granted = inventory.Grant(rewards);
    CountPurchase(world.Me(), offer.Guid);
    return ProfileAndRewards(world, granted);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Post("/playerProfiles/startBundlePurchase", InWorld(Purchase));
}

} // namespace Server
