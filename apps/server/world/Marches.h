#pragma once

#include "server/world/World.h"

// A horde rests, walks one road towards the nearest camp, and rests again. At the camp it raids, and is gone.
namespace Server {

/// Lets all hordes that nobody has lured walk and raid up to `at`, each step at the moment at which it fell due.
void March(World& world, Isle& isle, DateTime at);

/// When the horde next sets out, reaches the end of its road or raids the camp where it stands, by its own timers;
/// none while it has nowhere to go and nothing to raid, or somebody has lured it.
std::optional<DateTime> NextStep(World& world, Isle& isle, const Horde& horde);

/// Skips the rest of the way.
void Besiege(World& world, Isle& isle, Horde& horde, const CampSite& camp, DateTime arrival);

/// The camp at which the horde stands, or null.
CampSite* BesiegedCamp(Isle& isle, const Horde& horde);

} // namespace Server
