#pragma once

#include "engine/json/Json.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The telemetry client.
class SplunkConnector {
public:
    /// Every later event carries the value, unless it has that key itself.
    static void SetGlobalValue(const std::string& key, Json value);
};

} // namespace Vantreel
