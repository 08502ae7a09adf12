#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class IslandConfig;

/// Islands that are unlocked together.
struct IslandGroup {
    /// In map order.
    std::vector<Ref<IslandConfig>> Islands;
    /// The savegame key of the group's unlock flag; empty for a group without one.
    std::string CloudControllerId;
};

/// The islands of the map.
class ArchipelagoConfig final : public DataAsset {
    REFLECTED(ArchipelagoConfig, DataAsset);

public:
    std::vector<IslandGroup> IslandGroups;
};

} // namespace Vantreel
