#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// How far a horde has mutated.
ENUM(EMutationType, Zombie_Horde, Mutated_Horde, Elite_Horde, Boss_Horde);

} // namespace Vantreel
