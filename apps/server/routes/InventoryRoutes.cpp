// Buying, using and upgrading items, before a fight and during it.

#include "server/world/Documents.h"
#include "server/world/Fights.h"
#include "server/world/Inventory.h"
#include "server/world/Jobs.h"

namespace Server {
namespace {

/// Keeps prices far from overflowing.
constexpr int MostAtOnce = 1000;

/// The consumable of a request that states the amount it was built from.
std::string CheckedConsumable(World& world, const Json& body) {
    const std::string& configId = body.At("configId").AsString();
    Require(world.Rules.IsOfType(configId, "Consumable"), ECode::NotBuyable);
    // A client working from an outdated amount is stopped here, before anything is bought or used.
    Inventory(world).CheckAmounts(Json::Object().Set(configId, body.At("currentAmount")));
    return configId;
}

int ChangeAmount(const Json& body) {
    const int amount = body.At("changeAmount").AsInt();
    // Accepts 1 to 1000. Refusing 0 and below matters to Consume, which negates the amount and
    // would otherwise add items.
    Require(amount > 0 && amount <= MostAtOnce, ECode::IllegalAmount);
    return amount;
}

Reply Purchase(World& world) {
    const Json body = world.Asked.Body();
    const std::string configId = CheckedConsumable(world, body);
    const int count = ChangeAmount(body);
    Inventory inventory(world);
    const int level = inventory.Level(configId);
    // Level 0 means that the item has not been unlocked yet.
    Require(level > 0, ECode::ItemLocked);
    // Room is checked before payment, so a full store costs the player nothing.
    inventory.CheckRoomFor({{.ConfigId = configId, .Amount = count}});

    // "instantFinish" says that gems are the currency.
    Price price = inventory.PriceUnder(world.Rules.BuyTerms(configId), level, 0, body.At("instantFinish").AsBool());
    for (auto& [currency, amount] : price) {
        // The terms give the price of one item, so a price of 7 for a count of 3 becomes 21 in
        // that currency.
        amount *= count;
    }
    inventory.Pay(price, world.GemBudget());
    inventory.Add(configId, count);
    return ProfileAndTransaction(world);
}

Reply Consume(World& world) {
    const Json body = world.Asked.Body();
    const std::string configId = CheckedConsumable(world, body);
    Inventory inventory(world);
    // Without this check the negative addition below could take the amount under zero.
    Require(inventory.Amount(configId) >= ChangeAmount(body), ECode::AmountLessThanZero);
    inventory.Add(configId, -ChangeAmount(body));
    return ProfileAndTransaction(world);
}

/// Gives the item's level, which must be the one that the client believes and not the last.
int UpgradableLevel(World& world, const std::string& configId, const Json& believedLevel) {
    const int level = Inventory(world).Level(configId);
    Require(level == believedLevel.AsInt(), ECode::Outdated);
    // With a last level of 5, an item at 4 may still rise and one at 5 may not.
    Require(level < world.Rules.MaxLevel(configId), ECode::NotUpgradable);
    return level;
}

Reply Upgrade(World& world) {
    const Json body = world.Asked.Body();
    const std::string& configId = body.At("configId").AsString();
    // Items that are upgraded in any other way, such as by cards, are turned away from this timed
    // route.
    Require(world.Rules.Item(configId).At("upgradeType") == Json("OVER_TIME"), ECode::NotUpgradable);
    const int level = UpgradableLevel(world, configId, body.At("currentLevel"));
    Inventory inventory(world);
    // An item has room for one job, and a second would overwrite the first.
    Require(!inventory.Of(configId).RunningJob, ECode::BlockedByRunningUpgrade);

    const bool needsBuilder = !world.Rules.IsOfType(configId, "Special");
    // Items of type "Special" occupy no builder. For the others a builder is freed first, and the
    // payment below works with the budget that this step returns.
    const int gemBudget = needsBuilder ? FreeABuilder(world, world.GemBudget()) : world.GemBudget();
    inventory.Pay(inventory.PriceUnder(world.Rules.UpgradeTerms(configId, level), level), gemBudget);
    // The job stores its start and the level it leads to. The item keeps its present level until
    // the job is finished.
    inventory.Of(configId).RunningJob = {world.Now, level + 1};
    // Run at once, so that an upgrade which is already due shows as finished in this same reply.
    FinishDueJobs(world, world.Me());
    return ProfileAndTransaction(world);
}

Reply QuickFinish(World& world) {
    const std::string& configId = world.Segment("configId");
    Inventory inventory(world);
    // Has to precede the price, which is worked out from the running job.
    Require(inventory.Of(configId).RunningJob.has_value(), ECode::NoUpgradeActive);
    inventory.PayGems(GemsToFinish(world, inventory.Of(configId)), ECode::NotEnoughResources);
    // Completes the same job that waiting would have completed, once the gems have been paid.
    FinishJob(world, world.Me(), inventory.Of(configId));
    return ProfileAndTransaction(world);
}

Reply UpgradeWithCards(World& world) {
    const Json body = world.Asked.Body();
    const std::string& configId = body.At("gachaCardConfigId").AsString();
    Require(world.Rules.IsUpgradedByCards(configId), ECode::NotUpgradable);
    const int level = UpgradableLevel(world, configId, body.At("currentGachaCardLevel"));
    // The step is looked up by the present level, not by the one being reached: going from 3 to 4
    // uses entry 3.
    const Json& step = world.Rules.CardSteps(configId).At(level);

    Inventory inventory(world);
    inventory.PayCards(configId, step.At("cardsAmount").AsInt());
    Price price;
    price[world.Rules.Coins()] = step.At("resourcesAmount").AsInt();
    // Gems from the budget may help with the coins; the cards were charged separately above,
    // without a budget.
    inventory.Pay(price, world.GemBudget());
    // Takes effect immediately, with neither a job nor a builder.
    inventory.SetLevel(configId, level + 1);
    return ProfileAndTransaction(world);
}

Reply RebuyInFight(World& world) {
    const std::string& configId = world.Segment("configId");
    Require(world.Rules.IsOfType(configId, "Consumable"), ECode::NotBuyable);
    // Purchases are tracked for each item, and the place in that sequence selects the price from
    // the list.
    const int place = NextPurchaseIn(world, world.Me().Books.RebuysInFight, configId);
    Inventory inventory(world);
    inventory.Pay(PriceIn(Clamped(world.Rules.Global("consumableActionSessionRebuyCosts"), place)));
    inventory.Add(configId, 1);
    return TransactionDocument(world);
}

Reply Revive(World& world) {
    // A reference, so the increment below changes the player's own counter.
    int& revives = world.Me().Counter(ECounter::HORDE_REVIVE_COUNT_CURRENT_HORDE);
    // The client must name the current count. A repeated request still carries the old number and
    // is refused instead of charging twice.
    Require(revives == world.Asked.Body().At("numberOfRevivesThisBattle").AsInt(), ECode::Outdated);
    // Priced by the revives made so far, so the counter may rise only after the payment. The first
    // revive reads place 0, the second place 1.
    Inventory(world).Pay(PriceIn(Clamped(world.Rules.At("monetization").At("revivePurchaseGemCostList"), revives)));
    ++revives;
    return TransactionDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Post("/playerProfiles/inventory/purchase/v3", InWorld(Purchase));
    routes.Post("/playerProfiles/inventory/consume/v3", InWorld(Consume));
    routes.Post("/playerProfiles/inventory/upgrade/v3", InWorld(Upgrade));
    routes.Post("/playerProfiles/inventory/quickFinish/{configId}/v3", InWorld(QuickFinish));
    routes.Post("/playerProfiles/inventory/upgradeWithGachaCard", InWorld(UpgradeWithCards));
    routes.Post("/playerProfiles/rebuyConsumableDuringActionSession/{configId}/{timesUsed}", InWorld(RebuyInFight));
    routes.Post("/playerProfiles/reviveMyHero/v4", InWorld(Revive));
}

} // namespace Server
