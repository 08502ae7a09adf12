#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The switches of the game design package. Many are only passed on to the server.
class GlobalFeatureToggleConfig final : public DataAsset {
    REFLECTED(GlobalFeatureToggleConfig, DataAsset);
    JSON_RECORD(GlobalFeatureToggleConfig);

public:
    bool UseGamecenterAuthentication = false;
    /// A state from the server that is older than the one held is dropped and asked for again.
    bool UseEntityVersioning = false;
    /// Inactive players can be voted off the island.
    bool UsePlayerKicking = false;
    bool UseFriends = false;
    bool EnableFillUpBundles = false;
    bool CollectRewardsV2 = false;
    bool EmergencyCalls = false;
    /// Skill buttons show the recharge instead of the stamina.
    bool UseRechargeSwipe = false;
    bool GenerateResourcesOverTime = true;
    bool AddRewardsForSurvivors = false;
    bool CalculateDifficultyMatchingRate = false;
    /// The end boss's dialogues play before an island is finished.
    bool EnableEndbossFight = false;
    /// Players can leave messages on hordes and camps.
    bool UseMessaging = false;
    bool ShowShopHomeScreen = false;
    bool InstantEmergencyCallSpawnV2 = false;
    bool RefreshV2 = false;
    bool ShowWhatsNewPopup = false;
    bool ShowRileUpAnimationInHordeInfoDialog = false;
    /// See `InputController::UseNewControls`.
    bool UseNewControls = false;
    /// Hordes follow each player's camp level instead of the island's day.
    bool UseCampLevels = false;
    bool UseMaxDayRequirementForMatchmaking = false;
    bool UseDmrMultiplierFromMissions = false;
    /// Upgrade and boost checks of an item that needs a builder also require a free builder.
    bool FeatureToggleNoRunningUpgradeAsRequirement = true;
    bool FeatureToggleHordeXps = true;
    bool FeatureToggleUpdateHordeLevelsOnNewDay = true;
    bool FeatureTogglePrivateSidemissions = true;
    bool FeatureToggleGenerateZombiesApproachingEvent = false;
    bool FeatureToggleGenerateSideMissionEvents = false;
    bool FeatureToggleGenerateLootEvents = false;
    bool FeatureToggleAllowRewardsForLockedItems = false;
    /// After connecting, the session opens the server-sent event stream.
    bool FeatureToggleUseServerSentEvents = true;
    bool FeatureToggleGenerateBossHordeSpottedNotification = true;
    bool FeatureToggleGenerateBossHordeDefeatedNotification = false;
    bool FeatureTogglePushNotificationsEnabled = true;
    /// A horde on the road can count as close to a camp, too.
    bool FeatureToggleHordeInRangeDefendingOtherPlayer = false;
    /// Defending another player's camp has no requirements, and pays a bonus.
    bool FeatureToggleDefendingOtherPlayerBonus = true;
    /// New heroes, traps and zombies are introduced to the player.
    bool FeatureToggleNewIntroduction = false;
    /// Scenes are loaded in one go, without idle frames.
    bool FeatureLoadingScreenOptimizations = true;
    bool FeatureToggleBonusBox = false;
    bool FeatureToggleMultipleBonusBoxes = false;
    bool FeatureToggleEventHordes = false;
    bool FeatureToggleSeparateAmountAndNumCards = false;

    bool TargetedOffersEnabled = false;
    /// The targeted offer pop-up releases its banner assets when hidden.
    bool UseAutoUnloadingForBanners = true;

    bool FeatureToggleSkipTutorial = false;
    bool FeatureToggleDisableShipParts = true;
    bool FeatureToggleSeperateSurvivorsFromBoxes = false;
    /// When off, a running tutorial that names a selectable object limits trap editing to it.
    bool FeatureToggleAllowMovingOfTrapsDuringTutorial = true;
    bool FeatureToggleShopCards = false;
    bool FeatureToggleShowPlayernameDialog = false;
    bool FeatureToggleUseNewCounters = false;
    bool UseCrossPromo = false;
    /// Upgrade costs and the maximum level of an item come from the item's own per-level cost list.
    bool UseUpgradeCostsPerItem = false;
    /// When off, a hero's setup takes the player's shared companion and first two consumables.
    bool UseHeroSpecificLoadout = true;
    bool featureToggleVerifyTrapPlacement = false;

    /// Opening another island creates and joins a new island of that kind instead of reserving a place on an existing
    /// one.
    bool EnableLonelyIsland = false;
    /// Profile, island and events are polled separately instead of in one request.
    bool UseOldPolling = true;
    /// The server savegame is uploaded by its periodic sync instead of on every save.
    bool UseAutomaticSavegameSync = false;
    /// The island information screen offers joining without leaving first.
    bool UseJoinWithoutLeave = false;
    bool UseWelcomeBackReward = false;
    bool UseNewMissingGemFlow = false;

    bool SendMemoryUsageToSplunk = false;
    bool SendPerformanceTrackingToSplunk = false;
    bool SendTutorialStepFinishedToSplunk = true;
    bool SendNetworkTrackingToSplunk = true;
    bool SendBattleTrackingDataToSplunk = true;
    bool SendBattleActivationDataToSplunk = false;
    bool SendLevelLoadingTimesToDataToSplunk = false;
    bool SendTutorialIslandFunnelToSplunk = false;

    static Ref<GlobalFeatureToggleConfig> Instance();

    /// Hands the control scheme to the touch input.
    void SyncFeatureFlags() const;
};

} // namespace Vantreel
