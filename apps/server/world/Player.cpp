#include "server/world/Player.h"

#include "engine/json/JsonBinding.h"

namespace Server {

JSON_MEMBERS(Job, json) {
    json.MEMBER(StartTime, "startTime");
    json.MEMBER(TargetLevel, "targetLevel");
}

JSON_MEMBERS(Stock, json) {
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Level, "level");
    json.MEMBER(Amount, "amount");
    json.MEMBER(CountedAt, "lastUpdated");
    json.MEMBER(Cards, "cardsAmount");
    json.MEMBER(RunningJob, "runningJob");
}

JSON_MEMBERS(Placement, json) {
    json.MEMBER(X, "positionX");
    json.MEMBER(Z, "positionY");
    json.MEMBER(Direction, "itemDirection");
}

JSON_MEMBERS(CampPiece, json) {
    json.MEMBER(Id, "itemId");
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(LayoutId, "campLayoutId");
    json.MEMBER(Place, "placement");
    json.MEMBER(Level, "level");
    json.MEMBER(BoostLevel, "boostLevel");
    json.MEMBER(RunningJob, "runningJob");
}

JSON_MEMBERS(Box, json) {
    json.MEMBER(Id, "itemId");
    json.MEMBER(ConfigId, "configId");
    json.MEMBER(Level, "level");
    json.MEMBER(OpensAt, "openingTime");
}

JSON_MEMBERS(Reward, json) {
    json.MEMBER(ConfigId, "itemConfigId");
    json.MEMBER(Amount, "amount");
    json.MEMBER(Cards, "numCards");
    json.MEMBER(Level, "level");
    json.MEMBER(RefillFactor, "refillFactor");
    json.MEMBER(ItemId, "itemId");
}

JSON_MEMBERS(Parcel, json) {
    json.MEMBER(Id, "rewardId");
    json.MEMBER(FromPlayerId, "fromPlayerId");
    json.MEMBER(Contents, "rewards");
}

JSON_MEMBERS(Loadout, json) {
    json.MEMBER(HeroId, "heroConfigId");
    json.MEMBER(WeaponId, "weaponConfigId");
    json.MEMBER(ConsumableIds, "consumableConfigIds");
    json.MEMBER(Companion, "heroCompanionConfig");
}

JSON_MEMBERS(CompanionUse, json) {
    json.MEMBER(CompanionId, "playerProfileId");
    json.MEMBER(HeroId, "heroConfigId");
    json.MEMBER(UsedAt, "usedAt");
}

JSON_MEMBERS(EmergencyCall, json) {
    json.MEMBER(Id, "id");
    json.MEMBER(CallerId, "fromPlayerProfileId");
    json.MEMBER(CallerName, "fromPlayerName");
    json.MEMBER(LayoutId, "campLayoutId");
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(MissionId, "missionConfigId");
    json.MEMBER(Prize, "rewards");
    json.MEMBER(SpawnTime, "spawnTime");
}

JSON_MEMBERS(Standing, json) {
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(CampLevel, "islandLevel");
    json.MEMBER(RescuedSurvivors, "totalRescuedSurvivors");
}

JSON_MEMBERS(Conquest, json) {
    json.MEMBER(IslandConfigId, "islandConfigId");
    json.MEMBER(Rating, "rating");
    json.MEMBER(BestRating, "bestRating");
    json.MEMBER(OtherPlayers, "otherPlayer");
    json.MEMBER(FinishedAt, "lastFinishedDate");
}

JSON_MEMBERS(BonusBoxLog, json) {
    json.MEMBER(LastOpened, "lastOpened");
    json.MEMBER(TimesOpened, "numTimesOpened");
}

JSON_MEMBERS(Notice, json) {
    json.MEMBER(Id, "id");
    json.MEMBER(Text, "text");
    json.MEMBER(CreatedAt, "createdAt");
}

JSON_MEMBERS(Feat, json) {
    json.MEMBER(ConfigId, "achievementConfigId");
    json.MEMBER(Count, "trackerCounter");
    json.MEMBER(TiersFulfilled, "tierFulfilledCounter");
    json.MEMBER(TiersCollected, "tierCollectedCounter");
    json.MEMBER(LastFulfilledAt, "lastFulfilledAt");
}

JSON_MEMBERS(PlayerBooks, json) {
    json.MEMBER(IslandId, "islandId");
    json.MEMBER(LastSeen, "lastSeen");
    json.MEMBER(BoxesWon, "boxesWon");
    json.MEMBER(FreeBoostsUsed, "freeBoostsUsed");
    json.MEMBER(RewardDay, "rewardDay");
    json.MEMBER(CardDisplayBegan, "cardDisplayBegan");
    json.MEMBER(CardPacks, "cardPacks");
    json.MEMBER(RunningFightId, "runningFightId");
    json.MEMBER(RebuysInFight, "rebuysInFight");
    json.MEMBER(UnlocksInFight, "unlocksInFight");
    json.MEMBER(Counters, "counters");
    json.MEMBER(CampLevelRewards, "campLevelRewards");
    json.MEMBER(UnreadNotices, "unreadNotices");
}

JSON_MEMBERS(Player, json) {
    json.MEMBER(Id, "id");
    json.MEMBER(Name, "name");
    json.MEMBER(Version, "entityVersion");
    json.MEMBER(UpdatedAt, "updatedAt");
    json.MEMBER(IsPremium, "premiumUser");
    json.MEMBER(Items, "inventoryItems");
    json.MEMBER(Camp, "campItems");
    json.MEMBER(Boxes, "gachaBoxItems");
    json.MEMBER(Parcels, "collectibleRewards");
    json.MEMBER(BonusBoxes, "bonusBoxState");
    json.MEMBER(SelectedHeroId, "selectedHero");
    json.MEMBER(Loadouts, "heroConfigs");
    json.MEMBER(UsedCompanions, "usedHeroCompanions");
    json.MEMBER(CampLevel, "campLevel");
    json.MEMBER(GoalProgress, "islandGoalProgress");
    json.MEMBER(StolenSurvivors, "stolenSurvivors");
    json.MEMBER(KilledZombies, "killedZombies");
    json.MEMBER(RewardedFightsToday, "numHordeRewardsEarnedToday");
    json.MEMBER(Standings, "islandStates");
    json.MEMBER(Conquests, "finishedIslands");
    json.MEMBER(LeftIslandAt, "lastIslandLeaveTimestamp");
    json.MEMBER(EmergencyCalls, "emergencyCalls");
    json.MEMBER(LastEmergencyCallAt, "lastEmergencyCallsSpawnTime");
    json.MEMBER(Friends, "friends");
    json.MEMBER(FriendRequests, "friendRequests");
    json.MEMBER(Events, "playerEvents");
    json.MEMBER(Achievements, "achievements");
    json.MEMBER(ShopCardDayOffset, "cheatShopCardSellingDayOffset");
    json.MEMBER(Extras, "extras");
    json.MEMBER(Books, "books");
}

} // namespace Server
