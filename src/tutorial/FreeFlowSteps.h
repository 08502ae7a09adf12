#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The lesson that follows leaving an island.
class FreeFlowEnterArchipel {
public:
    static inline bool WasIslandLeft = false;
};

/// Asks for the player's name after an island was joined.
class FreeFlowEnterPlayername {
public:
    static inline bool ShouldEnterPlayername = false;
    static inline bool IsActive = true;
};

/// The lesson that follows finishing an island.
class FreeFlowFinishIsland {
public:
    static inline bool HasFinishedIsland = false;
};

} // namespace Vantreel
