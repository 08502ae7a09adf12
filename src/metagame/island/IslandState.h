#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// An island's state on the server.
class IslandState {
    JSON_RECORD(IslandState);

public:
    /// The asset GUID of the island's config.
    std::string ConfigId;

    void ConnectWithConfig();
};

} // namespace Vantreel
