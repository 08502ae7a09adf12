#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Blocker;
class LevelData;
class LevelInstance;
class ZombieLane;

/// The lists that a level and its navigation and placement parts all work on.
struct LevelInstanceSharedInternal {
    LevelInstance& Instance;
    /// Every obstacle on the grids, in no particular order.
    std::vector<Ref<Blocker>> PlacedBlockers;
    /// Those that stood in the scene when the level began.
    std::vector<Ref<Blocker>> PrePlacedBlockers;
    /// By lane id.
    std::vector<Ref<ZombieLane>> ZombieLanes;
};

/// The base of a level's parts, which lets them see its lists and description without knowing each other.
class LevelInstanceSharedAccess {
protected:
    explicit LevelInstanceSharedAccess(const LevelInstanceSharedInternal& shared) : _Shared(shared) {}

    const LevelData& LvlData() const;
    const std::vector<Ref<ZombieLane>>& ZombieLanes() const { return _Shared.ZombieLanes; }
    const std::vector<Ref<Blocker>>& PlacedBlockers() const { return _Shared.PlacedBlockers; }
    const std::vector<Ref<Blocker>>& PrePlacedBlockers() const { return _Shared.PrePlacedBlockers; }
    int LaneCount() const { return static_cast<int>(_Shared.ZombieLanes.size()); }

    const LevelInstanceSharedInternal& _Shared;
};

} // namespace Vantreel
