/*
 * Reads the answers to item operations. Most members are bound directly, but the changed items
 * pass through a filter that drops boxes and nulls.
 */
#include "metagame/api/ItemResponses.h"

#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BoxItem.h"
#include "network/json/GameJson.h"

namespace Vantreel {
namespace {

bool IsBox(const Json& item) {
    // An item that is no object, or has no type member, counts as no box and is read normally.
    const Json* typeName = item.IsObject() ? item.Find(JsonContext::TypeMember) : nullptr;
    return typeName && GameJson::Settings().Binder->BindToType(typeName->AsString(), JsonAccess::RecordOf<BoxItem>());
}

/// The server also lists boxes here. They are no `BaseGameItem`, and reach the client with the full state.
void ReadChangedItems(ItemTransactionResponse& response, const std::vector<Json>& items) {
    response.ChangedItems.clear();
    for (const Json& item : items) {
        // The box test must precede the read, which expects a `BaseGameItem`. From an item, a null
        // and a box, only the first is kept.
        if (!item.IsNull() && !IsBox(item)) {
            response.ChangedItems.push_back(JsonBinding::Read<Shared<BaseGameItem>>(item, GameJson::Settings()));
        }
    }
}

} // namespace

JSON_MEMBERS(ItemTransactionResponse, json) {
    json.Extends<RelationBase>();
    json.ReadOnly<std::vector<Json>>("changedItems", &ReadChangedItems);
    json.MEMBER(RemovedItems, "removedItems");
    json.MEMBER(Worker, "worker");
    json.MEMBER(Counters, "counter");
    json.MEMBER(PlayerProfileVersion, "playerProfileVersion");
}

JSON_MEMBERS(ItemRewardResponse, json) {
    json.Extends<ItemTransactionResponse>();
    json.MEMBER(RewardItems, "rewardItems");
}

ItemTransactionResponse ItemTransactionResponse::Clone() const {
    // Emptying the clone's lists leaves the original's full, but a change to an item shows in
    // both. Called on an `ItemRewardResponse`, this copies the base part only, without
    // `RewardItems`.
    ItemTransactionResponse clone = *this;
    clone.PlayerProfileVersion = 0;
    return clone;
}

ItemRewardResponse& ItemRewardResponse::AddRewardItem(GameItemReward reward) {
    RewardItems.push_back(std::move(reward));
    return *this;
}

ItemRewardResponse& ItemRewardResponse::AddRewardItems(const std::vector<GameItemReward>& rewards) {
    // `rewards` must not be this response's own `RewardItems`, since a vector can't insert a range
    // of itself.
    RewardItems.insert(RewardItems.end(), rewards.begin(), rewards.end());
    return *this;
}

} // namespace Vantreel
