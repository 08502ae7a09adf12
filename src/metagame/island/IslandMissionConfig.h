#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class GameItemConfig;

/// The design data of one mission.
class IslandMissionConfig final : public DataAsset {
    REFLECTED(IslandMissionConfig, DataAsset);

public:
    /// The fight starts without the player's command.
    bool AutoStart = false;
    WeakAssetReference Scene;
    bool IsWeakAgainst(Ref<GameItemConfig> itemConfig) const;
};

} // namespace Vantreel
