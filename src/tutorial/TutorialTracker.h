#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Which parts of the tutorial the player has seen.
class TutorialTracker {
public:
    static void Initialize();
};

} // namespace Vantreel
