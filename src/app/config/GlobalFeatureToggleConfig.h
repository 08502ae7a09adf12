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
    /// Merging of player and island state drops a state whose version is lower than the one held and asks for a fresh
    /// copy.
    bool UseEntityVersioning = false;
    /// The tap menu of an inactive player's camp offers the kick vote while the island goal is still open.
    bool UsePlayerKicking = false;
    /// Friend request button on the island screen (removed when off or on the tutorial island), friend actions in the
    /// camp tap menu, and a friends condition of the camp display on the island map.
    bool UseFriends = false;
    bool EnableFillUpBundles = false;
    bool CollectRewardsV2 = false;
    /// The session start asks for the player state with emergency calls; the island screen keeps its emergency call
    /// button only when on.
    bool EmergencyCalls = false;
    /// Skill buttons of stamina skills show the skill's recharge instead of the stamina; a tutorial step shortens the
    /// first special attack's recharge by 30.
    bool UseRechargeSwipe = false;
    bool GenerateResourcesOverTime = true;
    bool AddRewardsForSurvivors = false;
    bool CalculateDifficultyMatchingRate = false;
    /// When the island can be finished, the island end-boss dialogues play first.
    bool EnableEndbossFight = false;
    /// Island messages: message buttons on hordes, event hordes and camps (not on the tutorial island), message
    /// markers, and the messages part of the island state merge.
    bool UseMessaging = false;
    /// The shop has its home screen.
    bool ShowShopHomeScreen = false;
    bool InstantEmergencyCallSpawnV2 = false;
    bool RefreshV2 = false;
    /// The what's-new pop-up may be shown.
    bool ShowWhatsNewPopup = false;
    /// Tapping the zombie preview of the horde dialog plays its rile-up animation.
    bool ShowRileUpAnimationInHordeInfoDialog = false;
    /// Copied into the touch input's control scheme switch by `SyncFeatureFlags`.
    bool UseNewControls = false;
    /// Camp level per player: horde power, mission spawner entries and the island's spawn configuration follow the
    /// player's camp level; camp level labels are shown.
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
    /// A horde on the road counts as close to the player camp at its start or its destination, by its progress on the
    /// road against `HordeCloseToCampValue`; when off, only a horde without destination counts, at its own location.
    bool FeatureToggleHordeInRangeDefendingOtherPlayer = false;
    /// A horde that counts as defending another player has no mission requirements; the horde dialog and the result
    /// screen show the defence and its bonus.
    bool FeatureToggleDefendingOtherPlayerBonus = true;
    /// Item introductions: new heroes on the hero screen, first-level trap confirmations, trap and zombie intro screens
    /// before trap placing, ship part and reward collection.
    bool FeatureToggleNewIntroduction = false;
    /// `ApplicationMain.LoadingScreenOptimizations`.
    bool FeatureLoadingScreenOptimizations = true;
    /// The bonus box: its island screen element; when off, the bonus box progress, amount, cooldown and remaining
    /// openings read as empty.
    bool FeatureToggleBonusBox = false;
    bool FeatureToggleMultipleBonusBoxes = false;
    /// The island map shows event hordes.
    bool FeatureToggleEventHordes = false;
    bool FeatureToggleSeparateAmountAndNumCards = false;

    /// Targeted offers may be triggered.
    bool TargetedOffersEnabled = false;
    /// The targeted offer pop-up releases its banner assets when hidden.
    bool UseAutoUnloadingForBanners = true;

    bool FeatureToggleSkipTutorial = false;
    /// Ship parts off: no ship interface and no ship part input in the action level, no ship parts in the ship modules
    /// menu.
    bool FeatureToggleDisableShipParts = true;
    bool FeatureToggleSeperateSurvivorsFromBoxes = false;
    /// When off, a running tutorial that names a selectable object limits trap editing to it.
    bool FeatureToggleAllowMovingOfTrapsDuringTutorial = true;
    /// The shop's card category and its new-cards notification and countdown.
    bool FeatureToggleShopCards = false;
    /// The dialog that asks for the player's name (tutorial step and map flow).
    bool FeatureToggleShowPlayernameDialog = false;
    bool FeatureToggleUseNewCounters = false;
    /// The cross-promotion pop-up may be triggered.
    bool UseCrossPromo = false;
    /// Upgrade costs and the maximum level of an item come from the item's own per-level cost list.
    bool UseUpgradeCostsPerItem = false;
    /// When off, a hero's setup takes the player's shared companion and first two consumables.
    bool UseHeroSpecificLoadout = true;
    bool featureToggleVerifyTrapPlacement = false;

    /// Opening another island creates and joins a new island of that kind instead of reserving a place on an existing
    /// one.
    bool EnableLonelyIsland = false;
    /// The periodic poll asks for profile and island separately and island events are polled; when off, one combined
    /// request.
    bool UseOldPolling = true;
    /// The server savegame is uploaded by its periodic sync instead of on every save.
    bool UseAutomaticSavegameSync = false;
    /// The island information screen offers joining without leaving first.
    bool UseJoinWithoutLeave = false;
    /// The welcome-back bonus may be granted.
    bool UseWelcomeBackReward = false;
    /// The shop and offer purchase paths use the missing-gems flow.
    bool UseNewMissingGemFlow = false;

    /// Memory usage telemetry.
    bool SendMemoryUsageToSplunk = false;
    /// Performance telemetry.
    bool SendPerformanceTrackingToSplunk = false;
    /// Tutorial step telemetry.
    bool SendTutorialStepFinishedToSplunk = true;
    /// Network telemetry, sent when the application is paused.
    bool SendNetworkTrackingToSplunk = true;
    bool SendBattleTrackingDataToSplunk = true;
    /// Battle activation telemetry (damage samples).
    bool SendBattleActivationDataToSplunk = false;
    /// Level loading time telemetry.
    bool SendLevelLoadingTimesToDataToSplunk = false;
    /// Tutorial island funnel steps from the horde dialog and the mission view.
    bool SendTutorialIslandFunnelToSplunk = false;

    static Ref<GlobalFeatureToggleConfig> Instance();

    /// Hands the control scheme to the touch input.
    void SyncFeatureFlags() const;
};

} // namespace Vantreel
