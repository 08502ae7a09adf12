/*
 * Maps the island's feed events to JSON and decides which of them still matter. Each binding first
 * extends that of its base class, so an event carries the keys of its whole chain. The relevance
 * checks follow the same chain: an override tests its own conditions and then calls its base, down
 * to the island id and `GameEvent`.
 */
#include "metagame/island/IslandEvents.h"

#include "engine/json/JsonBinding.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

JSON_MEMBERS(IslandEvent, json) {
    json.Extends<GameEvent>();
    json.MEMBER(LocationId, "locationId");
    json.MEMBER(IslandId, "islandId");
}

JSON_MEMBERS(PlayerRelatedIslandEvent, json) {
    json.Extends<IslandEvent>();
    json.MEMBER(PlayerProfileId, "playerProfileId");
    json.MEMBER(AmountChange, "amountChange");
}

JSON_MEMBERS(HordeRelatedIslandEvent, json) {
    json.Extends<PlayerRelatedIslandEvent>();
    json.MEMBER(HordeId, "hordeId");
    json.MEMBER(HordeMutationType, "hordeMutationType");
}

JSON_MEMBERS(IslandBattleEvent, json) {
    json.Extends<HordeRelatedIslandEvent>();
    json.MEMBER(BattleResult, "battleResult");
}

// The member and its key differ here: `fromProfileId` fills `FromPlayerProfileId`.
JSON_MEMBERS(CompanionRelatedIslandEvent, json) {
    json.Extends<PlayerRelatedIslandEvent>();
    json.MEMBER(FromPlayerProfileId, "fromProfileId");
    json.MEMBER(RewardCollected, "rewardCollected");
}

JSON_MEMBERS(IslandLootEvent::Lootresult, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Amount, "amount");
}

JSON_MEMBERS(IslandLootEvent, json) {
    json.Extends<PlayerRelatedIslandEvent>();
    json.MEMBER(LootResult, "lootResult");
}

// Both kick-vote events derive straight from `IslandEvent`, so their player is a separate field
// under its own key, not the `playerProfileId` of player-related events.
JSON_MEMBERS(KickVoteStartIslandEvent, json) {
    json.Extends<IslandEvent>();
    json.MEMBER(PlayerProfileId, "inactivePlayerId");
}

JSON_MEMBERS(KickVoteFailedIslandEvent, json) {
    json.Extends<IslandEvent>();
    json.MEMBER(PlayerProfileId, "inactivePlayerId");
}

// Drops events of any island but the one the client is on.
bool IslandEvent::IsValidAndRelevant() const {
    return IslandId == Island::Client().IslandId() && GameEvent::IsValidAndRelevant();
}

// A missing horde rules out only the news of its spawning. Other events about it, such as a
// battle, stay relevant after it has gone, provided they name a horde.
bool HordeRelatedIslandEvent::IsValidAndRelevant() const {
    const bool hasHordeGone = Type == EventType::SpawnHorde && !Island::Client().FindHorde(HordeId);
    return !HordeId.empty() && !hasHordeGone && PlayerRelatedIslandEvent::IsValidAndRelevant();
}

bool CompanionRelatedIslandEvent::IsValidAndRelevant() const {
    return !FromPlayerProfileId.empty() && !RewardCollected && PlayerRelatedIslandEvent::IsValidAndRelevant();
}

// The loot result may be absent, so it is tested before its fields are read. An amount of 0 or
// less counts as nothing found.
bool IslandLootEvent::IsValidAndRelevant() const {
    return LootResult && !LootResult->ConfigId.empty() && LootResult->Amount >= 1 &&
           PlayerRelatedIslandEvent::IsValidAndRelevant();
}

// At a progress of 0.99 the vote still counts; at 1 it does not.
bool KickVoteStartIslandEvent::IsValidAndRelevant() const {
    return PlayerProfile::Client().IslandGoalProgress() < 1 && IslandEvent::IsValidAndRelevant();
}

} // namespace Vantreel
