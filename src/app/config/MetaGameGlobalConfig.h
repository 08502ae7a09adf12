#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/island/EMutationType.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/ItemTypes.h"

namespace Vantreel {

class AgentConfig;
class BoxItemConfig;
class GameItemConfig;
class LocalizeTextAsset;
class PlayerHeroConfig;
enum class EDamageTypeFilter : std::int32_t;

/// How long the boosts of one rarity take.
struct BoostUpgradeConfig {
    REFLECTED_VALUE(BoostUpgradeConfig);
    JSON_RECORD(BoostUpgradeConfig);

    ERarityType Rarity = ERarityType::Common;
    float FinishTimeInMinutes = 0;
    float PerLevelCostMultiplier = 0;
};

/// The balancing of the meta-game. Much of it is only passed on to the server.
class MetaGameGlobalConfig final : public DataAsset {
    REFLECTED(MetaGameGlobalConfig, DataAsset);
    JSON_RECORD(MetaGameGlobalConfig);

public:
    /// The four currencies.
    struct Currency {
        REFLECTED_VALUE(Currency);
        JSON_RECORD(Currency);

        static constexpr int Count = 4;

        Ref<GameItemConfig> Gems;
        Ref<GameItemConfig> Metal;
        Ref<GameItemConfig> Coins_;
        Ref<GameItemConfig> Survivors;

        std::array<Ref<GameItemConfig>, Count> ToArray() const { return {Gems, Metal, Coins_, Survivors}; }
    };

    /// Something that a new player starts with.
    struct StarterGameItem {
        REFLECTED_VALUE(StarterGameItem);
        JSON_RECORD(StarterGameItem);

        int Amount = 0;
        Ref<GameItemConfig> Item;
    };

    /// A difficulty bonus for each class of horde.
    struct HordeFactors {
        REFLECTED_VALUE(HordeFactors);
        JSON_RECORD(HordeFactors);

        float Normal = 0;
        float Mutated = 0;
        float Elite = 0;
        float Boss = 0;
    };

    /// How hard the fight is from one difficulty matching rate upwards.
    struct DMREffect {
        REFLECTED_VALUE(DMREffect);

        int DMR = 0;
        /// The damage that the hero takes is multiplied by 1 + this.
        float ZombieDamageModifier = 0;
        /// The damage that zombies take is multiplied by this.
        float PlayerDamageFactor = 1;
    };

    /// An advertisement for another game.
    struct CrossPromo {
        REFLECTED_VALUE(CrossPromo);

        std::string AndroidURL;
        std::string AppleURL;
        WeakAssetReference AndroidImage;
        WeakAssetReference AppleImage;

        // Those of this device's store.
        const std::string& URL() const;
        const WeakAssetReference& Image() const;
    };

    /// How a weakness or a strength is shown.
    struct DamageTypeInfoHolder {
        REFLECTED_VALUE(DamageTypeInfoHolder);

        EDamageTypeFilter DamageType{};
        WeakAssetReference Icon;
        Ref<LocalizeTextAsset> NameAsset;
        Ref<LocalizeTextAsset> DescriptionWeaknessAsset;
        Ref<LocalizeTextAsset> DescriptionStrengthnessAsset;
    };

    static constexpr int MaxMessagesPerObjectPerPlayer = 3;

    /// How much faster than designed the server lets time pass; designed durations are divided by it.
    static inline float ServerGameSpeed = 1;

    int MinimalClientVersion = 0;
    Currency Currencies;
    std::vector<StarterGameItem> StarterGameItems;
    /// Shown as the reward of a horde fight.
    Ref<BoxItemConfig> BasicBox;
    Ref<BoxItemConfig> CampLevelRewardBox;
    Ref<BoxItemConfig> CardPurchaseDummyBox;
    Ref<BoxItemConfig> IslandFinishedBox;
    /// The builder.
    Ref<GameItemConfig> WorkerConfig;
    /// It does not count as a trap, and has no power.
    Ref<GameItemConfig> BarricadeConfig;
    Ref<GameItemConfig> HealthpackConfig;
    Ref<AgentConfig> SurvivorConfig;

    // Defaults.
    WeakAssetReference DefaultIsland;
    Ref<GameItemConfig> DefaultHero;
    std::vector<Ref<GameItemConfig>> DefaultEquippedConsumables;
    Ref<PlayerHeroConfig> DefaultCompanion;
    /// They fill up a fight's list of companions.
    std::vector<Ref<GameItemConfig>> DefaultCompanions;
    /// 0 stops the island's calendar.
    float IslandDayInRealtimeHours = 24;
    /// The wait after leaving an island.
    float IslandLeaveCooldownHours = 24;
    float MaxIslandProgressForMatchmaking = 0;
    int MaxIslandDayForMatchMaking = 0;
    float IslandBuddiesJoinReservationHours = 24;
    int LeaveBehindNotificationHours = 6;
    /// Fights beyond these pay no cash.
    int MaxHordeRewardsPerDay = 20;
    int MaxHordeRewardsResetHourOfDay = 3;
    std::vector<std::string> ReSoftLauchGiftBoxesConfigIds;

