#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class ConsumableConfig;

/// The player has spent a consumable in a fight.
struct ConsumableUsedEvent {
    Ref<Vantreel::ConsumableConfig> ConsumableConfig;
};

} // namespace Vantreel
