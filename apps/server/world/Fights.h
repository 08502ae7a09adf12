#pragma once

#include "server/world/World.h"

namespace Server {

/// Books the client's `result` of a fight for the caller. Gives what was granted: the prize, raised by the stars, and
/// the mission's box.
Rewards BookWin(World& world, const Json& result, const Json& mission, int hordeLevel, Rewards prize);
void BookLoss(World& world, const Json& result, int hordeLevel);

/// What a win against a horde does to the island. The horde is gone when its health is, and so is the reference.
void BeatHorde(World& world, Isle& isle, Horde& horde);

} // namespace Server
