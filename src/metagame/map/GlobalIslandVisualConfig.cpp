/*
 * Registers the island map's visual assets for reflection and makes their config a global, tied to
 * one asset path and reached through Instance.
 */
#include "metagame/map/GlobalIslandVisualConfig.h"

#include "framework/core/Globals.h"

namespace Vantreel {

// A new asset reference needs its entry here as well as its declaration in the class.
REFLECT(GlobalIslandVisualConfig, type) {
    type.FIELD(IslandHordeModelLevel1_R2T).FIELD(IslandHordeModelLevel2_R2T).FIELD(IslandHordeModelLevel3_R2T);
    type.FIELD(MissionInfoDialog_LootR2TModel).FIELD(MissionInfoDialog_ReactivateR2TModel);
    type.FIELD(MissionInfoDialog_SurvivorR2TModel).FIELD(IslandPlayerSignPrefab).FIELD(DefaultCampUserAvatar);
    type.FIELD(IslandCampEnterButtonIcon).FIELD(IslandCampLevelIcon).FIELD(IslandCampVisitButtonIcon);
    type.FIELD(IslandChatButtonIcon).FIELD(IslandAddFriendButtonIcon).FIELD(IslandVoteForKickButtonIcon);
    type.FIELD(IslandSideMissionButtonIcon);
}

// The fallback asks for a default config, with an error, so references may be empty when the asset
// is unavailable.
GLOBAL(GlobalIslandVisualConfig, "Assets/GameDesign/Global_Island_Visual_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalIslandVisualConfig> GlobalIslandVisualConfig::Instance() {
    return Globals<GlobalIslandVisualConfig>::Instance();
}

} // namespace Vantreel
