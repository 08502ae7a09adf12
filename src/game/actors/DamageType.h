#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// `Default` leaves the choice to the operation's context, and is `Physical` when that makes none either.
ENUM_OF(DamageType, std::uint8_t, Default, Physical, Fire, Ice, Electricity, Acid, Explosion, Hole, Count);

} // namespace Vantreel
