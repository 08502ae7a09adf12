#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class ZombieConfig;

/// A number of zombies of one type.
struct HordeModuleZombieConfig {
    REFLECTED_VALUE(HordeModuleZombieConfig);

    /// Obsolete: the type is linked directly now.
    WeakAssetReference ZombieConfigOld;
    Ref<Vantreel::ZombieConfig> ZombieConfig;
    int Amount = 0;
};

/// A fixed set of zombies, as hordes were designed before they were generated.
class HordeModule final : public DataAsset {
    REFLECTED(HordeModule, DataAsset);

public:
    /// For zombies that are stronger together.
    float PowerMultiplier = 1;
    std::vector<HordeModuleZombieConfig> ZombieConfigs;

    int PowerLevel() const;
    bool ContainsElites() const;
    std::string ToString() const override;
};

} // namespace Vantreel
