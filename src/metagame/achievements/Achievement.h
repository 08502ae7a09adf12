#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The player's progress in one achievement.
class Achievement {
    JSON_RECORD(Achievement);

public:
    std::string ConfigId;
    /// As the server last reported it.
    int LastKnownTrackerCounter = 0;
    int TrackerCounter = 0;
};

} // namespace Vantreel
