#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The body of the development request that sets an island's level.
struct CheatSetIslandLevelRequest {
    JSON_RECORD(CheatSetIslandLevelRequest);

    int IslandLevel = 1;
};

} // namespace Vantreel
