/*
 * Declares one data asset whose fields are handles to localised texts, so that code picks a text
 * by field name and the asset decides which text that is. Most fields are Text handles; the
 * message options and the companion's speeches are weak references, which name an asset instead of
 * holding it. The static error methods work from a code alone, while the horde and rarity methods
 * are const members and need the object that Instance gives.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/island/EMutationType.h"
#include "metagame/items/ItemTypes.h"
#include "network/errors/BackendErrorCode.h"

namespace Vantreel {

// Named only, which is enough for a reference or a Ref in a declaration. Source that reads an
// item's members or calls Text() on a text asset has to include the full header itself.
class BaseGameItemConfig;
class LocalizeTextAsset;

/// The localised texts that code refers to by name.
class GlobalLocalizationConfigs final : public DataAsset {
    REFLECTED(GlobalLocalizationConfigs, DataAsset);

public:
    using Text = Ref<LocalizeTextAsset>;

    // Being a Ref, a Text can be null when the asset leaves it unset, so test a field before
    // calling through it, as GlobalTutorialConfig does with its FakeNPCName.
    Text OnlineTimeoutGuardWarningText;
    Text Day;

    // The event feeds.
    Text EventInfo_Raid_Title;
    Text EventInfo_Raid_YourCamp_SurvivorsLost;
    Text EventInfo_Raid_OtherCamp_SurvivorsLost;
    Text EventInfo_Raid_ResourceTitle;
    Text EventInfo_Raid_YourCamp;
    Text EventInfo_Raid_OtherCamp;
    Text EventInfo_BossHordeReward_Title;
    Text EventInfo_BossHordeReward_Description;
    Text EventInfo_BossHordeReward_ResourceTitle;
    Text EventInfo_CompanionReward_Title;
    Text EventInfo_CompanionReward_Description;
    Text EventInfo_CompanionReward_ResourceTitle;
    Text EventInfo_CompanionPayReward_Title;
    Text EventInfo_CompanionPayReward_Description;
    Text EventInfo_CompanionPayReward_ResourceTitle;
    Text Events_HordeWasTakenCareOf;
    Text Events_PlayerEventsTitle;

    // Hordes, islands and missions.
    Text HordeTypes_ZombieHorde;
    Text HordeTypes_MutatedHorde;
    Text HordeTypes_EliteHorde;
    Text HordeTypes_BossHorde;
    Text HordeTypes_FinalBossHorde;
    Text HordeTypesDifficulty_ZombieHorde;
    Text HordeTypesDifficulty_MutatedHorde;
    Text HordeTypesDifficulty_EliteHorde;
    Text HordeTypesDifficulty_BossHorde;
    Text CampLevel;
    Text Survivors;
    Text IslandJoinInfo_ProgressText;
    Text IslandJoinInfo_GoalFormat;
    Text IslandJoinInfo_Invite;
    Text NotUnlockedIsland;
    Text Island_AlreadyAttackedByAnotherPlayerText;
    Text Island_PlayerOnlineBlocksCampVisit;
    Text HordeInfoDialog_MissionExpired;
    Text HordeInfoDialog_CratesLabel;
    Text HordeInfoDialog_CratesDescription;
    Text HordeInfoDialog_GoldenCratesLabel;
    Text HordeInfoDialog_GoldenCratesDescription;
    Text HordeInfoDialog_HordeLevel;
    Text DefendBonusTooltipTitle;
    Text DefendBonusTooltipDescription;
    Text Mission_Loot;
    Text Mission_Reactivate;
    Text Mission_RescueSurvivor;
    Text Mission_Onslaught;
    Text Mission_ZombieHorde;

    // Building and fighting.
    Text TrapPlacing_SellText;
    Text InstantFinishThisText;
    Text TextNotification_OnCoolDown;
    Text TextNotification_LowGateCharge;
    Text TextNotification_Tap;
    Text TextNotification_ActionIntroFinishText;
    Text TextNotification_LastWave;
    Text TextNotification_Halfway;
    Text CompanionDragText;
    Text ThrowConsumableText;
    Text UpgradeItemToLevelText;
    Text SendingBackToIsland;

    Text LevelX;
    Text XofY;
    Text UnknownPlayer;
    Text DefaultPlayerName;
    Text BuyNowText;
    Text LoginToGameCenter;
    Text LeaveIslandHeader;
    Text JoinDifferentIslandWarning;
    Text WelcomeBackHeader;
    Text WelcomeBackText;
    Text InfoTextEventHordeAlreadyAttacked;

    // The patterns of durations.
    Text TimeFormatDDHH;
    Text TimeFormatHHMMSS;
    Text TimeFormatHHMM;
    Text TimeFormatMMSS;
    Text TimeFormatSS;
    Text TimeFormatDD;
    Text TimeFormatHH;
    Text TimeFormatMM;

    // The shop.
    Text RefillNotAvailableLoca;
    Text Shop_ListIsEmpty;
    Text Shop_ListIsInvalid;
    Text Shop_BuyGems;
    Text TimeLimitedTextFormat;
    Text FreeText;

    // Notifications.
    Text JobFinishedTitle;
    Text TrapUpgradeFinished;
    Text ShipResearchFinished;
    // One title and four numbered stages, each a field of its own, so a fifth stage needs a new
    // field as well as a new text.
    Text InactivityWarningTitle;
    Text InactivityWarningStage1;
    Text InactivityWarningStage2;
    Text InactivityWarningStage3;
    Text InactivityWarningStage4;

    // Island messages, with the choices for each kind of object.
    Text AntiSpamMessage;
    Text MaxMessagesHint;
    Text YouSentPopup;
    Text MessageWasNotSentPopup;
    // These lists hold weak references, not Text handles: an entry has to be loaded before it can
    // be shown. A list may also be empty, so don't take its first entry unchecked.
    std::vector<WeakAssetReference> PlayerCampMessageOptions;
    std::vector<WeakAssetReference> HordeMessageOptions;
    std::vector<WeakAssetReference> BossMessageOptions;
    std::vector<WeakAssetReference> SideMissionMessageOptions;

    // What a companion says on arrival.
    WeakAssetReference CompanionSpeechT1;
    WeakAssetReference CompanionSpeechT2;

    Text FreeRevive;
    Text FreeBoost;

    // Cards and boxes.
    Text ResourceCard;
    Text CommonRarity;
    Text RareRarity;
    Text EpicRarity;
    Text LegendaryRarity;
    // One text for each of the four rarities, but no method of this class maps a rarity to them,
    // unlike the rarity names above; the caller has to choose the field.
    Text GachaBoxOpeningFinished_Common;
    Text GachaBoxOpeningFinished_Rare;
    Text GachaBoxOpeningFinished_Epic;
    Text GachaBoxOpeningFinished_Legendary;
    Text GachaBoxOpeningForgotten;
    Text GachaBoxOpeningTitle;
    Text GachaItemMaxLevel;

    Text CameraIsNotResponding;
    Text Wait;

    static Ref<GlobalLocalizationConfigs> Instance();

    // All four error methods are static and take just the code, so they can't read the Text fields
    // except by way of Instance. The path methods are separate from those that give the wording;
    // don't show a path to the player.
    static std::string BackendErrorToTitlePath(BackendErrorCode code);
    static std::string BackendErrorToMessagePath(BackendErrorCode code);
    // These are built in, and so work before the game design package is there.
    static std::string BackendErrorToTitle(BackendErrorCode code);
    static std::string BackendErrorToMessage(BackendErrorCode code);

    // Both horde methods give a finished string, while GetRarityText gives the text asset, which
    // the caller must still turn into a string.
    std::string HordeTypeToString(EMutationType mutationType) const;
    std::string HordeTypeToDifficultyString(EMutationType mutationType) const;
    Text GetRarityText(ERarityType rarity) const;
    /// A currency is a resource card, whatever its rarity.
    Text GetRarityText(const BaseGameItemConfig& itemConfig) const;
};

} // namespace Vantreel
