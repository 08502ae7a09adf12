#include "metagame/profile/PlayerProfile.h"

#include "network/rest/RestResponse.h"

namespace Vantreel {

PlayerProfile& PlayerProfile::Client() {
    static PlayerProfile client;
    return client;
}

Shared<RestResponse<>> PlayerProfile::RequestCurrentProfile(ResultCallback<>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestCurrentProfile");
    return AlreadySucceeded();
}

} // namespace Vantreel
