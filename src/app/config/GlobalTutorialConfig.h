#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class IslandConfig;
class LocalizeTextAsset;

/// The places on the tutorial island that the tutorial points at.
ENUM(EIslandTutorialTarget, PlayerCamp, FakeNPCCamp, CrashedHelicopter);

/// The tutorial's island, its free helps, and the camp levels at which features open up.
class GlobalTutorialConfig final : public DataAsset {
    REFLECTED(GlobalTutorialConfig, DataAsset);
    JSON_RECORD(GlobalTutorialConfig);

public:
    /// Where on the island one target lies.
    struct IslandTarget {
        REFLECTED_VALUE(IslandTarget);
        JSON_RECORD(IslandTarget);

        EIslandTutorialTarget Target = EIslandTutorialTarget::PlayerCamp;
        std::string LocationId;
    };

    int FreeReviveCount = 1;
    /// How many boosts are finished at once for free.
    int FreeInstantBoostCount = 1;

    int TrapSellingMinCampLevel = 3;
    int HeroSelectionMinCampLevel = 3;
    int CampVisitUnlockCampLevel = 3;
    /// From here on, consumables can be bought during a fight.
    int PremiumConsumablesUnlockCampLevel = 3;
    int ShopUnlockCampLevel = 3;

    /// The `PlayerHeroConfig` of the companion in a tutorial fight.
    WeakAssetReference CompanionConfig;
    std::vector<GameItemReward> RefillItems;
    /// Of the made-up neighbour.
    Ref<LocalizeTextAsset> FakeNPCName;

    static Ref<GlobalTutorialConfig> Instance();

    /// Empty when there is no tutorial island.
    std::string TutorialIslandConfigId() const;
    void SetTutorialIslandConfigId(const std::string& configId);
    bool IsTutorialIsland(Ref<IslandConfig> islandConfig) const;
    bool IsPlayerOnTutorialIsland() const;

    /// Empty for a target without a location.
    std::string GetLocationIdForTarget(EIslandTutorialTarget target) const;

private:
    /// One entry for every target, in the order of their values.
    std::vector<IslandTarget> CompleteTargets() const;

    Ref<IslandConfig> _TutorialIslandConfig;
    std::vector<IslandTarget> _IslandTargets;
};

} // namespace Vantreel
