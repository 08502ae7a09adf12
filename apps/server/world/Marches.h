#pragma once

#include "server/world/World.h"

// A horde rests, walks one road towards the nearest camp, and rests again. At the camp it raids, and is gone.
namespace Server {

/// Lets all hordes that nobody has lured walk and raid up to the present.
void March(World& world, Isle& isle);

/// Skips the rest of the way.
void Besiege(World& world, Isle& isle, Horde& horde, const CampSite& camp, DateTime arrival);

/// The camp at which the horde stands, or null.
CampSite* BesiegedCamp(Isle& isle, const Horde& horde);

} // namespace Server
