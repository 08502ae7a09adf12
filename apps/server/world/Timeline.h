#pragma once

#include "server/world/World.h"

namespace Server {

/// Plays what the island's hordes have done since it was last looked at, moment by moment, each thing at the moment at
/// which its own timer let it fall due: a mutation ends, a side mission or an event horde goes, a horde sets out,
/// arrives or raids, and the rhythm of the island brings new ones. So the island comes to the same state however often
/// or seldom it is asked about. A catch-up plays at most `MostMoments` of them and leaves the rest to the next request,
/// which goes on from there.
void PlayHordes(World& world, Isle& isle);

/// Many years of a designed island's life.
constexpr int MostMoments = 20'000;

} // namespace Server
