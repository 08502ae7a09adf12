#pragma once

#include "server/world/World.h"

namespace Server {

/// Nothing has been bought or revived in a fight that begins.
void BeginFight(Player& player);

/// The place in a fight's price list of the next purchase of `key`, which the client counts as `timesUsed`: the first
/// from there on that the fight has not paid yet, so that a client that counts less still climbs the list.
int NextPurchaseIn(World& world, std::map<std::string, std::vector<int>>& bought, const std::string& key);

/// Books the client's `result` of a fight for the caller, which must not count more kills than the mission's horde can
/// bring. Gives what was granted: the prize, raised by the stars, and the mission's box.
Rewards BookWin(World& world, const Json& result, const Json& mission, int hordeLevel, Rewards prize);
void BookLoss(World& world, const Json& result, const Json& mission, int hordeLevel);

/// What a win against a horde does to the island. The horde is gone when its health is, and so is the reference.
void BeatHorde(World& world, Isle& isle, Horde& horde);

} // namespace Server
