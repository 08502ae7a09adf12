#include "network/auth/AnonymousAuthenticator.h"

#include "network/rest/RestResponse.h"

namespace Vantreel {

void AnonymousAuthenticator::StartAuthentication() {
    AuthenticationFunnel("AnonymousAuthenticator");
    LoadUserNameAndPassword();
    RequestEntryDocument([this] { RequestAccessToken(Bind(this, &AnonymousAuthenticator::OnAccessTokenReceived)); });
}

void AnonymousAuthenticator::OnAccessTokenReceived(const Answer& answer) {
    if (ExtractAuthToken(answer)) {
        RequestCurrentCASUser(answer, Bind(this, &AnonymousAuthenticator::OnCurrentCASUserReceived));
    }
}

void AnonymousAuthenticator::OnCurrentCASUserReceived(const UserResponse& user) {
    AuthenticationFunnel("AnonymousUserReceived");
    SaveUserInfo(user);
    Finish();
}

} // namespace Vantreel
