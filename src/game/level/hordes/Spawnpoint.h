#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/core/SeededRandom.h"

namespace Vantreel {

class Zombie;

/// Holds one zombie ready, such as the one inside a cage, which joins the horde when it is released.
class Spawnpoint final : public SceneBehaviour {
    REFLECTED(Spawnpoint, SceneBehaviour);

public:
    /// Only the first call that finds a spawner and a lane has an effect.
    void SpawnZombie();

private:
    void WhenStarted() override;

    WeakAssetReference ChooseZombieType();

    static inline SeededRandom _Random{18};

    WeakAssetReference _ZombieConfig;
    /// Used without `_ZombieConfig`.
    std::vector<WeakAssetReference> _RandomZombieList;
    bool _AlwaysRun = false;
    /// Counted from 1.
    int _LaneId = 1;
    /// Empty once it is released.
    Ref<Zombie> _CachedZombie;
};

} // namespace Vantreel
