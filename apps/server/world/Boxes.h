#pragma once

#include "server/world/World.h"

namespace Server {

/// Whether boxes of that kind wait in a slot and take time. The others are opened as soon as the client asks.
bool NeedsSlot(const Design& rules, const std::string& configId);
bool HasFreeBoxSlot(const Design& rules, const Player& player);
int FreeBoxSlots(const Design& rules, const Player& player);

/// The level of the boxes that the player wins or buys: the position of their island among every island of the map, the
/// tutorial island's too, as the client counts it. Off the map, or between islands, the number of islands finished less
/// one, at least 0. A box without that level gives its last.
int BoxLevelOf(World& world, const Player& player);

/// The next box of the designed sequence; nothing when no slot is free.
Rewards WinNextBox(World& world, Player& player);

/// Draws what a box holds, without granting it.
Rewards FillBox(World& world, const std::string& configId, int level);

} // namespace Server
