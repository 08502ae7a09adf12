#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// The player's key-value store on the server.
class ServerSavegame {
public:
    /// Present once the player has chosen a name.
    static constexpr std::string_view PlayernameSavegameKey = "PlayernameChanged";

    static Shared<RestResponse<>> Load(Callback<void()> onSuccess = {}, ErrorResponseCallback onFail = {});
    static bool HasKey(std::string_view key);
};

} // namespace Vantreel