    // The power of camps and loadouts.
    int WeightHero = 4;
    int WeightWeapon = 2;
    int WeightConsumable = 1;
    int WeightCompanion = 2;
    int RarityLevelBonusCommon = 0;
    int RarityLevelBonusRare = 2;
    int RarityLevelBonusEpic = 4;
    int RarityLevelBonusLegendary = 6;
    /// A mission that is weak against an item multiplies that item's power by 1 + this.
    float WeaknessFactor = 0.25f;
    /// A trap's power is multiplied by 1 + boost level * this.
    float BoostLevelFactor = 0.05f;
    /// The camp power is the sum of the item ratings times this, rounded up.
    float CampPowerScaleFactor = 10;
    /// The share of the recommended power from which a loadout is shown green.
    float PowerThreshholdLoadoutGreen = 1.2f;
    /// The share up to which it is shown red.
    float PowerThreshholdLoadoutRed = 0.8f;
    float PowerThreshholdCampGreen = 1.2f;
    float PowerThreshholdCampRed = 0.8f;

    // The bonus box.
    Ref<BoxItemConfig> BonusBoxRewardConfig;
    int BonusBoxMaxAmount = 100;
    int BonusBoxTriggerCooldownInHours = 24;
    int NumBonusBoxesPerDay = 5;

    /// The time-out of an unattended fight.
    float ActionTimeoutTimeInMinutes = 5;
    /// How long before the time-out the player is warned.
    float ActionTimeoutWarningTimeInMinutes = 1;
    float PollingIntervalInSeconds = 120;
    float ServerSavegameIntervalInSeconds = 300;

    // Hordes on the island.
    /// The share of a road from which a horde counts as close to the camp at its end.
    float HordeCloseToCampValue = 0.5f;
    float HordeIdleInHours = 1;
    float BossHordeBlockSidemissionInHours = 0;
    float BossHordeBlockResourceInHours = 0;
    float HordeRaidInHours = 3;
    float RaidProtectionInHours = 12;
    float NightRaidProtectionStartHourOfDay = 0;
    float NightRaidProtectionEndHourOfDay = 6;
    int KillSurvivorLevel1Horde = 1;
    int KillSurvivorLevel2Horde = 1;
    int KillSurvivorLevel3Horde = 1;
    int KillSurvivorLevel4Horde = 2;
    float Level1HordeRaidFactor = 0.25f;
    float Level2HordeRaidFactor = 0.33f;
    float Level3HordeRaidFactor = 0.4f;
    float BossHordeRaidFactor = 0.5f;
    std::vector<Ref<GameItemConfig>> HordeRaidResourceList;
    float FoodCostsMultiplierForHordeLevel1 = 1;
    float FoodCostsMultiplierForHordeLevel2 = 1;
    float FoodCostsMultiplierForHordeLevel3 = 1;
    float FoodCostsMultiplierForHordeLevel4 = 1.5f;
    /// For one road, before the horde's speed multiplier divides it.
    float RoadDurationInHours = 3;
    float HordeSpeedMultiplierSlow = 0.5f;
    float HordeSpeedMultiplierNormal = 0.5f;
    float HordeSpeedMultiplierFast = 0.5f;
    float RandomPathSelectionChance = 0;
    float PlayerCampWeight = 200;
    float ResourceLocationWeight = 150;
    float OtherLocationWeight = 100;
    float HordeAtTargetWeight = -100;
    float RoadDurationWeight = -25;
    int HealthPerHordeLevel1 = 1;
    int HealthPerHordeLevel2 = 1;
    int HealthPerHordeLevel3 = 1;
    int HealthPerHordeLevel4 = 5;

    // Their rewards, experience and mutations.
    std::vector<float> RewardFactorsForCampMissions;
    std::vector<float> RewardFactorsForSideMissions;
    /// As a share of the reward.
    float CashBonusForDefendingOtherPlayersCamp = 0.25f;
    /// How often the no-more-rewards warning may be shown before a fight.
    int MaxNumOfRewardWarningPopUpAppearances = 3;
    int Level2XpRequirement = 100;
    int Level3XpRequirement = 200;
    int Level4XpRequirement = 300;
    /// Power of one metal in the horde power calculation.
    float PowerMultiplierMetal = 0.1f;
    float BoughtResourcesPowerMultiplier = 0.5f;
    int Level2MutationCount = 1;
    int Level3MutationCount = 2;
    int Level4MutationCount = 3;
    float MutationDurationInHours = 1;
    int XpCampAttack = 50;
    int XpDefeatPlayer = 50;
    int SurvivorRewardPerSurvivorMission = 1;
    bool SpawnOnlyOneMovingHordePerSpawnPoint = false;
    int FirstIslandToSpawnBossHordes = 2;
    WeakAssetReference CampBossMissionIcon;
    WeakAssetReference OnslaughtBossMissionIcon;

