#pragma once

#include "server/world/World.h"

namespace Server {

/// Does all that has fallen due for the caller and on the caller's island since they were last looked at.
void CatchUp(World& world);

/// The day that the island has reached by now, counted from 1 on the day it was made, with the days it has skipped:
/// the one that its next catch-up gives it, whatever it was given when it was last stored.
int DayOf(const World& world, const Isle& isle);

} // namespace Server
