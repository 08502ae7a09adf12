/*
 * Holds the texts that code needs without a screen of its own to supply them, and turns error
 * codes, horde types and rarities into text. Backend errors do not use the config's fields: a path
 * is built from the code, and the asset there is loaded, with a fixed English text as fallback.
 * Horde types pick from a list by their numeric value and yield finished strings. Rarities go
 * through a switch and yield the text asset, which the caller still has to localise.
 */
#include "app/config/GlobalLocalizationConfigs.h"

#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {
namespace {

// Placeholder {0} takes the error code as Format prints it, and {1} takes "Title" or "Message".
// Each code therefore has up to two assets, side by side in one folder, and their file names must
// follow this pattern to be found.
constexpr std::string_view ErrorTextPath = "Assets/GlobalAssets/Localization/BackendErrorMessages/{0}_{1}.asset";

std::string TextAt(const std::string& path, std::string_view fallback) {
    // Existence is checked first, so an error code without an asset of its own is an ordinary case
    // and no load is attempted for it.
    const auto text = ContentManager::Exists(path) ? ContentManager::Load<LocalizeTextAsset>(path) : nullptr;
    // The fallback covers both a missing asset and a load that returned nothing. It is used as it
    // stands, without localisation.
    return text ? text->Text() : std::string(fallback);
}

/// `texts` go by mutation type.
std::string HordeText(EMutationType mutationType, std::initializer_list<Ref<LocalizeTextAsset>> texts) {
    // A negative enum value would turn into a huge unsigned number here, so the single upper bound
    // below rejects it too.
    const auto index = static_cast<std::size_t>(mutationType);
    // With four texts, value 3 picks the last one and value 4 gives "INVALID". An initializer_list
    // has no index operator, hence the step through begin().
    return index < texts.size() ? Localize(texts.begin()[index]) : "INVALID";
}

} // namespace

// The entries only register the fields. A new horde or rarity text must also be added to the
// matching lookup below before those methods can return it.
REFLECT(GlobalLocalizationConfigs, type) {
    type.FIELD(OnlineTimeoutGuardWarningText).FIELD(Day).FIELD(EventInfo_Raid_Title);
    type.FIELD(EventInfo_Raid_YourCamp_SurvivorsLost).FIELD(EventInfo_Raid_OtherCamp_SurvivorsLost);
    type.FIELD(EventInfo_Raid_ResourceTitle).FIELD(EventInfo_Raid_YourCamp).FIELD(EventInfo_Raid_OtherCamp);
    type.FIELD(EventInfo_BossHordeReward_Title).FIELD(EventInfo_BossHordeReward_Description);
    type.FIELD(EventInfo_BossHordeReward_ResourceTitle).FIELD(EventInfo_CompanionReward_Title);
    type.FIELD(EventInfo_CompanionReward_Description).FIELD(EventInfo_CompanionReward_ResourceTitle);
    type.FIELD(EventInfo_CompanionPayReward_Title).FIELD(EventInfo_CompanionPayReward_Description);
    type.FIELD(EventInfo_CompanionPayReward_ResourceTitle).FIELD(Events_HordeWasTakenCareOf);
    type.FIELD(Events_PlayerEventsTitle).FIELD(HordeTypes_ZombieHorde).FIELD(HordeTypes_MutatedHorde);
    type.FIELD(HordeTypes_EliteHorde).FIELD(HordeTypes_BossHorde).FIELD(HordeTypes_FinalBossHorde);
    type.FIELD(HordeTypesDifficulty_ZombieHorde).FIELD(HordeTypesDifficulty_MutatedHorde);
    type.FIELD(HordeTypesDifficulty_EliteHorde).FIELD(HordeTypesDifficulty_BossHorde).FIELD(CampLevel);
    type.FIELD(Survivors).FIELD(IslandJoinInfo_ProgressText).FIELD(IslandJoinInfo_GoalFormat);
    type.FIELD(IslandJoinInfo_Invite).FIELD(NotUnlockedIsland).FIELD(Island_AlreadyAttackedByAnotherPlayerText);
    type.FIELD(Island_PlayerOnlineBlocksCampVisit).FIELD(HordeInfoDialog_MissionExpired);
    type.FIELD(HordeInfoDialog_CratesLabel).FIELD(HordeInfoDialog_CratesDescription);
    type.FIELD(HordeInfoDialog_GoldenCratesLabel).FIELD(HordeInfoDialog_GoldenCratesDescription);
    type.FIELD(HordeInfoDialog_HordeLevel).FIELD(DefendBonusTooltipTitle).FIELD(DefendBonusTooltipDescription);
    type.FIELD(Mission_Loot).FIELD(Mission_Reactivate).FIELD(Mission_RescueSurvivor).FIELD(Mission_Onslaught);
    type.FIELD(Mission_ZombieHorde).FIELD(TrapPlacing_SellText).FIELD(InstantFinishThisText);
    type.FIELD(TextNotification_OnCoolDown).FIELD(TextNotification_LowGateCharge).FIELD(TextNotification_Tap);
    type.FIELD(TextNotification_ActionIntroFinishText).FIELD(TextNotification_LastWave);
    type.FIELD(TextNotification_Halfway).FIELD(CompanionDragText).FIELD(ThrowConsumableText);
    type.FIELD(UpgradeItemToLevelText).FIELD(SendingBackToIsland).FIELD(LevelX).FIELD(XofY).FIELD(UnknownPlayer);
    type.FIELD(DefaultPlayerName).FIELD(BuyNowText).FIELD(LoginToGameCenter).FIELD(LeaveIslandHeader);
    type.FIELD(JoinDifferentIslandWarning).FIELD(WelcomeBackHeader).FIELD(WelcomeBackText);
    type.FIELD(InfoTextEventHordeAlreadyAttacked).FIELD(TimeFormatDDHH).FIELD(TimeFormatHHMMSS).FIELD(TimeFormatHHMM);
    type.FIELD(TimeFormatMMSS).FIELD(TimeFormatSS).FIELD(TimeFormatDD).FIELD(TimeFormatHH).FIELD(TimeFormatMM);
    type.FIELD(RefillNotAvailableLoca).FIELD(Shop_ListIsEmpty).FIELD(Shop_ListIsInvalid).FIELD(Shop_BuyGems);
    type.FIELD(TimeLimitedTextFormat).FIELD(FreeText).FIELD(JobFinishedTitle).FIELD(TrapUpgradeFinished);
    type.FIELD(ShipResearchFinished).FIELD(InactivityWarningTitle).FIELD(InactivityWarningStage1);
    type.FIELD(InactivityWarningStage2).FIELD(InactivityWarningStage3).FIELD(InactivityWarningStage4);
    type.FIELD(AntiSpamMessage).FIELD(MaxMessagesHint).FIELD(YouSentPopup).FIELD(MessageWasNotSentPopup);
    type.FIELD(PlayerCampMessageOptions).FIELD(HordeMessageOptions).FIELD(BossMessageOptions);
    type.FIELD(SideMissionMessageOptions).FIELD(CompanionSpeechT1).FIELD(CompanionSpeechT2).FIELD(FreeRevive);
    type.FIELD(FreeBoost).FIELD(ResourceCard).FIELD(CommonRarity).FIELD(RareRarity).FIELD(EpicRarity);
    type.FIELD(LegendaryRarity).FIELD(GachaBoxOpeningFinished_Common).FIELD(GachaBoxOpeningFinished_Rare);
    type.FIELD(GachaBoxOpeningFinished_Epic).FIELD(GachaBoxOpeningFinished_Legendary).FIELD(GachaBoxOpeningForgotten);
    type.FIELD(GachaBoxOpeningTitle).FIELD(GachaItemMaxLevel).FIELD(CameraIsNotResponding).FIELD(Wait);
}

