/*
 * Builds the JSON answers that tell the client how the world stands after a request. The profile,
 * transaction and existing-island documents save the world first and then turn its objects into
 * wire form, adding values that are worked out on the spot and dropping the server's own books.
 * The transaction document compares the caller as they were before the request with what they are
 * now. The combined documents put these parts side by side under the names that the client reads.
 */
#include "server/world/Documents.h"

#include "server/world/Jobs.h"

namespace Server {
namespace {

/// Older events are fetched in pages.
constexpr int EventsInDocument = 10;

// The map becomes a list of type and value pairs.
Json DescribeCounters(const Player& player) {
    Json list = Json::Array();
    for (const auto& [type, value] : player.Books.Counters) {
        list.Add(Json::Object({{"type", type}, {"value", value}}));
    }
    return Json::Object({{"countersAsList", list}});
}

// Items are compared by their whole text, so a stock that goes from 5 to 6 is listed in full. A
// null `before` makes everything count as changed. What has disappeared does not show here.
void AddChanged(Json& changed, const Json& before, const Json& after, std::string_view className) {
    const auto text = [](const Json& item) { return item.ToString(); };
    for (const Json& item : after.Items()) {
        if (!FindBy(ListOf(before), text, text(item))) {
            // The type name goes in first, ahead of the item's own members.
            std::ranges::copy(item.Members(),
                              std::back_inserter(changed.Add(Json::Object({{"$type", className}})).Members()));
        }
    }
}

// Gives the ids of the pieces that were in the camp before and are not there now.
Json RemovedPieces(const Json& before, const Player& player) {
    Json removed = Json::Array();
    for (const Json& piece : ListOf(before)) {
        if (!FindBy(player.Camp, &CampPiece::Id, piece.At("itemId").AsString())) {
            removed.Add(piece.At("itemId"));
        }
    }
    return removed;
}

} // namespace

Json ProfileDocument(World& world) {
    world.Save();
    Player& me = world.Me();
    Json document = ToWire(me);
    // The books stay on the server, while the extras are lifted out of their own object to the top
    // level of the profile.
    document.Remove("books");
    document.Remove("extras");
    for (const auto& [name, value] : me.Extras.Members()) {
        document.Set(name, value);
    }
    return document.Set("worker", DescribeBuilders(world, me))
        .Set("counters", DescribeCounters(me))
        .Set("playerPower", PowerOf(me))
        .Set("campLevelRewardsToCollect",
             Json::ArrayOf(me.Books.CampLevelRewards | std::views::transform(&Parcel::Id)));
}

Json IsleDocument(World& world, const Isle* isle) {
    // There is nothing to save or describe here, so this answer is given before the world is
    // touched.
    if (!isle) {
        return Json::Object({{"configId", "emptyIsland"}});
    }
    world.Save();
    Json locations = Json::Array();
    for (const Json& location : world.Rules.Island(isle->ConfigId).At("locations").Items()) {
        locations.Add(Json::Object({{"configId", location.At("locationId")}}));
    }
    Json document = ToWire(*isle);
    document.Remove("books");
    // The last events in the list come first: of 12, the client gets the 12th down to the 3rd.
    return document.Set("locations", locations)
        .Set("islandEvents",
             Json::ArrayOf(isle->Books.Events | std::views::reverse | std::views::take(EventsInDocument)));
}

Json IsleDocument(World& world) {
    return IsleDocument(world, world.IsleOf(world.Me()));
}

Json TransactionDocument(World& world) {
    world.Save();
    Player& me = world.Me();
    const Json& before = world.MeBefore();
    Json changed = Json::Array();
    // The present items are put in wire form too, so that both sides of the comparison are written
    // alike.
    AddChanged(changed, before.Get("inventoryItems"), ToWire(me.Items), "InventoryItem");
    AddChanged(changed, before.Get("campItems"), ToWire(me.Camp), "CampItem");
    return Json::Object({{"changedItems", changed},
                         {"removedItems", RemovedPieces(before.Get("campItems"), me)},
                         {"worker", DescribeBuilders(world, me)},
                         {"counter", DescribeCounters(me)},
                         {"playerProfileVersion", me.Version}});
}

Json ProfileAndTransaction(World& world) {
    return Json::Object(
        {{"playerProfileResponse", ProfileDocument(world)}, {"itemTransactionResponse", TransactionDocument(world)}});
}

// The rewards are listed inside the transaction part, as they were granted.
Json ProfileAndRewards(World& world, const Rewards& granted) {
    return Json::Object({{"playerProfileResponse", ProfileDocument(world)},
                         {"itemRewardResponse", TransactionDocument(world).Set("rewardItems", ToWire(granted))}});
}

Json ProfileAndIsle(World& world) {
    return Json::Object({{"playerProfileResponse", ProfileDocument(world)}, {"islandResponse", IsleDocument(world)}});
}

Json ProfileIsleAndRewards(World& world, const Rewards& granted) {
    return ProfileAndRewards(world, granted).Set("islandResponse", IsleDocument(world));
}

// The sum of the levels in the inventory: stocks at levels 3, 5 and 0 give 8. Camp pieces do not
// count.
float PowerOf(const Player& player) {
    return std::transform_reduce(player.Items.begin(), player.Items.end(), 0.0f, std::plus(),
                                 [](const Stock& stock) { return static_cast<float>(stock.Level); });
}

} // namespace Server
