#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// The templates, preview models and icons of the island map and its screens.
class GlobalIslandVisualConfig final : public DataAsset {
    REFLECTED(GlobalIslandVisualConfig, DataAsset);

public:
    static Ref<GlobalIslandVisualConfig> Instance();

    /// The horde previews of the horde dialog, by horde level.
    WeakAssetReference IslandHordeModelLevel1_R2T;
    WeakAssetReference IslandHordeModelLevel2_R2T;
    WeakAssetReference IslandHordeModelLevel3_R2T;
    /// The side-mission previews of the horde dialog.
    WeakAssetReference MissionInfoDialog_LootR2TModel;
    WeakAssetReference MissionInfoDialog_ReactivateR2TModel;
    WeakAssetReference MissionInfoDialog_SurvivorR2TModel;

    /// The template of a player sign's picture.
    WeakAssetReference IslandPlayerSignPrefab;
    /// May be empty.
    WeakAssetReference DefaultCampUserAvatar;

    // The icons of the tap offers on camps and side missions.
    WeakAssetReference IslandCampEnterButtonIcon;
    WeakAssetReference IslandCampLevelIcon;
    WeakAssetReference IslandCampVisitButtonIcon;
    WeakAssetReference IslandChatButtonIcon;
    WeakAssetReference IslandAddFriendButtonIcon;
    WeakAssetReference IslandVoteForKickButtonIcon;
    WeakAssetReference IslandSideMissionButtonIcon;
};

} // namespace Vantreel
