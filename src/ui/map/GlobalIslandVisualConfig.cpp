/*
 * Describes the fields of the island map's look to reflection, binds the config to its asset path
 * and answers which reward marker a mutation type has. Instance gives the one shared object, and
 * RewardFor searches its list.
 */
#include "ui/map/GlobalIslandVisualConfig.h"

#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(GlobalIslandVisualConfig::IslandHordeViewReward, type) {
    type.FIELD(Type).FIELD(Reward);
}

// Each field of the class has an entry here; one added to the header needs its own to be known to
// reflection.
REFLECT(GlobalIslandVisualConfig, type) {
    type.FIELD(IslandObjectsUnselectedColor).FIELD(IslandRaidHitVFX).FIELD(MutatingHordeVFX).FIELD(EventHordeIslandVFX);
    type.FIELD(DieHordeVFX).FIELD(MissionCompleteVFX).FIELD(IslandHordeAttackButtonIcon);
    type.FIELD(IslandHordeAlreadyAttackedButtonIcon).FIELD(EventHordeAlreadyAttackedButtonIcon);
    type.FIELD(IslandSideMissionButtonIcon).FIELD(IslandCampEnterButtonIcon).FIELD(IslandCampVisitButtonIcon);
    type.FIELD(IslandChatButtonIcon).FIELD(IslandAddFriendButtonIcon).FIELD(IslandVoteForKickButtonIcon);
    type.FIELD(IslandCampLevelIcon).FIELD(DefaultCampUserAvatar).FIELD(IslandEventLocationIndicator);
    type.FIELD(IslandRaidEventPrefab).FIELD(IslandShipPrefab).FIELD(IslandPlayerSignPrefab);
    type.FIELD(IslandPlayerSignLinePrefab).FIELD(IslandCampHordePrefab).FIELD(IslandHordeModelLevel1ExtraScale);
    type.FIELD(IslandHordeModelLevel2ExtraScale).FIELD(IslandHordeModelLevel3ExtraScale).FIELD(IslandHordeModelLevel1);
    type.FIELD(IslandHordeModelLevel2).FIELD(IslandHordeModelLevel3).FIELD(IslandHordeModelLevel1_R2T);
    type.FIELD(IslandHordeModelLevel2_R2T).FIELD(IslandHordeModelLevel3_R2T).FIELD(IslandHordeSpriteLevel1);
    type.FIELD(IslandHordeSpriteLevel2).FIELD(IslandHordeSpriteLevel3).FIELD(IslandSideMissionPrefab);
    type.FIELD(IslandPlayerCampPrefab).FIELD(IslandHordeViewRewards).FIELD(IslandGroupUnlockRequirementUI);
    type.FIELD(IslandJoinButton).FIELD(IslandPlopAnimation).FIELD(MissionInfoDialog_LootR2TModel);
    type.FIELD(MissionInfoDialog_SurvivorR2TModel).FIELD(MissionInfoDialog_ReactivateR2TModel).FIELD(Fireworks);
}

// The fallback concerns an asset that cannot be had; a default-built config has yellow outlines,
// extra scales of 1.2 and empty lists of rewards and fireworks.
GLOBAL(GlobalIslandVisualConfig, "Assets/GameDesign/Global_Island_Visual_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalIslandVisualConfig> GlobalIslandVisualConfig::Instance() {
    return Globals<GlobalIslandVisualConfig>::Instance();
}

// Searches from the front, so of two entries for one type the later is out of reach. The reference
// is returned by value, and a type without an entry gives Empty rather than an error.
WeakAssetReference GlobalIslandVisualConfig::RewardFor(EMutationType type) const {
    const auto entry = std::ranges::find(IslandHordeViewRewards, type, &IslandHordeViewReward::Type);
    return entry != IslandHordeViewRewards.end() ? entry->Reward : WeakAssetReference::Empty;
}

} // namespace Vantreel
