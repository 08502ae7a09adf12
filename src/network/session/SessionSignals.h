#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A request has taken or released its lock. A listener asks the models whether its own requests are pending.
struct RequestBusyChangedSignal {};

/// The session's start-up has succeeded.
struct SessionIsInitializedSignal {};

/// The server says that an island has changed.
struct ServerIslandUpdateEvent {
    JSON_RECORD(ServerIslandUpdateEvent);

    /// Of the island's state after the change.
    std::int64_t Version = 0;
    std::string IslandId;
};

/// The server says that a player's profile has changed.
struct ServerPlayerUpdateEvent {
    JSON_RECORD(ServerPlayerUpdateEvent);

    /// Of the profile's state after the change.
    std::int64_t Version = 0;
    std::string PlayerProfileId;
};

} // namespace Vantreel
