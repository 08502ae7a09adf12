#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Plays a horde, releasing its zombies lane by lane.
class Spawner final : public SceneBehaviour {
    REFLECTED(Spawner, SceneBehaviour);

public:
    /// The number of timelines, and the lane number of each.
    int UsedLaneCount() const;
    int GetLaneIndex(int usedLaneIndex) const;

    bool Paused() const;
    bool AllTimeslinesHaveEnded() const;
    int LivingZombieCount() const;
};

} // namespace Vantreel
