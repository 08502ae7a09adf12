#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class IPlayerConnection;

/// The client's copy of the player's state on the server, with the requests that change it.
class PlayerProfile {
public:
    static PlayerProfile& Client();

    void SetRemoteProfile(Shared<IPlayerConnection> playerConnection);
    std::string PlayerName() const;

    Shared<RestResponse<>> RequestCurrentProfile(Callback<void()> onSuccess = {}, ErrorResponseCallback onError = {});
    Shared<RestResponse<>> RequestCurrentProfileWithEmergencyCalls(Callback<void()> onSuccess = {},
                                                                   ErrorResponseCallback onError = {});
    Shared<RestResponse<>> RequestChangePlayerName(std::string newName, Callback<void()> onSuccess = {},
                                                   ErrorResponseCallback onError = {});
    Shared<RestResponse<>> RequestReset(bool skipTutorial, Callback<void()> onSuccess = {},
                                        ErrorResponseCallback onError = {});
};

} // namespace Vantreel
