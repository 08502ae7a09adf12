#include "metagame/profile/PlayerProfile.h"

#include "network/rest/RestResponse.h"

namespace Vantreel {

PlayerProfile& PlayerProfile::Client() {
    NotBuiltYet("PlayerProfile::Client");
    static PlayerProfile client;
    return client;
}

void PlayerProfile::SetRemoteProfile(Shared<IPlayerConnection>) {
    NotBuiltYet("PlayerProfile::SetRemoteProfile");
}

std::string PlayerProfile::PlayerName() const {
    NotBuiltYet("PlayerProfile::PlayerName");
    return {};
}

Shared<RestResponse<>> PlayerProfile::RequestCurrentProfile(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestCurrentProfile");
    return AlreadySucceeded();
}

Shared<RestResponse<>> PlayerProfile::RequestCurrentProfileWithEmergencyCalls(Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestCurrentProfileWithEmergencyCalls");
    return AlreadySucceeded();
}

Shared<RestResponse<>> PlayerProfile::RequestChangePlayerName(std::string, Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestChangePlayerName");
    return AlreadySucceeded();
}

Shared<RestResponse<>> PlayerProfile::RequestReset(bool, Callback<void()>, ErrorResponseCallback) {
    NotBuiltYet("PlayerProfile::RequestReset");
    return AlreadySucceeded();
}

} // namespace Vantreel
