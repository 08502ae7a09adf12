/*
 * Maps the player's state to and from the server's JSON and decides whether an answer may be used
 * at all. Reading fills the fields first, then `FinishReading` removes null entries and builds the
 * id tables, and `CheckAnswer` judges the finished state. The checks dereference the items without
 * a null test, so they depend on that clean-up having run. A failed check throws `JsonError`, so a
 * caller gets either an acceptable state or an exception.
 */
#include "metagame/profile/PlayerState.h"

#include "metagame/achievements/Achievement.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/GameEvent.h"
#include "metagame/items/InventoryItem.h"
#include "network/client/HalClient.h"
#include "network/json/HttpDateTimeConvertor.h"

namespace Vantreel {

JSON_MEMBERS(CollectibleReward, json) {
    json.MEMBER(FromPlayerId, "fromPlayerId");
    json.MEMBER(Rewards, "rewards");
    json.MEMBER(Id, "rewardId");
}

// The keys are the server's names and differ from the members in places: `CampLevel` is
// "islandLevel" and `RescuedSurvivors` is "survivorsAmount". A member can be renamed freely, a key
// only together with the server.
JSON_MEMBERS(PlayerIslandState, json) {
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(CampLevel, "islandLevel");
    json.MEMBER(TotalRescuedSurvivors, "totalRescuedSurvivors");
    json.MEMBER(PlayerPower, "playerPower");
    json.MEMBER(MetalAmount, "metalAmount");
    json.MEMBER(RescuedSurvivors, "survivorsAmount");
}

JSON_MEMBERS(PlayerFacts::FinishedIsland, json) {
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(Rating, "rating");
    json.MEMBER(BestRating, "bestRating");
    json.MEMBER(OtherPlayer, "otherPlayer");
    // Uses the default conversion for dates, while the other dates in these mappings name
    // `HttpDateTimeConvertor`.
    json.MEMBER(LastFinishedDate, "lastFinishedDate");
}

JSON_MEMBERS(PlayerFacts::EmergencyCall, json) {
    json.MEMBER(Id, "id");
    json.MEMBER(PlayerName, "fromPlayerName");
    json.MEMBER(PlayerId, "fromPlayerProfileId");
    json.MEMBER(CampLayoutId, "campLayoutId");
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(MissionConfigId, "missionConfigId");
    json.MEMBER(Rewards, "rewards");
    json.MEMBER(SpawnTime, "spawnTime", HttpDateTimeConvertor());
    json.MEMBER(CompletedAt, "completedAt", HttpDateTimeConvertor());
}

JSON_MEMBERS(PlayerFacts, json) {
    json.MEMBER(Id, "id");
    // A setter stands in for the plain member mapping so that a name that was given can be told
    // from one that was left out. A player whose name is an empty string still gets `HasName` and
    // passes `CheckAnswer`.
    json.Property("name", &PlayerFacts::Name, [](PlayerFacts& facts, std::string name) {
        facts.Name = std::move(name);
        facts.HasName = true;
    });
    json.MEMBER(Version, "entityVersion");
    json.MEMBER(UpdatedAt, "updatedAt", HttpDateTimeConvertor());
    json.MEMBER(IsCheater, "cheater");
    json.MEMBER(IsPremiumUser, "premiumUser");
    json.MEMBER(CampLevel, "campLevel");
    json.MEMBER(PlayerPower, "playerPower");
    json.MEMBER(PlayerDifficultyMatchingRate, "playerDifficultyMatchingRate");
    json.MEMBER(KilledZombies, "killedZombies");
    json.MEMBER(StolenSurvivors, "stolenSurvivors");
    json.MEMBER(Worker, "worker");
    json.MEMBER(Counters, "counters");
    json.MEMBER(SelectedHeroId, "selectedHero");
    json.MEMBER(SelectedCompanionConfig, "selectedCompanionConfig");
    json.MEMBER(SelectedConsumableConfigIds, "selectedConsumableConfigIds");
    json.MEMBER(UsedHeroCompanions, "usedHeroCompanions");
    json.MEMBER(IslandGoalProgress, "islandGoalProgress");
    json.MEMBER(LastIslandLeaveTimestamp, "lastIslandLeaveTimestamp", HttpDateTimeConvertor());
    json.MEMBER(IslandStates, "islandStates");
    json.MEMBER(SerializedFinishedIslands, "finishedIslands");
    json.MEMBER(EmergencyCalls, "emergencyCalls");
    json.MEMBER(LastEmergencyCallsSpawnTime, "lastEmergencyCallsSpawnTime", HttpDateTimeConvertor());
    json.MEMBER(GachaBoxItems, "gachaBoxItems");
    json.MEMBER(BonusBox, "bonusBoxState");
    json.MEMBER(NumHordeRewardsEarnedToday, "numHordeRewardsEarnedToday");
    json.MEMBER(CollectibleRewards, "collectibleRewards");
    json.MEMBER(CampLevelRewardsToCollect, "campLevelRewardsToCollect");
    json.MEMBER(Friends, "friends");
    json.MEMBER(FriendRequests, "friendRequests");
    json.MEMBER(Events, "playerEvents");
    json.MEMBER(PurchasedItems, "purchasedItems");
    json.MEMBER(PurchasedFreeItems, "purchasedDailyShopItems");
    json.MEMBER(PurchasedCards, "purchasedShopCards");
    json.MEMBER(TargetedOffers, "targetedOffers");
    json.MEMBER(CheatShopCardSellingDayOffset, "cheatShopCardSellingDayOffset");
}

// Only the lists are mapped. The tables, the selected hero and the next job's finish time are
// derived, so they have no key and must be rebuilt after reading.
JSON_MEMBERS(PlayerState, json) {
    json.Extends<PlayerFacts>();
    json.MEMBER(AchievementList, "achievements");
    json.MEMBER(HeroSetups, "heroConfigs");
    json.MEMBER(_InventoryItems, "inventoryItems");
    json.MEMBER(_CampItems, "campItems");
    json.AfterRead(&PlayerState::FinishReading);
}

// Null entries have to go before `IndexItems`, which reads the id of each item, and before the
// checks and merges that do the same. `Events` is not filtered here, because `KeepRelevantEvents`
// drops its null entries during the merge.
void PlayerState::FinishReading() {
    std::erase(_InventoryItems, nullptr);
    std::erase(_CampItems, nullptr);
    std::erase(GachaBoxItems, nullptr);
    std::erase(HeroSetups, nullptr);
    std::erase(AchievementList, nullptr);
    IndexItems();
}

namespace {

/// Throws for a level, an amount or a count that is below 0, which no profile can have.
void RequireNotNegative(std::int64_t value, std::string_view name) {
    // Zero passes. For the name "camp level" and the value -1 the message ends in "its camp level
    // is -1."
    if (value < 0) {
        throw JsonError(Format("The answer is no player profile: its {0} is {1}.", name, value));
    }
}

void CheckItem(const BaseGameItem& item, std::string_view list) {
    // Names the list and the config, so that the message points to one item: for a config id "X"
    // in the camp list, a bad level is reported as "camp item X level".
    const std::string place = Format("{0} {1}", list, item.ConfigId.Id());
    RequireNotNegative(item.Level, place + " level");
    RequireNotNegative(item.BoostLevel, place + " boost level");
}

// Stops at the first negative number, so the error names one value even if several are wrong.
void CheckNumbers(const PlayerState& state) {
    RequireNotNegative(state.CampLevel, "camp level");
    RequireNotNegative(state.KilledZombies, "count of killed zombies");
    RequireNotNegative(state.StolenSurvivors, "count of stolen survivors");
    RequireNotNegative(state.NumHordeRewardsEarnedToday, "count of horde rewards today");
    RequireNotNegative(state.BonusBox.TimesOpenedAmount, "count of bonus boxes opened");
    for (const auto& [type, value] : state.Counters.Counters) {
        RequireNotNegative(value, "counter " + EnumName(type));
    }
    // Pointers let both maps share the loop without being copied. Their messages read the same, so
    // an error does not tell which of the two maps held the count.
    for (const auto* const purchases : {&state.PurchasedItems, &state.PurchasedFreeItems}) {
        for (const auto& [configId, count] : *purchases) {
            RequireNotNegative(count, "count of purchases of " + configId);
        }
    }
    for (const PlayerIslandState& island : state.IslandStates) {
        RequireNotNegative(island.CampLevel, "camp level on " + island.IslandConfigId);
        RequireNotNegative(island.TotalRescuedSurvivors, "count of survivors rescued on " + island.IslandConfigId);
        RequireNotNegative(island.MetalAmount, "metal on " + island.IslandConfigId);
        RequireNotNegative(island.RescuedSurvivors, "count of survivors on " + island.IslandConfigId);
    }
    for (const Shared<InventoryItem>& item : state.InventoryItems()) {
        CheckItem(*item, "inventory item");
        // Card amounts belong to inventory items alone, so this test stands outside `CheckItem`,
        // which camp items share.
        RequireNotNegative(item->CardAmount, Format("inventory item {0} card amount", item->ConfigId.Id()));
    }
    for (const Shared<CampItem>& item : state.CampItems()) {
        CheckItem(*item, "camp item");
    }
}

} // namespace

// The id and the name are tested first, as an answer without them is not a profile and the last
// message needs the id. The numbers come before the account, so a negative number is what gets
// reported when both are wrong.
void CheckAnswer(const PlayerState& state) {
    if (state.Id.empty() || !state.HasName) {
        throw JsonError("The answer is no player profile: it lacks the id or the name.");
    }
    CheckNumbers(state);
    // The id is known not to be empty by now, so an empty account id can never match and the
    // answer is rejected.
    if (const std::string account = HalClient::SignedInAccountId(); state.Id != account) {
        throw JsonError(
            Format("The answer is the profile of {0}, not of the signed-in account {1}.", state.Id, account));
    }
}

} // namespace Vantreel
