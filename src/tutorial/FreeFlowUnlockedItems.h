#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The hint that the ship has upgrades to offer.
class FreeFlowUnlockedItems {
public:
    /// Set by a ship part's widget.
    static inline bool UnlockedItems = false;
};

} // namespace Vantreel
