#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The tutorial's wait for the player to call a companion.
class TutorialUseCompanion {
public:
    static inline bool HasUsedCompanion = false;
};

} // namespace Vantreel
