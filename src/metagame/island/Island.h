#pragma once

#include "engine/json/JsonRecord.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class IIslandConnection;

/// The server's answer to whether the player has joined an island.
struct HasIslandResponse {
    JSON_RECORD(HasIslandResponse);

    /// Empty when there is none.
    std::string IslandId;
};

/// The client's copy of the player's island, with the requests that change it.
class Island {
public:
    static Island& Client();

    void SetRemoteIsland(Shared<IIslandConnection> remoteIsland);
    bool IsValid() const;

    Shared<RestResponse<HasIslandResponse>> RequestHasJoined(Callback<void(const std::string&)> onSuccess = {},
                                                             ErrorResponseCallback onError = {});
    Shared<RestResponse<>> RequestCurrentState(Callback<void()> onSuccess = {}, ErrorResponseCallback onError = {});
    Shared<RestResponse<>> PollIslandEvents(Callback<void()> onSuccess = {}, ErrorResponseCallback onError = {});
};

} // namespace Vantreel
