#pragma once

#include "server/world/World.h"

namespace Server {

/// Does all that has fallen due for the caller and on the caller's island since they were last looked at.
void CatchUp(World& world);

} // namespace Server
