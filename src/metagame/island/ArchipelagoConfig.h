#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class BasePurchaseRequirement;
class IslandConfig;

/// Islands that are unlocked together.
struct IslandGroup {
    REFLECTED_VALUE(IslandGroup);
    JSON_RECORD(IslandGroup);

    /// In map order.
    std::vector<Ref<IslandConfig>> Islands;
    std::vector<Ref<BasePurchaseRequirement>> AvailabilityRequirements;
    /// The savegame key of the group's unlock flag; empty for a group without one.
    std::string CloudControllerId;

    std::vector<std::string> IslandIds() const;
    bool CanUnlock() const;
    bool IsUnlocked() const;
    void Unlock() const;
};

/// The islands of the map.
class ArchipelagoConfig final : public DataAsset {
    REFLECTED(ArchipelagoConfig, DataAsset);
    JSON_RECORD(ArchipelagoConfig);

public:
    std::vector<IslandGroup> IslandGroups;

    /// Of all groups, in map order.
    std::vector<Ref<IslandConfig>> Islands() const;
    Ref<IslandConfig> FindIsland(const Callback<bool(Ref<IslandConfig>)>& predicate) const;
};

} // namespace Vantreel
