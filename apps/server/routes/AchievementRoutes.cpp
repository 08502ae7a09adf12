// The client counts its achievements and reports the counts; the server decides which tiers they fulfil and gives
// each tier's rewards once.

#include "server/world/Documents.h"
#include "server/world/Inventory.h"

namespace Server {
namespace {

// Callers make sure first that the rules have `configId`.
const Json& TiersOf(const World& world, const std::string& configId) {
    return world.Rules.At("achievements").At(configId).At("tiers");
}

/// A designed achievement that the player has not started yet gets a record at 0.
Feat& FeatOf(World& world, const std::string& configId) {
    Player& me = world.Me();
    if (Feat* const feat = FindBy(me.Achievements, &Feat::ConfigId, configId)) {
        return *feat;
    }
    // Use the returned reference before asking for another achievement, as that may add to the
    // same list.
    return me.Achievements.emplace_back(Feat{.ConfigId = configId});
}

/// Counts reported by an older client never lower the books.
void TakeCount(World& world, Feat& feat, int count) {
    feat.Count = std::max(feat.Count, count);
    const auto tiers = ListOf(TiersOf(world, feat.ConfigId));
    // With tiers at 10, 50 and 100, a count of 60 fulfils 2. Collect goes by tier index, so this
    // number fits only if the amounts rise from tier to tier.
    const auto fulfilled = static_cast<int>(std::ranges::count_if(
        tiers, [&](const Json& tier) { return tier.At("fulfilledAmount").AsInt() <= feat.Count; }));
    // The number of fulfilled tiers never falls, and the time changes only when it grows. A jump
    // across several tiers gives them one common time.
    if (fulfilled > feat.TiersFulfilled) {
        feat.TiersFulfilled = fulfilled;
        feat.LastFulfilledAt = world.Now;
    }
}

Reply ListAchievements(World& world) {
    for (const auto& [configId, design] : world.Rules.At("achievements").Members()) {
        FeatOf(world, configId);
    }
    // Listing may have added records, so this GET saves too.
    world.Save();
    return ToWire(world.Me().Achievements);
}

Reply UpdateProgress(World& world) {
    const Json body = world.Asked.Body();
    Json answered = Json::Array();
    for (const Json& entry : ListOf(body.At("achievements"))) {
        const std::string& configId = entry.At("achievementConfigId").AsString();
        const int count = entry.At("newTrackerCount").AsInt();
        // Checked before the lookup, so a negative count is refused even for an achievement that
        // the rules do not have. Unknown ones with a valid count are skipped and missing from the
        // answer.
        Require(count >= 0, ECode::IllegalAmount);
        if (!world.Rules.At("achievements").Has(configId)) {
            continue;
        }
        Feat& feat = FeatOf(world, configId);
        TakeCount(world, feat, count);
        // The answer carries the stored count, which can exceed the reported one: 45 in the books
        // and 30 reported gives 45.
        answered.Add(Json::Object({{"achievementConfigId", configId},
                                   {"trackerCount", feat.Count},
                                   {"tierFulfilledCount", feat.TiersFulfilled},
                                   {"lastFulfilledAt", ToWire(feat.LastFulfilledAt)}}));
    }
    world.Save();
    return Json::Object({{"achievements", answered}});
}

Reply Collect(World& world) {
    const std::string& configId = world.Segment("achievementId");
    Require(world.Rules.At("achievements").Has(configId), ECode::AchievementNotFound);
    Feat& feat = FeatOf(world, configId);
    const int tierIndex = world.NumberSegment("tierIndex");
    // Tiers are collected in order, each once it is fulfilled.
    Require(tierIndex == feat.TiersCollected && tierIndex < feat.TiersFulfilled, ECode::AchievementNotCollectible);
    // With 1 collected and 3 fulfilled, only index 1 passes the check. Counting it here makes a
    // resend of index 1 fail, so its rewards are not given twice.
    ++feat.TiersCollected;
    Inventory(world).Grant(FromWire<Rewards>(ListOf(TiersOf(world, configId)).at(tierIndex).At("rewards")));
    return TransactionDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/achievements/my", InWorld(ListAchievements));
    routes.Post("/achievements/updateMyProgress", InWorld(UpdateProgress));
    routes.Post("/achievements/{achievementId}/collect/{tierIndex}", InWorld(Collect));
}

} // namespace Server