// In a default-created config the text references start out as the header leaves them, but the
// backend error texts still work, since they are found by path and not through these fields.
GLOBAL(GlobalLocalizationConfigs, "Assets/GameDesign/Localization/GlobalLocaConfig.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalLocalizationConfigs> GlobalLocalizationConfigs::Instance() {
    return Globals<GlobalLocalizationConfigs>::Instance();
}

// The path is returned whether or not an asset exists there; BackendErrorToTitle makes that check
// through TextAt.
std::string GlobalLocalizationConfigs::BackendErrorToTitlePath(BackendErrorCode code) {
    return Format(ErrorTextPath, code, "Title");
}

std::string GlobalLocalizationConfigs::BackendErrorToMessagePath(BackendErrorCode code) {
    return Format(ErrorTextPath, code, "Message");
}

// An error code without a title asset shows "Ups!". The title and the message fall back
// separately, so a specific title can appear above the general message.
std::string GlobalLocalizationConfigs::BackendErrorToTitle(BackendErrorCode code) {
    return TextAt(BackendErrorToTitlePath(code), "Ups!");
}

std::string GlobalLocalizationConfigs::BackendErrorToMessage(BackendErrorCode code) {
    return TextAt(BackendErrorToMessagePath(code), "Something happened!");
}

std::string GlobalLocalizationConfigs::HordeTypeToString(EMutationType mutationType) const {
    // The position in the list is the enum's numeric value, so the order must follow
    // EMutationType. Reordering either one swaps texts without a compile error.
    // HordeTypes_FinalBossHorde is not in the list, so this method never picks it.
    return HordeText(mutationType,
                     {HordeTypes_ZombieHorde, HordeTypes_MutatedHorde, HordeTypes_EliteHorde, HordeTypes_BossHorde});
}

std::string GlobalLocalizationConfigs::HordeTypeToDifficultyString(EMutationType mutationType) const {
    // Uses the same order as HordeTypeToString, and the two lists must be changed together when a
    // mutation type is added.
    return HordeText(mutationType, {HordeTypesDifficulty_ZombieHorde, HordeTypesDifficulty_MutatedHorde,
                                    HordeTypesDifficulty_EliteHorde, HordeTypesDifficulty_BossHorde});
}

GlobalLocalizationConfigs::Text GlobalLocalizationConfigs::GetRarityText(ERarityType rarity) const {
    switch (rarity) {
    case ERarityType::Common:
        return CommonRarity;
    case ERarityType::Rare:
        return RareRarity;
    case ERarityType::Epic:
        return EpicRarity;
    case ERarityType::Legendary:
        return LegendaryRarity;
    }
    // Reached for a value outside the four rarities. The caller gets an empty reference, so it has
    // to check before using the text.
    return nullptr;
}

GlobalLocalizationConfigs::Text GlobalLocalizationConfigs::GetRarityText(const BaseGameItemConfig& itemConfig) const {
    // Currency is decided first, so such an item is labelled as a resource card whatever its
    // RarityType says. Other items go through the overload above and can therefore yield an empty
    // reference too.
    return itemConfig.Type == EItemType::Currency ? ResourceCard : GetRarityText(itemConfig.RarityType);
}

} // namespace Vantreel