    // Companions.
    float CompanionCooldownInHours = 24;
    float CompanionPaidReward = 0.25f;
    GameItemReward CompanionInstantUnlockCost;
    GameItemReward CompanionUsedReward;
    /// By how often it was done in this fight.
    std::vector<GameItemReward> CompanionActionSessionUnlockCosts;
    /// By how often it was done in this fight.
    std::vector<GameItemReward> ConsumableActionSessionRebuyCosts;

    // Friends and inactivity.
    int MaxNumberOfFriends = 32;
    int MaxNumberOfFriendRequests = 32;
    int ZeroInactivityStageAfterHours = 18;
    /// Inactive: the others may vote the player off the island.
    int FirstInactivityStageAfterHours = 48;
    /// Paused.
    int SecondInactivityStageAfterHours = 168;
    /// Churned.
    int ThirdInactivityStageAfterHours = 336;
    int VoteForKickDurationHours = 12;
    /// Delay of the reminder notification about an unopened box when the application is paused.
    int ForgotGachaBoxOpeningReminderAfterSeconds = 60;

    // Requests, events and emergency calls.
    int RequestMaxRetryAttempts = 2;
    int RequestTimeOutInMs = 10000;
    int MaxNumberOfIslandEvents = 20;
    int MaxNumberOfPlayerEvents = 20;
    /// Respawn time of emergency calls unless the current island config sets one above 0.
    float ECRespawnTimeInHours = 4;
    int ECSpawnCount = 1;
    /// Emergency calls active at once unless the island config sets one above 0.
    int ECMaxCount = 3;
    int ECPlayerCampMaxCount = 1;
    int ECFriendCampMaxCount = 1;
    /// Gems for an emergency call at once unless the island config sets a cost above 0.
    int ECInstantCost = 5;
    int MinFinishedIslandNumberForOfferingEmergencyCalls = 1;
    std::string FirstValidCampLayoutsDate = "2017-01-17T10:00:00.00Z";

    // Difficulty.
    int DifficultyBaseValue = 20;
    /// By star rating.
    std::vector<HordeFactors> StarHordeFactors;
    float DifficultyConsumableBonus = 0.5f;
    float DifficultyCompanionBonus = 0.5f;
    int DifficultyMinValue = 400;
    int DifficultyMaxValue = 1700;
    int DifficultyFirstMatchesCount = 4;
    /// By ascending `DMR`.
    std::vector<DMREffect> DMREffectList;

    int MessagePingHoursUntilRemove = 24;
    /// Minimum seconds between two message pings of the player.
    int MessagePingSpamProtectInSeconds = 3;
    int MaxBoostLevel = 2;
    std::vector<BoostUpgradeConfig> BoostUpgradeConfigs;
    /// Lost fights after which the gameplay hint is shown.
    int LossesAgainstProgressionHordes = 3;
    int LogInBonusAfterDays = 7;
    Ref<BoxItemConfig> LogInBonusFallbackBoxItem;
    int LogInBonusMaxAmount = 99;
    bool ValidateGameDataChanges = true;
    std::vector<CrossPromo> Promos;
    std::vector<DamageTypeInfoHolder> DamageTypeIconLookup;

    static Ref<MetaGameGlobalConfig> Instance();

    /// The GUID; none for no configuration.
    static std::optional<std::string> GetConfigId(Ref<BaseGameItemConfig> config);

    GameItemConfigIdentifier BonusBoxRewardConfigId() const;
    /// Keeps only a box.
    void SetBonusBoxRewardConfigId(const GameItemConfigIdentifier& id);

    float GetHordeRequirementsMultiplier(EMutationType mutationType) const;
    int GetRarityBonus(ERarityType rarity) const;
    int GetCategoryWeight(EItemType itemType, bool isCompanion) const;
    /// The entry for a difficulty matching rate. The first also covers lower rates; without any, nothing is changed.
    DMREffect GetDMREffect(int difficultyMatchingRate) const;

    /// For exactly those flags; null when there is no entry.
    const DamageTypeInfoHolder* GetDamageTypeInfo(EDamageTypeFilter damageType) const;
    WeakAssetReference GetWeakRefIconFor(EDamageTypeFilter damageType) const;

    /// Gives `StarHordeFactors` one entry per star rating, and logs what a designer got wrong.
    void Verify();

private:
    void VerifyCompanionCosts() const;
    void VerifyRaids() const;
    void VerifyDefaultLoadout() const;
};

} // namespace Vantreel
