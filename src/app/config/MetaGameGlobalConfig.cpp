/*
 * Binds the meta-game's balancing values to a design asset and to JSON, answers look-ups on them,
 * and checks them for design errors. The reflection blocks name the fields of each type, while the
 * JSON blocks define a narrower shape in which references to items are written as their ids. One
 * shared object is registered under an asset path and handed out by `Instance`. The look-ups only
 * read its fields, so they depend on what the asset holds. `Verify` logs the mistakes it finds
 * without stopping, and also brings the star factors to a fixed length, so it has to run before
 * code indexes that list by star rating.
 */
#include "app/config/MetaGameGlobalConfig.h"

#include "engine/device/Device.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/AgentConfig.h"
#include "game/actors/BuffTypes.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"

namespace Vantreel {
namespace {

/// From no stars to three.
constexpr std::size_t StarRatingCount = 4;
/// The tutorial has the player use it.
constexpr std::string_view HealthpackGuid = "cf4b6de613e002f40bdaec5977e138da";

/// Exports an item field as its GUID.
template <class Owner, class Config>
auto IdIn(Ref<Config> Owner::* field) {
    // The pointer to member is captured by value, so the returned function can outlive this call.
    // An unset reference passes through `GetConfigId` as an empty optional and needs no check
    // here.
    return [field](const Owner& owner) { return MetaGameGlobalConfig::GetConfigId(owner.*field); };
}

/// Exports a list of items as the GUIDs of those that are set.
auto IdsIn(std::vector<Ref<GameItemConfig>> MetaGameGlobalConfig::* field) {
    // Because unset entries are skipped, positions in the result need not match positions in the
    // field: a list of three with an unset second entry gives two ids, and the third item moves to
    // index 1. Code that reads the exported list must not pair it with the original by index.
    return [field](const MetaGameGlobalConfig& owner) {
        std::vector<GameItemConfigIdentifier> ids;
        for (const Ref<GameItemConfig>& config : owner.*field) {
            if (config) {
                ids.push_back(config->ConfigId);
            }
        }
        return ids;
    };
}

} // namespace

// Lists the fields for reflection; the JSON block below is a separate list with its own key names.
// A new field that should also be exported has to be added to both.
REFLECT(BoostUpgradeConfig, type) {
    type.FIELD(Rarity).FIELD(FinishTimeInMinutes).FIELD(PerLevelCostMultiplier);
}

JSON_MEMBERS(BoostUpgradeConfig, json) {
    json.MEMBER(Rarity, "rarity");
    json.MEMBER(FinishTimeInMinutes, "finishTimeInMinutes");
    json.MEMBER(PerLevelCostMultiplier, "perLevelCostMultiplier");
}

REFLECT(MetaGameGlobalConfig::Currency, type) {
    type.FIELD(Gems).FIELD(Metal).FIELD(Coins_).FIELD(Survivors);
}

// Each currency is written as the id of its item rather than as the item itself. The entries are
// write-only because an id alone is not a `Ref`; turning one back takes a library look-up, as in
// `SetBonusBoxRewardConfigId`.
JSON_MEMBERS(MetaGameGlobalConfig::Currency, json) {
    json.WriteOnly("gems", IdIn(&Currency::Gems));
    json.WriteOnly("metal", IdIn(&Currency::Metal));
    json.WriteOnly("coins", IdIn(&Currency::Coins_));
    json.WriteOnly("survivors", IdIn(&Currency::Survivors));
}

// `NotNegative` qualifies the field named just before it, here `Amount`. The order of the chain
// therefore matters: a field inserted between the two would take over the constraint.
REFLECT(MetaGameGlobalConfig::StarterGameItem, type) {
    type.FIELD(Amount).NotNegative().FIELD(Item);
}

// The amount is an ordinary member, but the item leaves only as an id under `itemConfigId`.
JSON_MEMBERS(MetaGameGlobalConfig::StarterGameItem, json) {
    json.MEMBER(Amount, "amount");
    json.WriteOnly("itemConfigId", IdIn(&StarterGameItem::Item));
}

REFLECT(MetaGameGlobalConfig::HordeFactors, type) {
    type.FIELD(Normal).FIELD(Mutated).FIELD(Elite).FIELD(Boss);
}

// The element type of `StarHordeFactors`. Each star rating becomes an object with these four keys
// in the exported list.
JSON_MEMBERS(MetaGameGlobalConfig::HordeFactors, json) {
    json.MEMBER(Normal, "normal");
    json.MEMBER(Mutated, "mutated");
    json.MEMBER(Elite, "elite");
    json.MEMBER(Boss, "boss");
}

// Reflected only. It has no JSON block, and `DMREffectList`, the list that holds it, is likewise
// left out of the exported configuration.
REFLECT(MetaGameGlobalConfig::DMREffect, type) {
    type.FIELD(DMR).FIELD(ZombieDamageModifier).FIELD(PlayerDamageFactor);
}

// Holds the link and image for both platforms; `URL` and `Image` pick one when asked. Like the
// list `Promos`, it has no JSON form.
REFLECT(MetaGameGlobalConfig::CrossPromo, type) {
    type.FIELD(AndroidURL).FIELD(AppleURL).FIELD(AndroidImage).FIELD(AppleImage);
}

// Used through `DamageTypeIconLookup`, where `DamageType` is the search key and the other fields
// are what is shown. It has no JSON form either.
REFLECT(MetaGameGlobalConfig::DamageTypeInfoHolder, type) {
    type.FIELD(DamageType).FIELD(Icon).FIELD(NameAsset).FIELD(DescriptionWeaknessAsset);
    type.FIELD(DescriptionStrengthnessAsset);
}

// Covers instance fields only: `ServerGameSpeed` is static, so it is not part of the asset and is
// shared by the whole process. Several fields named here, such as the reward boxes,
// `HordeCloseToCampValue` and the mission icons, do not appear in the JSON block below.
REFLECT(MetaGameGlobalConfig, type) {
    type.FIELD(MinimalClientVersion).FIELD(Currencies);
    type.FIELD(StarterGameItems).FIELD(BasicBox).FIELD(CampLevelRewardBox).FIELD(CardPurchaseDummyBox);
    type.FIELD(IslandFinishedBox).FIELD(WorkerConfig).FIELD(BarricadeConfig).FIELD(HealthpackConfig);
    type.FIELD(SurvivorConfig).FIELD(DefaultIsland).FIELD(DefaultHero).FIELD(DefaultEquippedConsumables);
    type.FIELD(DefaultCompanion).FIELD(DefaultCompanions).FIELD(IslandDayInRealtimeHours);
    type.FIELD(IslandLeaveCooldownHours).FIELD(MaxIslandProgressForMatchmaking).FIELD(MaxIslandDayForMatchMaking);
    type.FIELD(IslandBuddiesJoinReservationHours).FIELD(LeaveBehindNotificationHours).FIELD(MaxHordeRewardsPerDay);
    type.FIELD(MaxHordeRewardsResetHourOfDay).FIELD(ReSoftLauchGiftBoxesConfigIds).FIELD(WeightHero);
    type.FIELD(WeightWeapon).FIELD(WeightConsumable).FIELD(WeightCompanion).FIELD(RarityLevelBonusCommon);
    type.FIELD(RarityLevelBonusRare).FIELD(RarityLevelBonusEpic).FIELD(RarityLevelBonusLegendary);
    type.FIELD(WeaknessFactor).FIELD(BoostLevelFactor).FIELD(CampPowerScaleFactor).FIELD(PowerThreshholdLoadoutGreen);
    type.FIELD(PowerThreshholdLoadoutRed).FIELD(PowerThreshholdCampGreen).FIELD(PowerThreshholdCampRed);
    type.FIELD(BonusBoxRewardConfig).FIELD(BonusBoxMaxAmount).FIELD(BonusBoxTriggerCooldownInHours);
    type.FIELD(NumBonusBoxesPerDay).FIELD(ActionTimeoutTimeInMinutes).FIELD(ActionTimeoutWarningTimeInMinutes);
    type.FIELD(PollingIntervalInSeconds).FIELD(ServerSavegameIntervalInSeconds).FIELD(HordeCloseToCampValue);
    type.FIELD(HordeIdleInHours).FIELD(BossHordeBlockSidemissionInHours).FIELD(BossHordeBlockResourceInHours);
    type.FIELD(HordeRaidInHours).FIELD(RaidProtectionInHours).FIELD(NightRaidProtectionStartHourOfDay);
    type.FIELD(NightRaidProtectionEndHourOfDay).FIELD(KillSurvivorLevel1Horde).FIELD(KillSurvivorLevel2Horde);
    type.FIELD(KillSurvivorLevel3Horde).FIELD(KillSurvivorLevel4Horde).FIELD(Level1HordeRaidFactor);
    type.FIELD(Level2HordeRaidFactor).FIELD(Level3HordeRaidFactor).FIELD(BossHordeRaidFactor);
    // Here too each `NotNegative` belongs to the field directly to its left, so
    // `HordeRaidResourceList` is unconstrained while the four food multipliers are each
    // constrained on their own.
    type.FIELD(HordeRaidResourceList).FIELD(FoodCostsMultiplierForHordeLevel1).NotNegative();
    type.FIELD(FoodCostsMultiplierForHordeLevel2).NotNegative().FIELD(FoodCostsMultiplierForHordeLevel3).NotNegative();
    type.FIELD(FoodCostsMultiplierForHordeLevel4).NotNegative();
    type.FIELD(RoadDurationInHours).FIELD(HordeSpeedMultiplierSlow);
    type.FIELD(HordeSpeedMultiplierNormal).FIELD(HordeSpeedMultiplierFast).FIELD(RandomPathSelectionChance);
    type.FIELD(PlayerCampWeight).FIELD(ResourceLocationWeight).FIELD(OtherLocationWeight).FIELD(HordeAtTargetWeight);
    type.FIELD(RoadDurationWeight).FIELD(HealthPerHordeLevel1).FIELD(HealthPerHordeLevel2).FIELD(HealthPerHordeLevel3);
    type.FIELD(HealthPerHordeLevel4).FIELD(RewardFactorsForCampMissions).FIELD(RewardFactorsForSideMissions);
    type.FIELD(CashBonusForDefendingOtherPlayersCamp).FIELD(MaxNumOfRewardWarningPopUpAppearances);
    type.FIELD(Level2XpRequirement).FIELD(Level3XpRequirement).FIELD(Level4XpRequirement).FIELD(PowerMultiplierMetal);
    type.FIELD(BoughtResourcesPowerMultiplier).FIELD(Level2MutationCount).FIELD(Level3MutationCount);
    type.FIELD(Level4MutationCount).FIELD(MutationDurationInHours).FIELD(XpCampAttack).FIELD(XpDefeatPlayer);
    type.FIELD(SurvivorRewardPerSurvivorMission).FIELD(SpawnOnlyOneMovingHordePerSpawnPoint);
    type.FIELD(FirstIslandToSpawnBossHordes).FIELD(CampBossMissionIcon).FIELD(OnslaughtBossMissionIcon);
    type.FIELD(CompanionCooldownInHours).FIELD(CompanionPaidReward).FIELD(CompanionInstantUnlockCost);
    type.FIELD(CompanionUsedReward).FIELD(CompanionActionSessionUnlockCosts).FIELD(ConsumableActionSessionRebuyCosts);
    type.FIELD(MaxNumberOfFriends).FIELD(MaxNumberOfFriendRequests).FIELD(ZeroInactivityStageAfterHours);
    type.FIELD(FirstInactivityStageAfterHours).FIELD(SecondInactivityStageAfterHours);
    type.FIELD(ThirdInactivityStageAfterHours).FIELD(VoteForKickDurationHours);
    type.FIELD(ForgotGachaBoxOpeningReminderAfterSeconds).FIELD(RequestMaxRetryAttempts).FIELD(RequestTimeOutInMs);
    type.FIELD(MaxNumberOfIslandEvents).FIELD(MaxNumberOfPlayerEvents).FIELD(ECRespawnTimeInHours).FIELD(ECSpawnCount);
    type.FIELD(ECMaxCount).FIELD(ECPlayerCampMaxCount).FIELD(ECFriendCampMaxCount).FIELD(ECInstantCost).NotNegative();
    type.FIELD(MinFinishedIslandNumberForOfferingEmergencyCalls).FIELD(FirstValidCampLayoutsDate);
    type.FIELD(DifficultyBaseValue).FIELD(StarHordeFactors).FIELD(DifficultyConsumableBonus);
    type.FIELD(DifficultyCompanionBonus).FIELD(DifficultyMinValue).FIELD(DifficultyMaxValue);
    type.FIELD(DifficultyFirstMatchesCount).FIELD(DMREffectList).FIELD(MessagePingHoursUntilRemove);
    type.FIELD(MessagePingSpamProtectInSeconds).FIELD(MaxBoostLevel).FIELD(BoostUpgradeConfigs);
    type.FIELD(LossesAgainstProgressionHordes).FIELD(LogInBonusAfterDays).FIELD(LogInBonusFallbackBoxItem);
    type.FIELD(LogInBonusMaxAmount).FIELD(ValidateGameDataChanges).FIELD(Promos).FIELD(DamageTypeIconLookup);
}

// The strings are the names that readers of the JSON see, and they are independent of the C++
// names. Renaming a field is harmless to them as long as its string stays the same; deriving the
// keys from the field names would change the format, since a number of them differ.
JSON_MEMBERS(MetaGameGlobalConfig, json) {
    json.MEMBER(MinimalClientVersion, "minimalClientVersion");
    json.MEMBER(Currencies, "currencies");
    json.MEMBER(StarterGameItems, "starterGameItems");
    json.MEMBER(IslandDayInRealtimeHours, "islandDayInRealtimeHours");
    json.MEMBER(IslandLeaveCooldownHours, "islandLeaveCooldownHours");
    json.MEMBER(MaxIslandProgressForMatchmaking, "maxIslandProgressForMatchmaking");
    json.MEMBER(MaxIslandDayForMatchMaking, "maxIslandDayForMatchMaking");
    json.MEMBER(IslandBuddiesJoinReservationHours, "islandBuddiesJoinReservationHours");
    json.MEMBER(LeaveBehindNotificationHours, "leaveBehindNotificationHours");
    json.MEMBER(MaxHordeRewardsPerDay, "maxHordeRewardsPerDay");
    json.MEMBER(MaxHordeRewardsResetHourOfDay, "maxHordeRewardsResetHourOfDay");
    json.MEMBER(ReSoftLauchGiftBoxesConfigIds, "reSoftLauchGiftBoxesConfigIds");
    json.MEMBER(WeightHero, "weightHero");
    json.MEMBER(WeightWeapon, "weightWeapon");
    json.MEMBER(WeightConsumable, "weightConsumable");
    // The key says trap although the field says companion. `GetCategoryWeight` applies this value
    // to heroes that are used as companions.
    json.MEMBER(WeightCompanion, "weightTrap");
    json.MEMBER(RarityLevelBonusCommon, "rarityLevelBonusCommon");
    json.MEMBER(RarityLevelBonusRare, "rarityLevelBonusRare");
    json.MEMBER(RarityLevelBonusEpic, "rarityLevelBonusEpic");
    json.MEMBER(RarityLevelBonusLegendary, "rarityLevelBonusLegendary");
    json.MEMBER(WeaknessFactor, "weaknessFactor");
    json.MEMBER(BoostLevelFactor, "boostLevelFactor");
    json.MEMBER(CampPowerScaleFactor, "campPowerScaleFactor");
    json.MEMBER(PowerThreshholdLoadoutGreen, "powerThreshholdLoadoutGreen");
    json.MEMBER(PowerThreshholdLoadoutRed, "powerThreshholdLoadoutRed");
    json.MEMBER(PowerThreshholdCampGreen, "powerThreshholdCampGreen");
    json.MEMBER(PowerThreshholdCampRed, "powerThreshholdCampRed");
    // From here on several keys differ from their fields in more than the first letter, for
    // example `bonusBoxLimit` for `BonusBoxMaxAmount` and `hordeAttackTimeoutMinutes` for
    // `ActionTimeoutTimeInMinutes`. Search for both names when tracing a value.
    json.MEMBER(BonusBoxMaxAmount, "bonusBoxLimit");
    json.MEMBER(BonusBoxTriggerCooldownInHours, "bonusBoxCooldownInHours");
    json.MEMBER(NumBonusBoxesPerDay, "numBonusBoxesPerDay");
    json.MEMBER(ActionTimeoutTimeInMinutes, "hordeAttackTimeoutMinutes");
    json.MEMBER(ActionTimeoutWarningTimeInMinutes, "hordeAttackTimeoutWarningMinutes");
    json.MEMBER(PollingIntervalInSeconds, "pollingIntervalInSeconds");
    json.MEMBER(ServerSavegameIntervalInSeconds, "serverSavegameIntervalInSeconds");
    json.MEMBER(HordeIdleInHours, "hordeIdleHours");
    json.MEMBER(BossHordeBlockSidemissionInHours, "bossHordeBlockSidemissionInHours");
    json.MEMBER(BossHordeBlockResourceInHours, "bossHordeBlockResourcesInHours");
    json.MEMBER(HordeRaidInHours, "hordeRaidHours");
    json.MEMBER(RaidProtectionInHours, "raidProtectionHours");
    json.MEMBER(NightRaidProtectionStartHourOfDay, "nightRaidProtectionStartHourOfDay");
    json.MEMBER(NightRaidProtectionEndHourOfDay, "nightRaidProtectionEndHourOfDay");
    json.MEMBER(KillSurvivorLevel1Horde, "killSurvivorLevel1Horde");
    json.MEMBER(KillSurvivorLevel2Horde, "killSurvivorLevel2Horde");
    json.MEMBER(KillSurvivorLevel3Horde, "killSurvivorLevel3Horde");
    json.MEMBER(KillSurvivorLevel4Horde, "killSurvivorLevel4Horde");
    json.MEMBER(Level1HordeRaidFactor, "level1HordeRaidFactor");
    json.MEMBER(Level2HordeRaidFactor, "level2HordeRaidFactor");
    json.MEMBER(Level3HordeRaidFactor, "level3HordeRaidFactor");
    json.MEMBER(BossHordeRaidFactor, "bossHordeRaidFactor");
    json.MEMBER(FoodCostsMultiplierForHordeLevel1, "foodCostsMultiplierForHordeLevel1");
    json.MEMBER(FoodCostsMultiplierForHordeLevel2, "foodCostsMultiplierForHordeLevel2");
    json.MEMBER(FoodCostsMultiplierForHordeLevel3, "foodCostsMultiplierForHordeLevel3");
    json.MEMBER(FoodCostsMultiplierForHordeLevel4, "foodCostsMultiplierForHordeLevel4");
    // The unit is lost in the key: the number is still in hours, as it is for `companionCooldown`
    // and `ECRespawnTime` further down.
    json.MEMBER(RoadDurationInHours, "roadDuration");
    json.MEMBER(HordeSpeedMultiplierSlow, "hordeSpeedMultiplierSlow");
    json.MEMBER(HordeSpeedMultiplierNormal, "hordeSpeedMultiplierNormal");
    json.MEMBER(HordeSpeedMultiplierFast, "hordeSpeedMultiplierFast");
    json.MEMBER(RandomPathSelectionChance, "randomPathSelectionChance");
    // The five movement weights share the prefix `hordeMovementWeight` in JSON, which their fields
    // lack. By default two of them are negative, so a consumer has to accept values below 0.
    json.MEMBER(PlayerCampWeight, "hordeMovementWeightPlayerCampTypeLocation");
    json.MEMBER(ResourceLocationWeight, "hordeMovementWeightResourceTypeLocation");
    json.MEMBER(OtherLocationWeight, "hordeMovementWeightOtherTypeLocation");
    json.MEMBER(HordeAtTargetWeight, "hordeMovementWeightOtherHordeAtTarget");
    json.MEMBER(RoadDurationWeight, "hordeMovementWeightRoadDuration");
    json.MEMBER(HealthPerHordeLevel1, "healthPerHordeLevel1");
    json.MEMBER(HealthPerHordeLevel2, "healthPerHordeLevel2");
    json.MEMBER(HealthPerHordeLevel3, "healthPerHordeLevel3");
    json.MEMBER(HealthPerHordeLevel4, "healthPerHordeLevel4");
    json.MEMBER(RewardFactorsForCampMissions, "rewardFactorsForCampMissions");
    json.MEMBER(RewardFactorsForSideMissions, "rewardFactorsForSideMissions");
    json.MEMBER(CashBonusForDefendingOtherPlayersCamp, "cashBonusForDefendingOtherPlayersCamp");
    json.MEMBER(MaxNumOfRewardWarningPopUpAppearances, "maxNumOfRewardWarningPopUpAppearances");
    json.MEMBER(Level2XpRequirement, "hordeLevel2XpRequirement");
    json.MEMBER(Level3XpRequirement, "hordeLevel3XpRequirement");
    json.MEMBER(Level4XpRequirement, "hordeLevel4XpRequirement");
    json.MEMBER(PowerMultiplierMetal, "powerMultiplierMetal");
    json.MEMBER(BoughtResourcesPowerMultiplier, "boughtResourcesPowerMultiplier");
    json.MEMBER(Level2MutationCount, "hordeLevel2MutationCount");
    json.MEMBER(Level3MutationCount, "hordeLevel3MutationCount");
    json.MEMBER(Level4MutationCount, "hordeLevel4MutationCount");
    json.MEMBER(MutationDurationInHours, "mutationDurationHours");
    json.MEMBER(XpCampAttack, "hordeXpCampAttack");
    json.MEMBER(XpDefeatPlayer, "hordeXpDefeatPlayer");
    json.MEMBER(SurvivorRewardPerSurvivorMission, "survivorRewardPerSurvivorMission");
    json.MEMBER(SpawnOnlyOneMovingHordePerSpawnPoint, "spawnOnlyOneMovingHordePerSpawnPoint");
    json.MEMBER(FirstIslandToSpawnBossHordes, "firstIslandToSpawnBossHordes");
    json.MEMBER(CompanionCooldownInHours, "companionCooldown");
    json.MEMBER(CompanionPaidReward, "companionPaidReward");
    json.MEMBER(CompanionInstantUnlockCost, "companionInstantUnlockCost");
    json.MEMBER(CompanionUsedReward, "companionUsedReward");
    json.MEMBER(CompanionActionSessionUnlockCosts, "companionActionSessionUnlockCosts");
    json.MEMBER(ConsumableActionSessionRebuyCosts, "consumableActionSessionRebuyCosts");
    json.MEMBER(MaxNumberOfFriends, "maxNumberOfFriends");
    json.MEMBER(MaxNumberOfFriendRequests, "maxNumberOfFriendRequests");
    json.MEMBER(ZeroInactivityStageAfterHours, "zeroInactivityStageAfterHours");
    json.MEMBER(FirstInactivityStageAfterHours, "firstInactivityStageAfterHours");
    json.MEMBER(SecondInactivityStageAfterHours, "secondInactivityStageAfterHours");
    json.MEMBER(ThirdInactivityStageAfterHours, "thirdInactivityStageAfterHours");
    json.MEMBER(VoteForKickDurationHours, "voteForKickDurationHours");
    json.MEMBER(ForgotGachaBoxOpeningReminderAfterSeconds, "forgotGachaBoxOpeningReminderAfterSeconds");
    json.MEMBER(RequestMaxRetryAttempts, "requestMaxRetryAttempts");
    json.MEMBER(RequestTimeOutInMs, "requestTimeOutInMs");
    json.MEMBER(MaxNumberOfIslandEvents, "maxNumberOfIslandEvents");
    json.MEMBER(MaxNumberOfPlayerEvents, "maxNumberOfPlayerEvents");
    json.MEMBER(ECRespawnTimeInHours, "ECRespawnTime");
    json.MEMBER(ECSpawnCount, "ECSpawnCount");
    json.MEMBER(ECMaxCount, "ECMaxCount");
    json.MEMBER(ECPlayerCampMaxCount, "ECPlayerCampMaxCount");
    json.MEMBER(ECFriendCampMaxCount, "ECFriendCampMaxCount");
    json.MEMBER(ECInstantCost, "ECInstantCost");
    json.MEMBER(MinFinishedIslandNumberForOfferingEmergencyCalls, "ECMinIslandNumber");
    json.MEMBER(FirstValidCampLayoutsDate, "FirstValidCampLayoutsDate");
    json.MEMBER(DifficultyBaseValue, "difficultyBaseValue");
    // Written with the length the vector has at that moment. After `Verify` that is one entry per
    // star rating; before it, the list is as long as the designer left it.
    json.MEMBER(StarHordeFactors, "starHordeMultipliers");
    json.MEMBER(DifficultyConsumableBonus, "difficultyConsumableBonus");
    json.MEMBER(DifficultyCompanionBonus, "difficultyCompanionBonus");
    json.MEMBER(DifficultyMinValue, "difficultyMinValue");
    json.MEMBER(DifficultyMaxValue, "difficultyMaxValue");
    json.MEMBER(DifficultyFirstMatchesCount, "difficultyFirstMatchesCount");
    json.MEMBER(MessagePingHoursUntilRemove, "messagePingHoursUntilRemove");
    json.MEMBER(MessagePingSpamProtectInSeconds, "messagePingSpamProtectInSeconds");
    json.MEMBER(MaxBoostLevel, "maxBoostLevel");
    json.MEMBER(BoostUpgradeConfigs, "boostUpgradeConfigs");
    json.MEMBER(LossesAgainstProgressionHordes, "lossesAgainstProgressionHordes");
    json.MEMBER(LogInBonusAfterDays, "logInBonusAfterDays");
    json.MEMBER(LogInBonusMaxAmount, "logInBonusMaxAmount");
    json.MEMBER(ValidateGameDataChanges, "validateGameDataChanges");
    // The remaining entries are references, written as ids and not read back. A single unset
    // reference gives an empty optional, whereas the lists drop their unset entries.
    json.WriteOnly("workerConfigId", IdIn(&Self::WorkerConfig));
    json.WriteOnly("barricadeConfigId", IdIn(&Self::BarricadeConfig));
    json.WriteOnly("healthpackConfigId", IdIn(&Self::HealthpackConfig));
    // Goes through the accessor instead of `IdIn`, so this entry has the type
    // `GameItemConfigIdentifier` and not an optional string.
    json.WriteOnly("bonusBoxRewardConfigId", &Self::BonusBoxRewardConfigId);
    json.WriteOnly("logInBonusFallbackBoxItemId", IdIn(&Self::LogInBonusFallbackBoxItem));
    json.WriteOnly("defaultHeroConfigId", IdIn(&Self::DefaultHero));
    json.WriteOnly("defaultEquippedConsumableIds", IdsIn(&Self::DefaultEquippedConsumables));
    json.WriteOnly("defaultHeroCompanionConfigIds", IdsIn(&Self::DefaultCompanions));
    // `DefaultCompanion` is a hero configuration and not an item, so the id comes from its
    // `HeroItem`. The null test must come before that access; without a companion, `GetConfigId`
    // receives null and gives no id.
    json.WriteOnly("defaultCompanionConfigId", [](const Self& config) {
        return GetConfigId(config.DefaultCompanion ? config.DefaultCompanion->HeroItem : nullptr);
    });
    json.WriteOnly("raidableResourcesConfigIds", IdsIn(&Self::HordeRaidResourceList));
}

// Ties the class to its asset path for `Globals`. The fallback mode concerns the case without a
// usable asset: a default-made object holds the member initialisers of the class, for instance 3
// hours per road, but unset item references and empty lists.
GLOBAL(MetaGameGlobalConfig, "Assets/GameDesign/Meta_Game_Global_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<MetaGameGlobalConfig> MetaGameGlobalConfig::Instance() {
    return Globals<MetaGameGlobalConfig>::Instance();
}

// Everything that is not Android gets the Apple link. The result refers to a member, so it must
// not be kept longer than the promo it came from.
const std::string& MetaGameGlobalConfig::CrossPromo::URL() const {
    return Device::IsAndroid() ? AndroidURL : AppleURL;
}

const WeakAssetReference& MetaGameGlobalConfig::CrossPromo::Image() const {
    return Device::IsAndroid() ? AndroidImage : AppleImage;
}

// Takes the base item type so that boxes, heroes and other items can all be passed. The empty
// optional keeps "no item" distinct from an item whose id is an empty string, and it compares
// unequal to any GUID, which `VerifyDefaultLoadout` relies on.
std::optional<std::string> MetaGameGlobalConfig::GetConfigId(Ref<BaseGameItemConfig> config) {
    return config ? std::optional(config->ConfigId.Id()) : std::nullopt;
}

// Counterpart of `SetBonusBoxRewardConfigId`: the field stores a reference, while callers and the
// JSON deal in ids.
GameItemConfigIdentifier MetaGameGlobalConfig::BonusBoxRewardConfigId() const {
    return BaseGameItemConfig::IdOf(BonusBoxRewardConfig);
}

// Resolves the id through the items library and narrows the result to a box before storing it. The
// previous reference is replaced whatever the look-up yields, and the library must already be
// available when this is called.
void MetaGameGlobalConfig::SetBonusBoxRewardConfigId(const GameItemConfigIdentifier& id) {
    BonusBoxRewardConfig = GameItemsLibrary::Instance().GetItem(id).As<BoxItemConfig>();
}

// Maps the four horde classes onto the fields numbered by level: ordinary hordes are level 1,
// mutated 2, elite 3 and bosses 4. With the default values only bosses differ, so a cost of 10
// becomes 15 for a boss and stays 10 for the rest.
float MetaGameGlobalConfig::GetHordeRequirementsMultiplier(EMutationType mutationType) const {
    switch (mutationType) {
    case EMutationType::Zombie_Horde:
        return FoodCostsMultiplierForHordeLevel1;
    case EMutationType::Mutated_Horde:
        return FoodCostsMultiplierForHordeLevel2;
    case EMutationType::Elite_Horde:
        return FoodCostsMultiplierForHordeLevel3;
    case EMutationType::Boss_Horde:
        return FoodCostsMultiplierForHordeLevel4;
    }
    // Reached for a value without a case above. A factor of 1 leaves the cost as it is, where 0
    // would make it free. With no `default` label, compilers can warn when a new enumerator is not
    // handled.
    return 1;
}

// The bonus is a whole number of levels set per rarity, by default 0, 2, 4 and 6 from common to
// legendary. An unlisted rarity gives 0, the same as the default for common.
int MetaGameGlobalConfig::GetRarityBonus(ERarityType rarity) const {
    switch (rarity) {
    case ERarityType::Common:
        return RarityLevelBonusCommon;
    case ERarityType::Rare:
        return RarityLevelBonusRare;
    case ERarityType::Epic:
        return RarityLevelBonusEpic;
    case ERarityType::Legendary:
        return RarityLevelBonusLegendary;
    }
    return 0;
}

// `isCompanion` matters only for heroes, because a companion is itself a hero item and its type
// cannot tell the two roles apart. With the defaults the same hero weighs 4 when played and 2 as a
// companion. Types not listed weigh 0 and so add nothing to a weighted sum.
int MetaGameGlobalConfig::GetCategoryWeight(EItemType itemType, bool isCompanion) const {
    switch (itemType) {
    case EItemType::Weapon:
        return WeightWeapon;
    case EItemType::Consumable:
        return WeightConsumable;
    case EItemType::Hero:
        return isCompanion ? WeightCompanion : WeightHero;
    default:
        return 0;
    }
}

// Each entry applies from its own `DMR` up to the next one, so the list must be sorted ascending;
// the search stops at the first higher entry and does not sort. With entries at 0, 50 and 100, a
// rate of 70 stops at 100 and gives the entry for 50, a rate of 50 also gives 50, and a rate of
// 200 runs to the end and gives 100.
MetaGameGlobalConfig::DMREffect MetaGameGlobalConfig::GetDMREffect(int difficultyMatchingRate) const {
    // This test also protects the search below, which starts at `begin() + 1` and would be past
    // the end of an empty list. The default entry is neutral: a modifier of 0 makes the factor 1 +
    // 0, and the player's factor is 1.
    if (DMREffectList.empty()) {
        return {};
    }
    // Starting at the second entry guarantees that there is an element before the result. A rate
    // of -5 with entries at 0 and 50 stops at 50 and steps back to 0, which is how the first entry
    // covers lower rates.
    const auto firstAbove = std::find_if(DMREffectList.begin() + 1, DMREffectList.end(),
                                         [&](const DMREffect& effect) { return difficultyMatchingRate < effect.DMR; });
    return *std::prev(firstAbove);
}

// Compares the whole value and does not test single bits, so a combination of flags needs an entry
// of its own. If two entries have the same type, the first one wins. The pointer leads into
// `DamageTypeIconLookup`: it becomes invalid when that vector is reallocated or the configuration
// is destroyed, so callers should not store it.
const MetaGameGlobalConfig::DamageTypeInfoHolder*
MetaGameGlobalConfig::GetDamageTypeInfo(EDamageTypeFilter damageType) const {
    const auto info = std::ranges::find(DamageTypeIconLookup, damageType, &DamageTypeInfoHolder::DamageType);
    return info != DamageTypeIconLookup.end() ? &*info : nullptr;
}

// Spares callers the null check by returning an empty reference for a type without an entry. That
// looks the same as an entry whose icon was left unset; use `GetDamageTypeInfo` where the
// difference matters.
WeakAssetReference MetaGameGlobalConfig::GetWeakRefIconFor(EDamageTypeFilter damageType) const {
    const DamageTypeInfoHolder* const info = GetDamageTypeInfo(damageType);
    return info ? info->Icon : WeakAssetReference::Empty;
}

// Not const, because the last step changes the star factors. Each check reports and carries on, so
// one run can show several mistakes at once, and a configuration with errors stays in use.
void MetaGameGlobalConfig::Verify() {
    // The speed multipliers divide the duration of a road, so 0 has no usable result and a
    // negative one would give a negative time. With the defaults, 3 hours divided by 0.5 makes 6.
    // Testing the smallest covers all three with one message, which does not say which of them is
    // wrong.
    if (std::min({HordeSpeedMultiplierSlow, HordeSpeedMultiplierNormal, HordeSpeedMultiplierFast}) <= 0) {
        Dbg::Error(this, "HordeSpeedMultiplier are not valid!");
    }
    VerifyCompanionCosts();
    VerifyRaids();
    VerifyDefaultLoadout();
    // Pads a short list with factors of 0 and cuts a long one: two entries gain two zero ones, and
    // of six only the first four remain. Afterwards the indices 0 to 3 are valid for ratings from
    // no stars to three. Neither change is logged.
    StarHordeFactors.resize(StarRatingCount);
}

// Checks the two values behind paying to have a companion back early: the share paid as a reward
// and the price itself.
void MetaGameGlobalConfig::VerifyCompanionCosts() const {
    // Exactly 1, the full price, is still accepted. The default of 0.25 would turn a price of 20
    // into 5.
    if (CompanionPaidReward > 1) {
        Dbg::Error(this, "CompanionPaidReward is a share of the price, and may not be above 1.");
    }
    const ItemConfigLink& currency = CompanionInstantUnlockCost.ItemConfig;
    // The order of the conditions matters: the link is tested before its type is read, so an unset
    // currency is reported instead of dereferenced. All three failures share one message.
    if (CompanionInstantUnlockCost.Amount < 1 || !currency || currency->Type != EItemType::Currency) {
        Dbg::Error(this, "CompanionInstantUnlockCost must be at least 1 of a currency.");
    }
}

// Checks the raid settings one by one, so a single bad factor can be reported twice, once for its
// sign and once for its order.
void MetaGameGlobalConfig::VerifyRaids() const {
    if (BossHordeBlockSidemissionInHours != 0 || BossHordeBlockResourceInHours != 0) {
        Dbg::Error(this, "Boss hordes cannot block side missions or resources: both times must be 0.");
    }
    // The sequence from level 1 to the boss is what the rising check below relies on; reordering
    // the array would change what that check means.
    const std::array factors = {Level1HordeRaidFactor, Level2HordeRaidFactor, Level3HordeRaidFactor,
                                BossHordeRaidFactor};
    if (std::ranges::min(factors) <= 0) {
        Dbg::Error(this, "Every horde raid factor must be above 0.");
    }
    // Looks for a neighbouring pair in which the left value is at least the right one, so equal
    // factors are rejected as well. The defaults 0.25, 0.33, 0.4 and 0.5 pass; 0.25, 0.33, 0.33
    // and 0.5 fail at the second and third.
    if (std::ranges::adjacent_find(factors, std::greater_equal()) != factors.end()) {
        Dbg::Error(this, "The horde raid factors must rise from level 1 to the boss.");
    }
    // Unset entries are passed over without a message, in line with `IdsIn`, which leaves them out
    // of the exported list. Every other type of item is reported separately, once per entry.
    for (const Ref<GameItemConfig>& resource : HordeRaidResourceList) {
        if (resource && resource->Type != EItemType::Currency) {
            Dbg::Error(this,
                       "HordeRaidResourceList contains non Currency Item of type {0}. Please only link currency items.",
                       resource->Type);
        }
    }
}

// Checks what new profiles are given. The hero comes last because its checks need the object and
// the method returns without one; a check that does not depend on the hero belongs above that
// return.
void MetaGameGlobalConfig::VerifyDefaultLoadout() const {
    // An unset entry yields an empty optional, which is unequal to the GUID, so no null test is
    // needed. The comparison uses the fixed GUID and not `HealthpackConfig`, so changing that
    // field does not change what is required here.
    const auto isHealthpack = [](const Ref<GameItemConfig>& config) { return GetConfigId(config) == HealthpackGuid; };
    // Also true for an empty list, so having no default consumables at all is reported too.
    if (std::ranges::none_of(DefaultEquippedConsumables, isHealthpack)) {
        Dbg::Error(this,
                   "DefaultEquippedConsumables does not contain the Healthpack with guid {0}, but the tutorial "
                   "requires it for new profiles.",
                   HealthpackGuid);
    }
    if (!DefaultCompanion) {
        Dbg::Error(this, "DefaultCompanion is null, please link a Hero GameItemConfig as default companion.");
    }
    if (!DefaultHero) {
        Dbg::Error(this, "DefaultHero is null, please link a Hero GameItemConfig as default hero.");
        return;
    }
    // Either step may be missing: without a `Default()` entry, or without an upgrade configuration
    // on it, `unlock` is null and the two checks below are skipped. Nothing is logged then, as no
    // unlock time or requirement exists to object to.
    const Shared<ItemPurchaseConfig> unlock = DefaultHero->Default() ? DefaultHero->Default()->UpdgradeConfig : nullptr;
    // New players start with this hero, so a waiting time is reported. Requirements are tested
    // separately below, since a hero can have either one without the other.
    if (unlock && unlock->FinishTimeMinutes > 0) {
        Dbg::Error(this, "DefaultHero unlock time greater than 0. Please set unlock time for default hero to 0.");
    }
    if (unlock && unlock->HasAnyRequirements()) {
        Dbg::Error(this,
                   "DefaultHero unlock has requirements. Please remove all unlock requirements for the default hero.");
    }
    // The field accepts any `GameItemConfig`, so the compiler cannot rule out a weapon or a
    // currency here; only this check at run time reports it.
    if (DefaultHero->Type != EItemType::Hero) {
        Dbg::Error(this, "DefaultHero expects item of type hero, type {0} found.", DefaultHero->Type);
    }
}

} // namespace Vantreel
