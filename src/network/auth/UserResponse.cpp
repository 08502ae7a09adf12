#include "network/auth/UserResponse.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(GooglePlayIdentity, json) {
    json.MEMBER(IdentityType, "identityType");
    json.MEMBER(Id, "googlePlayId");
    json.MEMBER(Name, "googlePlayName");
}

JSON_MEMBERS(GameCenterIdentity, json) {
    json.MEMBER(IdentityType, "identityType");
    json.MEMBER(Id, "gameCenterId");
    json.MEMBER(Name, "gameCenterName");
}

JSON_MEMBERS(UserResponse::Account, json) {
    json.MEMBER(ClientId, "clientId");
    json.MEMBER(AccountId, "accountId");
}

JSON_MEMBERS(UserResponse, json) {
    json.Extends<Resource>();
    json.MEMBER(Name, "name");
    json.MEMBER(Password, "password");
    json.MEMBER(GameCenterIdentity, "gameCenterIdentity");
    json.MEMBER(GooglePlayIdentity, "googlePlayIdentity");
    json.MEMBER(Accounts, "accounts");
    json.MEMBER(CreatedAt, "createdAt");
}

std::optional<Identity> UserResponse::PlatformIdentity(EIdentityPlatform platform) const {
    if (platform == EIdentityPlatform::GameCenter) {
        return GameCenterIdentity;
    }
    return GooglePlayIdentity;
}

} // namespace Vantreel
