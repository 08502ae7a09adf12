#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Opens the screen that belongs to an item.
class GameItemMenuFasade {
public:
    GameItemMenuFasade() = delete;

    /// One of those screens is open.
    static bool IsShown();
};

} // namespace Vantreel
