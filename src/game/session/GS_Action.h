#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The fight has ended. It is fired once a fight.
struct GS_ActionFinishedSignal {};

} // namespace Vantreel
