/*
 * Binds one set of boolean switches in two ways: by member for reflection, and by explicit key for
 * JSON. The JSON list is the shorter one, so some switches exist only in the asset. Instance gives
 * access to the shared config through Globals, and SyncFeatureFlags copies the single switch that
 * the touch input keeps for itself. That copy does not follow later changes, so the call has to
 * come after the config has its final values.
 */
#include "app/config/GlobalFeatureToggleConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Globals.h"
#include "game/session/InputController.h"

namespace Vantreel {

// Every switch in the header is listed here, including those that have no JSON key. A new switch
// needs an entry here, and a second one in the JSON list only if it is to be exchanged under a
// key.
REFLECT(GlobalFeatureToggleConfig, type) {
    type.FIELD(UseGamecenterAuthentication).FIELD(UseEntityVersioning).FIELD(UsePlayerKicking).FIELD(UseFriends);
    type.FIELD(EnableFillUpBundles).FIELD(CollectRewardsV2).FIELD(EmergencyCalls).FIELD(UseRechargeSwipe);
    type.FIELD(GenerateResourcesOverTime).FIELD(AddRewardsForSurvivors).FIELD(CalculateDifficultyMatchingRate);
    type.FIELD(EnableEndbossFight).FIELD(UseMessaging).FIELD(ShowShopHomeScreen).FIELD(InstantEmergencyCallSpawnV2);
    type.FIELD(RefreshV2).FIELD(ShowWhatsNewPopup).FIELD(ShowRileUpAnimationInHordeInfoDialog).FIELD(UseNewControls);
    type.FIELD(UseCampLevels).FIELD(UseMaxDayRequirementForMatchmaking).FIELD(UseDmrMultiplierFromMissions);
    type.FIELD(FeatureToggleNoRunningUpgradeAsRequirement).FIELD(FeatureToggleHordeXps);
    type.FIELD(FeatureToggleUpdateHordeLevelsOnNewDay).FIELD(FeatureTogglePrivateSidemissions);
    type.FIELD(FeatureToggleGenerateZombiesApproachingEvent).FIELD(FeatureToggleGenerateSideMissionEvents);
    type.FIELD(FeatureToggleGenerateLootEvents).FIELD(FeatureToggleAllowRewardsForLockedItems);
    type.FIELD(FeatureToggleUseServerSentEvents).FIELD(FeatureToggleGenerateBossHordeSpottedNotification);
    type.FIELD(FeatureToggleGenerateBossHordeDefeatedNotification).FIELD(FeatureTogglePushNotificationsEnabled);
    type.FIELD(FeatureToggleHordeInRangeDefendingOtherPlayer).FIELD(FeatureToggleDefendingOtherPlayerBonus);
    type.FIELD(FeatureToggleNewIntroduction).FIELD(FeatureLoadingScreenOptimizations).FIELD(FeatureToggleBonusBox);
    type.FIELD(FeatureToggleMultipleBonusBoxes).FIELD(FeatureToggleEventHordes);
    type.FIELD(FeatureToggleSeparateAmountAndNumCards).FIELD(TargetedOffersEnabled).FIELD(UseAutoUnloadingForBanners);
    type.FIELD(FeatureToggleSkipTutorial).FIELD(FeatureToggleDisableShipParts);
    type.FIELD(FeatureToggleSeperateSurvivorsFromBoxes).FIELD(FeatureToggleAllowMovingOfTrapsDuringTutorial);
    type.FIELD(FeatureToggleShopCards).FIELD(FeatureToggleShowPlayernameDialog).FIELD(FeatureToggleUseNewCounters);
    type.FIELD(UseCrossPromo).FIELD(UseUpgradeCostsPerItem).FIELD(UseHeroSpecificLoadout);
    type.FIELD(featureToggleVerifyTrapPlacement).FIELD(EnableLonelyIsland).FIELD(UseOldPolling);
    type.FIELD(UseAutomaticSavegameSync).FIELD(UseJoinWithoutLeave).FIELD(UseWelcomeBackReward);
    type.FIELD(UseNewMissingGemFlow).FIELD(SendMemoryUsageToSplunk).FIELD(SendPerformanceTrackingToSplunk);
    type.FIELD(SendTutorialStepFinishedToSplunk).FIELD(SendNetworkTrackingToSplunk);
    type.FIELD(SendBattleTrackingDataToSplunk).FIELD(SendBattleActivationDataToSplunk);
    type.FIELD(SendLevelLoadingTimesToDataToSplunk).FIELD(SendTutorialIslandFunnelToSplunk);
}

// Nine reflected switches are left out of this list: CollectRewardsV2, ShowShopHomeScreen,
// InstantEmergencyCallSpawnV2, RefreshV2, ShowWhatsNewPopup, ShowRileUpAnimationInHordeInfoDialog,
// UseNewControls, FeatureToggleNewIntroduction and FeatureLoadingScreenOptimizations. The keys are
// written out as strings, so renaming a member leaves its key unchanged. The other side of the
// exchange knows only the key, so changing one breaks the match even though the code still
// compiles.
JSON_MEMBERS(GlobalFeatureToggleConfig, json) {
    json.MEMBER(UseGamecenterAuthentication, "useGamecenterAuthentication");
    json.MEMBER(UseEntityVersioning, "useEntityVersioning");
    json.MEMBER(UsePlayerKicking, "usePlayerKicking");
    // The key shares no wording with the member beyond "friend", so a search for the member's name
    // in JSON data finds nothing.
    json.MEMBER(UseFriends, "friendListFeature");
    json.MEMBER(EnableFillUpBundles, "enableFillUpBundles");
    json.MEMBER(EmergencyCalls, "emergencyCalls");
    json.MEMBER(UseRechargeSwipe, "useRechargeSwipe");
    json.MEMBER(GenerateResourcesOverTime, "generateResourcesOverTime");
    json.MEMBER(AddRewardsForSurvivors, "addRewardsForSurvivors");
    json.MEMBER(CalculateDifficultyMatchingRate, "calculateDifficultyMatchingRate");
    json.MEMBER(EnableEndbossFight, "enableEndbossFight");
    json.MEMBER(UseMessaging, "useMessaging");
    // The switch for camp levels travels as "islandLevelPerPlayer". Look for that key, not for the
    // member's name, when tracing the value in JSON.
    json.MEMBER(UseCampLevels, "islandLevelPerPlayer");
    json.MEMBER(UseMaxDayRequirementForMatchmaking, "useMaxDayRequirementForMatchmaking");
    json.MEMBER(UseDmrMultiplierFromMissions, "useDmrMultiplierFromMissions");
    json.MEMBER(FeatureToggleNoRunningUpgradeAsRequirement, "featureToggleNoRunningUpgradeAsRequirement");
    json.MEMBER(FeatureToggleHordeXps, "featureToggleHordeXps");
    json.MEMBER(FeatureToggleUpdateHordeLevelsOnNewDay, "featureToggleUpdateHordeLevelsOnNewDay");
    json.MEMBER(FeatureTogglePrivateSidemissions, "featureTogglePrivateSidemissions");
    json.MEMBER(FeatureToggleGenerateZombiesApproachingEvent, "featureToggleGenerateZombiesApproachingEvent");
    json.MEMBER(FeatureToggleGenerateSideMissionEvents, "featureToggleGenerateSideMissionEvents");
    json.MEMBER(FeatureToggleGenerateLootEvents, "featureToggleGenerateLootEvents");
    json.MEMBER(FeatureToggleAllowRewardsForLockedItems, "featureToggleAllowRewardsForLockedItems");
    json.MEMBER(FeatureToggleUseServerSentEvents, "featureToggleUseServerSentEvents");
    json.MEMBER(FeatureToggleGenerateBossHordeSpottedNotification, "featureToggleGenerateBossHordeSpottedNotification");
    json.MEMBER(FeatureToggleGenerateBossHordeDefeatedNotification,
                "featureToggleGenerateBossHordeDefeatedNotification");
    json.MEMBER(FeatureTogglePushNotificationsEnabled, "featureTogglePushNotificationsEnabled");
    json.MEMBER(FeatureToggleHordeInRangeDefendingOtherPlayer, "featureToggleHordeInRangeDefendingOtherPlayer");
    // The key has "BonusRewards" in front of "DefendingOtherPlayer", where the member has "Bonus"
    // at the end. It is easily confused with the key of the entry above, which is a separate
    // switch.
    json.MEMBER(FeatureToggleDefendingOtherPlayerBonus, "featureToggleBonusRewardsDefendingOtherPlayer");
    json.MEMBER(FeatureToggleBonusBox, "featureToggleBonusBox");
    json.MEMBER(FeatureToggleMultipleBonusBoxes, "featureToggleMultipleBonusBoxes");
    json.MEMBER(FeatureToggleEventHordes, "featureToggleEventHordes");
    json.MEMBER(FeatureToggleSeparateAmountAndNumCards, "featureToggleSeparateAmountAndNumCards");
    // The key has no "featureToggle" prefix, although its neighbours do, because the member has
    // none either.
    json.MEMBER(TargetedOffersEnabled, "targetedOffersEnabled");
    json.MEMBER(UseAutoUnloadingForBanners, "useAutoUnloadingForBanners");
    json.MEMBER(FeatureToggleSkipTutorial, "featureToggleSkipTutorial");
    // This key starts with a capital letter, just like the member, while the other keys start with
    // a small one.
    json.MEMBER(FeatureToggleDisableShipParts, "FeatureToggleDisableShipParts");
    json.MEMBER(FeatureToggleSeperateSurvivorsFromBoxes, "featureToggleSeperateSurvivorsFromBoxes");
    json.MEMBER(FeatureToggleAllowMovingOfTrapsDuringTutorial, "featureToggleAllowNMovingOfTrapsDuringTutorial");
    json.MEMBER(FeatureToggleShopCards, "featureToggleShopCards");
    json.MEMBER(FeatureToggleShowPlayernameDialog, "featureToggleShowPlayernameDialog");
    json.MEMBER(FeatureToggleUseNewCounters, "featureToggleUseNewCounters");
    // From here on the keys carry a "featureToggle" prefix even where the member has none, so
    // UseCrossPromo becomes "featureToggleUseCrossPromo".
    json.MEMBER(UseCrossPromo, "featureToggleUseCrossPromo");
    // The key says "Cost" in the singular, while the member says "Costs".
    json.MEMBER(UseUpgradeCostsPerItem, "featureToggleUseUpgradeCostPerItem");
    json.MEMBER(UseHeroSpecificLoadout, "featureToggleUseHeroSpecificLoadout");
    // The member itself starts with a small letter, so here the name and the key are identical.
    json.MEMBER(featureToggleVerifyTrapPlacement, "featureToggleVerifyTrapPlacement");
    // The prefix replaces "Enable" instead of preceding it: the key is not
    // "featureToggleEnableLonelyIsland".
    json.MEMBER(EnableLonelyIsland, "featureToggleLonelyIsland");
    json.MEMBER(UseOldPolling, "featureToggleUseOldPolling");
    json.MEMBER(UseAutomaticSavegameSync, "featureToggleUseAutomaticSavegameSync");
    json.MEMBER(UseJoinWithoutLeave, "featureToggleUseJoinWithoutLeave");
    // "Use" is dropped from the key of this switch and from that of UseNewMissingGemFlow, while
    // UseOldPolling and UseJoinWithoutLeave keep it in theirs.
    json.MEMBER(UseWelcomeBackReward, "featureToggleWelcomeBackReward");
    json.MEMBER(UseNewMissingGemFlow, "featureToggleNewMissingGemFlow");
    // The keys of the eight Splunk switches are formed regularly, as the prefix followed by the
    // unchanged member name.
    json.MEMBER(SendMemoryUsageToSplunk, "featureToggleSendMemoryUsageToSplunk");
    json.MEMBER(SendPerformanceTrackingToSplunk, "featureToggleSendPerformanceTrackingToSplunk");
    json.MEMBER(SendTutorialStepFinishedToSplunk, "featureToggleSendTutorialStepFinishedToSplunk");
    json.MEMBER(SendNetworkTrackingToSplunk, "featureToggleSendNetworkTrackingToSplunk");
    json.MEMBER(SendBattleTrackingDataToSplunk, "featureToggleSendBattleTrackingDataToSplunk");
    json.MEMBER(SendBattleActivationDataToSplunk, "featureToggleSendBattleActivationDataToSplunk");
    json.MEMBER(SendLevelLoadingTimesToDataToSplunk, "featureToggleSendLevelLoadingTimesToDataToSplunk");
    json.MEMBER(SendTutorialIslandFunnelToSplunk, "featureToggleSendTutorialIslandFunnelToSplunk");
}

// A default-created config is not one with everything off. The header starts several switches as
// true, among them GenerateResourcesOverTime, UseOldPolling and FeatureToggleUseServerSentEvents,
// so a fallback object still turns those features on.
GLOBAL(GlobalFeatureToggleConfig, "Assets/GameDesign/Global_Feature_Toggle_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalFeatureToggleConfig> GlobalFeatureToggleConfig::Instance() {
    return Globals<GlobalFeatureToggleConfig>::Instance();
}

// Assigns to a static member of InputController, so the effect is global although the method is
// const and leaves the config as it is. If UseNewControls changes afterwards, the input keeps the
// old value until this is called again.
void GlobalFeatureToggleConfig::SyncFeatureFlags() const {
    InputController::UseNewControls = UseNewControls;
}

} // namespace Vantreel
