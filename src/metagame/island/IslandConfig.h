#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The design data of one island.
class IslandConfig final : public DataAsset {
    REFLECTED(IslandConfig, DataAsset);

public:
    // The current island's, or else the global values.
    static float ECRespawnTimeInHours();
    static int ECInstantCost();

    /// The asset's GUID.
    std::string ConfigId() const;
};

} // namespace Vantreel
