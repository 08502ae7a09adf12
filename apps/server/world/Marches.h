#pragma once

#include "server/world/World.h"

// A horde rests, walks one road towards the nearest camp, and rests again. At the camp it raids, and is gone.
namespace Server {

/// Lets all hordes that nobody has lured walk and raid up to `at`, each step at the moment at which it fell due.
void March(World& world, Isle& isle, DateTime at);

/// When the horde next sets out, reaches the end of its road or raids the camp where it stands, by its own timers;
/// none while it has nowhere to go and nothing to raid, or somebody has lured it.
std::optional<DateTime> NextStep(World& world, Isle& isle, const Horde& horde);

/// Ends the lure of a horde, which goes on from `at`. A horde that somebody holds in a fight does not set out, walk or
/// raid, so a step that fell due while it was held comes at `at`, not before.
void LetGo(World& world, Isle& isle, Horde& horde, DateTime at);

/// Skips the rest of the way.
void Besiege(World& world, Isle& isle, Horde& horde, const CampSite& camp, DateTime arrival);

/// The camp at which the horde stands, or null.
CampSite* BesiegedCamp(Isle& isle, const Horde& horde);

} // namespace Server
