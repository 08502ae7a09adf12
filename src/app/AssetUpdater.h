#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Brings the game design package up to date before the game starts.
class AssetUpdater {
public:
    /// The revision of the game design data in use; below 1 when there is none.
    static inline int GameDataPerforceRevision = 0;
};

} // namespace Vantreel
