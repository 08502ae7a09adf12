#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// One login at the account service.
struct AuthInfo {
    JSON_RECORD(AuthInfo);

    std::string Username;
    std::string Password;
    /// The game account, which is also the player's profile id.
    std::string AccountId;
    std::string AccessToken;
    /// These two are set for an account that is linked to the platform's game service.
    std::string ExternalPlayerName;
    std::string ExternalServiceId;

    bool IsAuthorized() const { return !Username.empty() && !Password.empty(); }
    bool IsAuthenticated() const { return !AccessToken.empty(); }
};

} // namespace Vantreel
