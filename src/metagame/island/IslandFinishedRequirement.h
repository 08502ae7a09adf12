#pragma once

#include "metagame/items/PurchaseRequirements.h"

namespace Vantreel {

class IslandConfig;

/// Holds once the player has finished an island.
class IslandFinishedRequirement final : public BasePurchaseRequirement {
    REFLECTED(IslandFinishedRequirement, BasePurchaseRequirement);
    JSON_RECORD(IslandFinishedRequirement);

public:
    Ref<IslandConfig> Island;

    std::string IslandConfigId() const;

    bool IsSpendable() const override { return false; }
    bool IsFullfilled(const PlayerProfile& profile, const BaseGameItem* targetItem) const override;
    /// It costs nothing.
    void GetCost(const PlayerProfile&, const BaseGameItem*, PurchaseCost&) const override {}
};

} // namespace Vantreel
