#pragma once

#include "network/rest/Resource.h"

namespace Vantreel {

/// The platforms whose game service can vouch for a player.
ENUM(EIdentityPlatform, GooglePlay, GameCenter);

/// A user's identity at a platform's game service.
struct Identity {
    std::string IdentityType;
    std::string Id;
    std::string Name;
};

// The two differ only in their wire names.
struct GooglePlayIdentity : Identity {
    JSON_RECORD(GooglePlayIdentity);
};

struct GameCenterIdentity : Identity {
    JSON_RECORD(GameCenterIdentity);
};

/// The account service's document of one user.
struct UserResponse : Resource {
    JSON_RECORD(UserResponse);

    /// The user's game account for one client.
    struct Account {
        JSON_RECORD(Account);

        std::string ClientId;
        std::string AccountId;
    };

    std::string Name;
    std::string Password;
    std::optional<Vantreel::GameCenterIdentity> GameCenterIdentity;
    std::optional<Vantreel::GooglePlayIdentity> GooglePlayIdentity;
    std::vector<Account> Accounts;
    std::string CreatedAt;

    /// None when the user is not linked to that platform.
    std::optional<Identity> PlatformIdentity(EIdentityPlatform platform) const;
};

} // namespace Vantreel
