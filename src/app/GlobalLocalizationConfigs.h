#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The localised texts that code refers to by name.
class GlobalLocalizationConfigs final : public DataAsset {
    REFLECTED(GlobalLocalizationConfigs, DataAsset);

public:
    static Ref<GlobalLocalizationConfigs> Instance();

    /// "{0}" takes a number.
    std::string DefaultPlayerName;
};

} // namespace Vantreel
