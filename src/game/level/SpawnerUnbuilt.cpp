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

} // namespace Vantreel
