#pragma once

#include "engine/math/Color.h"
#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/island/EMutationType.h"

namespace Vantreel {

/// What the island map looks like: its effects, button icons, object templates, horde models by level, reward markers
/// and fireworks.
class GlobalIslandVisualConfig final : public DataAsset {
    REFLECTED(GlobalIslandVisualConfig, DataAsset);

public:
    /// The reward marker over a horde of one mutation type.
    struct IslandHordeViewReward {
        REFLECTED_VALUE(IslandHordeViewReward);

        EMutationType Type = EMutationType::Zombie_Horde;
        WeakAssetReference Reward;
    };

    static Ref<GlobalIslandVisualConfig> Instance();

    /// The "_OutlineColor" of unselected map objects.
    Color IslandObjectsUnselectedColor{1, 1, 0, 1};

    // Effects
    WeakAssetReference IslandRaidHitVFX;
    WeakAssetReference MutatingHordeVFX;
    WeakAssetReference EventHordeIslandVFX;
    WeakAssetReference DieHordeVFX;
    WeakAssetReference MissionCompleteVFX;

    // Button icons
    WeakAssetReference IslandHordeAttackButtonIcon;
    WeakAssetReference IslandHordeAlreadyAttackedButtonIcon;
    WeakAssetReference EventHordeAlreadyAttackedButtonIcon;
    WeakAssetReference IslandSideMissionButtonIcon;
    WeakAssetReference IslandCampEnterButtonIcon;
    WeakAssetReference IslandCampVisitButtonIcon;
    WeakAssetReference IslandChatButtonIcon;
    WeakAssetReference IslandAddFriendButtonIcon;
    WeakAssetReference IslandVoteForKickButtonIcon;
    WeakAssetReference IslandCampLevelIcon;
    /// Of a camp spot's sign when the player has no avatar.
    WeakAssetReference DefaultCampUserAvatar;

    // Templates
    WeakAssetReference IslandEventLocationIndicator;
    WeakAssetReference IslandRaidEventPrefab;
    WeakAssetReference IslandShipPrefab;
    WeakAssetReference IslandPlayerSignPrefab;
    WeakAssetReference IslandPlayerSignLinePrefab;
    /// Of every horde view, event horde view and stand-in of a fought horde.
    WeakAssetReference IslandCampHordePrefab;

    // Hordes by level
    float IslandHordeModelLevel1ExtraScale = 1.2f;
    float IslandHordeModelLevel2ExtraScale = 1.2f;
    float IslandHordeModelLevel3ExtraScale = 1.2f;
    WeakAssetReference IslandHordeModelLevel1;
    WeakAssetReference IslandHordeModelLevel2;
    WeakAssetReference IslandHordeModelLevel3;
    /// Rendered to a texture in the horde dialog.
    WeakAssetReference IslandHordeModelLevel1_R2T;
    WeakAssetReference IslandHordeModelLevel2_R2T;
    WeakAssetReference IslandHordeModelLevel3_R2T;
    /// Icons of the hordes in lists.
    WeakAssetReference IslandHordeSpriteLevel1;
    WeakAssetReference IslandHordeSpriteLevel2;
    WeakAssetReference IslandHordeSpriteLevel3;

    WeakAssetReference IslandSideMissionPrefab;
    WeakAssetReference IslandPlayerCampPrefab;
    /// A horde takes the first entry of its mutation type.
    std::vector<IslandHordeViewReward> IslandHordeViewRewards;
    WeakAssetReference IslandGroupUnlockRequirementUI;
    WeakAssetReference IslandJoinButton;
    WeakAssetReference IslandPlopAnimation;
    WeakAssetReference MissionInfoDialog_LootR2TModel;
    WeakAssetReference MissionInfoDialog_SurvivorR2TModel;
    WeakAssetReference MissionInfoDialog_ReactivateR2TModel;
    /// Of the island's final phase.
    std::vector<WeakAssetReference> Fireworks;

    /// The reward marker of that mutation type; empty when there is none.
    WeakAssetReference RewardFor(EMutationType type) const;
};

} // namespace Vantreel
