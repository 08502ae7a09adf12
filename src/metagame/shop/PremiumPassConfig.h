#pragma once

#include "metagame/island/IslandPremiumChanges.h"
#include "metagame/items/PurchasePriceLookUp.h"

namespace Vantreel {

class ShopItem;

/// Which offers grant the premium pass, and the rewards that its owners get in place of the ordinary ones.
class PremiumPassConfig final : public DataAsset {
    REFLECTED(PremiumPassConfig, DataAsset);
    JSON_RECORD(PremiumPassConfig);

public:
    /// An offer that grants the pass.
    struct PremiumShopItemWrapper {
        REFLECTED_VALUE(PremiumShopItemWrapper);
        JSON_RECORD(PremiumShopItemWrapper);

        Ref<ShopItemConfig> UnlockPremiumPassShopItem;

        std::string ShopItemId() const;
    };

    /// The item that stands for a camp level's rewards.
    struct VisibleReward {
        Ref<BaseGameItemConfig> ItemConfig;
        /// It is the level's own, not the common reward box.
        bool IsNoneBoxReward = false;
    };

    std::vector<PremiumShopItemWrapper> UnlockPremiumPassShopItem;
    /// Only the first entry for an island counts.
    std::vector<IslandPremiumChanges> IslandPremiumOverrides;
    /// For the server.
    std::vector<Vantreel::PurchasePriceLookUp> PurchasePriceLookUp;

    static Ref<PremiumPassConfig> Instance();

    // For the local player, with or without the pass. `campLevel` indexes the island's spawn configs.
    const std::vector<GameItemReward>& GetIslandRewardsFor(Ref<IslandConfig> island) const;
    const std::vector<GameItemReward>& GetCampLevelRewardFor(Ref<IslandConfig> island, int campLevel) const;
    VisibleReward GetVisibleCampLevelRewardFor(Ref<IslandConfig> island, int campLevel) const;

    bool IsPremiumPassShopItem(const ShopItem& shopItem) const;

private:
    // Null for a player without the pass, too.
    const IslandPremiumChanges* FindOverride(const IslandConfig& island) const;
    const CampLevelRewardsPerDay* FindOverride(const IslandConfig& island, int campLevel) const;
};

} // namespace Vantreel
