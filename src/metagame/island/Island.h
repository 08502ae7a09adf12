#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class IslandConfig;
class IslandHorde;
class IslandState;
class IIslandConnection;
struct HasIslandResponse;

/// The client's copy of the player's island, with the requests that change it.
class Island {
public:
    static Island& Client();

    void SetRemoteIsland(Shared<IIslandConnection> remoteIsland);
    bool IsValid() const;
    Ref<IslandConfig> Config() const;

    Shared<RestResponse<HasIslandResponse>> RequestHasJoined(Callback<void(const std::string&)> onSuccess = {},
                                                             ErrorResponseCallback onError = {});
    Shared<RestResponse<>> RequestCurrentState(Callback<void()> onSuccess = {}, ErrorResponseCallback onError = {});
    Shared<RestResponse<>> PollIslandEvents(Callback<void()> onSuccess = {}, ErrorResponseCallback onError = {});

    void UpdateFrom(IslandState& islandState);
    /// Empties the state, whatever its version.
    void Reset();

    Shared<IslandHorde> FindHorde(std::string_view objectId) const;
    /// The island's position on the map, or -1.
    static int GetIslandIndex(Ref<IslandConfig> islandConfig);
    /// Counted from 1.
    int ZombieLevel() const;
};

} // namespace Vantreel
