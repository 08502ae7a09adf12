#pragma once

#include "server/world/World.h"

namespace Server {

/// Gives a blank player the starter items, a loadout for each hero and the default island. Where there is a tutorial
/// island, the client joins that by itself.
void EquipNewcomer(World& world, Player& player, bool skipsTutorial = false);

} // namespace Server
