#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The switches of the game design package.
class GlobalFeatureToggleConfig final : public DataAsset {
    REFLECTED(GlobalFeatureToggleConfig, DataAsset);

public:
    static Ref<GlobalFeatureToggleConfig> Instance();

    bool EmergencyCalls = false;
    bool FeatureToggleUseServerSentEvents = true;
};

} // namespace Vantreel
