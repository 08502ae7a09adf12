/*
 * Weak bodies for Spawner that report their name and return zero or false; an ordinary definition
 * elsewhere replaces them at link time.
 */
#include "game/level/Spawner.h"

namespace Vantreel {

REFLECT(Spawner, type) {}

[[gnu::weak]] auto Spawner::UsedLaneCount() const -> int {
    NotBuiltYet("Spawner::UsedLaneCount");
    return {};
}

[[gnu::weak]] auto Spawner::GetLaneIndex(int) const -> int {
    NotBuiltYet("Spawner::GetLaneIndex");
    return {};
}

[[gnu::weak]] auto Spawner::Paused() const -> bool {
    NotBuiltYet("Spawner::Paused");
    return {};
}

// False even though LivingZombieCount gives 0, so waiting on this does not end.
[[gnu::weak]] auto Spawner::AllTimeslinesHaveEnded() const -> bool {
    NotBuiltYet("Spawner::AllTimeslinesHaveEnded");
    return {};
}

[[gnu::weak]] auto Spawner::LivingZombieCount() const -> int {
    NotBuiltYet("Spawner::LivingZombieCount");
    return {};
}

} // namespace Vantreel
